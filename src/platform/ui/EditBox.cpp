/*
 * Edits a line of text for whichever box holds the shared Focus. A finished tap calls
 * openKeyboard, which takes the focus and listens for touches elsewhere; the keyboard then calls
 * insert, eraseLast and submit. Typed edits pass through change, which stores the text by setText
 * and raises `changed`, while a direct setText raises nothing. The label shows either the text or
 * the placeholder, so showText runs whenever one of them or the size changes.
 */
#include "platform/ui/EditBox.h"

#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Utf8.h"
#include "platform/scene/TouchDispatcher.h"

namespace quillmora {
namespace {

constexpr double padding = 16;
constexpr double caretWidth = 3;
constexpr double blinkSeconds = 1;
constexpr double placeholderOpacity = 120;

// One for all boxes, so at most one has the keyboard. Box and subscription are set and cleared
// together.
struct Focus {
    Weak<EditBox> box;
    Subscription touchesElsewhere;
};

} // namespace

EditBox::EditBox(std::string_view picture) : Control(picture) {
    setTouchEnabled(true);
    label.setAlignment(Align::left).setAnchorPoint({});
    showText();
}

EditBox& EditBox::setText(std::string_view newText) {
    text = newText;
    showText();
    return *this;
}

EditBox& EditBox::setPlaceholder(std::string_view hint) {
    placeholder = hint;
    showText();
    return *this;
}

EditBox& EditBox::setMaxLength(int characters) {
    maxLength = characters;
    return *this;
}

EditBox& EditBox::setFontSize(double size) {
    label.setFontSize(size);
    return *this;
}

EditBox& EditBox::setTextColor(Rgba color) {
    label.setTextColor(color);
    return *this;
}

EditBox& EditBox::setEditHandler(std::function<void(EditEvent)> handler) {
    editHandler = std::move(handler);
    return *this;
}

void EditBox::openKeyboard() {
    if (isEditing())
        return;
    // The other box closes first, so its `ended` is heard before this one's `began`.
    if (EditBox* other = focusedEditBox())
        other->closeKeyboard();
    // Looks up the focused box at each touch and captures none, so it cannot hold on to a box that
    // is gone.
    const auto closeIfOutside = [](Vector2D point) {
        if (EditBox* box = focusedEditBox(); box && !box->hitTest(point))
            box->closeKeyboard();
    };
    service<Focus>() = {*this, eventDispatcher().listen(touchBeganEvent, closeIfOutside)};
    raise(EditEvent::began);
}

void EditBox::closeKeyboard() {
    if (!isEditing())
        return;
    // The focus goes before the event, so a handler of `ended` finds the box no longer editing and
    // may open another.
    service<Focus>() = {};
    raise(EditEvent::ended);
}

bool EditBox::isEditing() const {
    return focusedEditBox() == this;
}

// The limit counts code points, not bytes. With a limit of 3 and "ab" in the box, typing "xyz"
// adds only "x". Control characters, line breaks among them, are dropped and use up no room.
void EditBox::insert(std::string_view typed) {
    std::u32string codes = decodeUtf8(text);
    for (const char32_t code : decodeUtf8(typed))
        if (code >= ' ' && code != 0x7f && (maxLength <= 0 || std::ssize(codes) < maxLength))
            codes += code;
    change(codes);
}

void EditBox::eraseLast() {
    const std::u32string codes = decodeUtf8(text);
    if (!codes.empty())
        change(codes.substr(0, codes.size() - 1));
}

void EditBox::submit() {
    closeKeyboard();
    raise(EditEvent::returned);
}

void EditBox::onPress(TouchPhase phase) {
    if (phase == TouchPhase::ended)
        openKeyboard();
}

// A box that leaves the scene gives up the focus without raising `ended`.
void EditBox::onExit() {
    if (isEditing())
        service<Focus>() = {};
}

void EditBox::draw(Canvas& canvas, const DrawState& state) {
    Control::draw(canvas, state);
    label.visit(canvas, state);
    // Lit for the first half of each second since the last event: at 0.3 s it shows, at 0.7 s it
    // does not, at 1.2 s it shows again.
    if (!isEditing() || std::fmod(scheduler().now() - lastEdit, blinkSeconds) > blinkSeconds / 2)
        return;
    const double height = label.getFittedFontSize();
    // After a text 50 wide the caret stands at 16 + 50 + 1 = 67; without text it stands at 16 - 3
    // = 13, just before the placeholder.
    const double left = padding + (text.empty() ? -caretWidth : label.getTextSize().width + 1);
    canvas.fill(state.transform, {{left, (getContentSize().height - height) / 2}, {caretWidth, height}},
                label.getTextColor() * state.tint);
}

std::unique_ptr<Node> EditBox::cloneKind() const {
    auto copy = cloneControl<EditBox>();
    copy->setText(text).setPlaceholder(placeholder).setMaxLength(maxLength);
    copy->setFontSize(label.getFontSize()).setTextColor(label.getTextColor());
    return copy;
}

// Input that leaves the text as it was, such as typing into a full box, raises no event.
void EditBox::change(std::u32string_view codes) {
    const std::string changed = encodeUtf8(codes);
    if (changed != text)
        setText(changed).raise(EditEvent::changed);
}

void EditBox::showText() {
    label.setString(text.empty() ? placeholder : text);
    label.setDimensions({getContentSize().width - 2 * padding, getContentSize().height});
    label.setPosition({padding, 0}).setOpacity(text.empty() ? placeholderOpacity : 255);
}

void EditBox::raise(EditEvent event) {
    lastEdit = scheduler().now();
    // A copy, since the handler may set another one while it runs.
    if (const auto handler = editHandler)
        guarded([&] { handler(event); });
}

EditBox* focusedEditBox() {
    return service<Focus>().box.get();
}

} // namespace quillmora
