/*
 * Shows a number on one of three backgrounds and pops it when it changes. showSpent and showBought
 * both begin with showBackground, which stops the blinking and resets the sprites, and then lay a
 * medal frame and a new pop on top.
 */
#include "game/view/battle/panel/MovesPanel.h"

#include "game/const/Csbs.h"
#include "game/const/Language.h"
#include "game/const/ResPath.h"
#include "game/util/Tween.h"
#include "platform/action/Actions.h"
#include "platform/render/Label.h"
#include "platform/ui/Layout.h"

namespace quillmora {
namespace {

// The values are part of the picture names, so yellow, which follows red, has to stay 3.
enum class Medal { red = 2, yellow };

std::string frameOf(Medal medal) {
    return fmt::format("{}{}{}", Prefix::PREMOVES_NNG, static_cast<int>(medal), PNG);
}

} // namespace

MovesPanel::MovesPanel(int moves) {
    loadLayoutInto(*this, Csbs::NODE_MOVES_CSB);
    child<Label>("Text_0").setString(Language::Moves);
    child<Label>("Panel_1/Text_1").setString(moves);
    showBackground(moves);
}

void MovesPanel::showSpent(int moves, bool warns) {
    Sprite& background = showBackground(moves);
    if (moves == 0) {
        // A pop still running would write its older number over the 0. It may also be stopped
        // while enlarged, hence the scale of 1.
        pop.stop();
        child("Panel_1").setScale(1).child<Label>("Text_1").setString(moves);
        return;
    }

    popTo(moves);
    if (warns && moves <= veryFew) {
        background.displayFrame(frameOf(Medal::red)).setScale(0.7);
        blink = tween::RepeatScale(background, 1, 1, 0.7);
    } else if (warns && moves <= few) {
        background.displayFrame(frameOf(Medal::yellow));
    }
}

void MovesPanel::showBought(int moves) {
    showBackground(moves).displayFrame(frameOf(Medal::yellow));
    popTo(moves);
}

Sprite& MovesPanel::showBackground(int moves) {
    const auto background = [this](int number) -> Sprite& {
        return child<Sprite>(fmt::format("Panel_1/Sprite_{}", number));
    };
    // Six moves or more show background 1, five to three show 2, and fewer show 3.
    const int shown = moves > few ? 1 : moves >= veryFew ? 2 : 3;
    // The blink has to stop before the scales are reset, or it would go on changing them.
    blink.stop();
    for (const int number : {1, 2, 3})
        background(number).setVisible(number == shown).setScale(1);
    return background(shown);
}

// The number changes after 0.15 seconds, when the panel is at its largest.
void MovesPanel::popTo(int moves) {
    pop = child("Panel_1").runAction(
        sequence(scaleTo(0.15, 1.2), call([this, moves] { child<Label>("Panel_1/Text_1").setString(moves); }),
                 scaleTo(0.25, 1)));
}

} // namespace quillmora
