/*
 * Adds a title and a disabled picture to what Control draws and reports. The title is an ordinary
 * child found by its name at each use, so the button holds no pointer to it, and a button without
 * text never makes one. Drawing passes the button's greyness on to the title, and resizing moves
 * it along with the middle.
 */
#include "platform/ui/Button.h"

#include "platform/render/TextureCache.h"

namespace quillmora {
namespace {

constexpr const char* titleName = "title";
/// Of the button's width, so that a long title shrinks before it meets the rim.
constexpr double titleShare = 0.84;

} // namespace

Button::Button(std::string_view picture) : Control(picture), titledSize(getContentSize()) {
    setTouchEnabled(true);
}

Button& Button::setTitleText(std::string_view text) {
    getTitleLabel().setString(text);
    return *this;
}

std::string Button::getTitleText() const {
    return findTitle() ? findTitle()->getString() : "";
}

Label& Button::getTitleLabel() {
    if (!findTitle()) {
        const Size size = getContentSize();
        add<Label>()
            .setDimensions({size.width * titleShare, 0})
            .setName(titleName)
            .setPosition(size.center());
    }
    return child<Label>(titleName);
}

Button& Button::loadTextureDisabled(std::string_view picture) {
    disabledFrame = textureCache().frame(picture);
    return *this;
}

void Button::draw(Canvas& canvas, const DrawState& state) {
    if (Label* title = findTitle())
        title->setGrey(isGrey());
    if (!isBright() && disabledFrame)
        drawPicture(canvas, state, disabledFrame, {{}, getContentSize()}, false);
    else
        Control::draw(canvas, state);
}

// Works by differences, so a title that code has moved or widened keeps its offset. Going from
// width 100 to 140 gives a shift of 20, and the title's box grows by 2 * 20 * 0.84 = 33.6, from 84
// to 117.6, which is again 0.84 of the width.
void Button::onResize() {
    const Vector2D shift = getContentSize().center() - titledSize.center();
    titledSize = getContentSize();
    if (Label* title = findTitle()) {
        const Size box = title->getDimensions();
        title->setDimensions({box.width + 2 * shift.x * titleShare, box.height});
        title->setPosition(title->getPosition() + shift);
    }
}

Label* Button::findTitle() const {
    return dynamic_cast<Label*>(getChildByName(titleName));
}

std::unique_ptr<Node> Button::cloneKind() const {
    auto copy = cloneControl<Button>();
    copy->disabledFrame = disabledFrame;
    return copy;
}

} // namespace quillmora
