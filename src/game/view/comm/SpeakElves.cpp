/*
 * Shows one bubble in two ways, as a passing remark or as a hint that stays. Both go through
 * appear, which sets the text, places the bubble and halts whatever it was doing, so their own
 * actions must start after that call. Both also rely on the measurements taken in onEnter, so the
 * bubble must be in a scene first.
 */
#include "game/view/comm/SpeakElves.h"

#include "game/manager/Global.h"
#include "game/util/Tween.h"
#include "platform/action/Actions.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace quillmora {
namespace {

/// What the sprite's picture and the rim take of the bubble's width.
constexpr double textMargins = 130;

} // namespace

SpeakElves::SpeakElves() {
    loadLayoutInto(*this, "node_speak_base.csb");
    setName("SpeakElves").setAnchorPoint({0.5, 0}).setVisible(false);
}

void SpeakElves::onEnter() {
    loc = child("imgbg").getPosition();
    bubbleSize = child("imgbg").getContentSize();
    setVisible(false);
}

void SpeakElves::speak(const std::string& text) {
    // Left of the stage by the picture's offset and width: an offset of 20 and a width of 400 give
    // x = -420.
    const Vector2D outside{-(loc.x + bubbleSize.width), stageHeight() / 2 + bubbleSize.height + 50};
    appear(text, outside);
    // Takes 0.6 + 1 + 0.5 = 2.1 seconds, then hides.
    runAction(sequence(easeBackIn(moveTo(0.6, {10, outside.y})), delay(1), easeBackIn(moveTo(0.5, outside)),
                       hide()));
}

void SpeakElves::openHint(const std::string& text, Vector2D place, std::optional<double> width) {
    const double wide = width.value_or(bubbleSize.width);
    // Worked out from the saved offset, not the current one, so repeated hints do not drift. With
    // an offset of 20, a width of 400 puts the picture at -210 and leaves 270 for the text.
    child("imgbg").setPositionX(-(loc.x + wide) / 2).setContentSize({wide, bubbleSize.height});
    auto& label = child<Text>("imgbg/label");
    label.setDimensions({wide - textMargins, label.getContentSize().height});
    appear(text, place);
    setScale(0.2).runAction(tween::popUp());
}

void SpeakElves::appear(const std::string& text, Vector2D place) {
    child<Text>("imgbg/label").setString(text);
    // Without the stop, the end of an earlier speak would move and hide the new bubble.
    setPosition(place).setVisible(true).stopAllActions();
}

} // namespace quillmora
