#include "platform/ui/LayoutKinds.h"

#include "platform/animation/Armature.h"
#include "platform/animation/Particles.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"

namespace quillmora {
namespace {

double measureOne(const Outline& line, std::string_view value, double whole) {
    const std::size_t percent = value.find('%');
    if (percent == std::string_view::npos)
        return line.toNumber(value);
    std::string_view offset = value.substr(percent + 1);
    if (offset.starts_with('+'))
        offset.remove_prefix(1);
    return whole * line.toNumber(value.substr(0, percent)) / 100 +
           (offset.empty() ? 0 : line.toNumber(offset));
}

/// The words are in the order of the enumeration.
template <class Choice>
Choice choose(const Outline& line, std::string_view key, std::initializer_list<std::string_view> words,
              Choice fallback) {
    const std::string* word = line.find(key);
    if (!word)
        return fallback;
    const auto found = std::ranges::find(words, *word);
    if (found == words.end())
        line.fail(fmt::format("{} cannot be '{}'", key, *word));
    return static_cast<Choice>(found - words.begin());
}

Slice sliceOf(const Outline& line) {
    const std::vector<std::string> sides = line.list("slice");
    if (sides.size() == 4)
        return {line.toNumber(sides[0]), line.toNumber(sides[1]), line.toNumber(sides[2]),
                line.toNumber(sides[3])};
    const Vector2D rim = line.pair("slice");
    return {rim.x, rim.y, rim.x, rim.y};
}

void styleLetters(Label& label, const Outline& line) {
    label.setFontSize(line.number("font", label.getFontSize()));
    if (line.has("outline"))
        label.enableOutline(line.color("outline"), line.number("outlineWidth", 2));
    if (line.text("shadow").starts_with('#'))
        label.enableShadow(line.color("shadow"));
    else if (line.flag("shadow"))
        label.enableShadow();
    label.setString(line.text("text"));
}

// One `configure` for each class with attributes of its own; each begins with that of its base.

void configure(Node& node, const Outline& line, Size room) {
    applySize(node, line, room);
}

void configure(Label& label, const Outline& line, Size room) {
    const Vector2D box = measure(line, "size", room);
    label.setDimensions({box.x, box.y}).setWrap(line.flag("wrap"));
    label.setAlignment(choose(line, "align", {"left", "center", "right"}, Align::center),
                       choose(line, "valign", {"top", "center", "bottom"}, VerticalAlign::center));
    styleLetters(label, line);
}

void configure(Sprite& sprite, const Outline& line, Size room) {
    sprite.displayFrame(line.text("picture")).setSlice(sliceOf(line)).setFit(line.flag("fit"));
    sprite.flipX(line.flag("flipX")).flipY(line.flag("flipY"));
    sprite.setBlend(choose(line, "blend", {"normal", "add"}, Blend::normal));
    applySize(sprite, line, room);
}

void configure(Control& control, const Outline& line, Size room) {
    configure(static_cast<Sprite&>(control), line, room);
    control.setTouchEnabled(line.flag("touch", control.isTouchEnabled()));
}

void configure(Panel& panel, const Outline& line, Size room) {
    configure(static_cast<Control&>(panel), line, room);
    panel.setClippingEnabled(line.flag("clip", panel.isClippingEnabled()));
}

void configure(ScrollView& view, const Outline& line, Size room) {
    configure(static_cast<Panel&>(view), line, room);
    if (line.has("direction"))
        view.setDirection(choose(line, "direction", {"vertical", "horizontal"}, ScrollDirection{}));
}

void configure(ListView& list, const Outline& line, Size room) {
    configure(static_cast<ScrollView&>(list), line, room);
    list.setGap(line.number("gap"));
}

void configure(Button& button, const Outline& line, Size room) {
    configure(static_cast<Control&>(button), line, room);
    button.loadTextureDisabled(line.text("disabled"));
    const auto titleKeys = {"text", "font", "outline", "titleAt", "titleSize", "titleColor"};
    if (std::ranges::none_of(titleKeys, [&line](const char* key) { return line.has(key); }))
        return;
    Label& title = button.getTitleLabel();
    const Vector2D box =
        measure(line, "titleSize", button.getContentSize(), {title.getDimensions().width, 0});
    title.setDimensions({box.x, box.y}).setTextColor(line.color("titleColor"));
    title.setPosition(measure(line, "titleAt", button.getContentSize(), title.getPosition()));
    styleLetters(title, line);
}

void configure(LoadingBar& bar, const Outline& line, Size room) {
    configure(static_cast<Control&>(bar), line, room);
    bar.setPercent(line.number("percent", 100));
}

void configure(EditBox& box, const Outline& line, Size room) {
    configure(static_cast<Control&>(box), line, room);
    if (line.has("font"))
        box.setFontSize(line.number("font"));
    box.setTextColor(line.color("textColor")).setPlaceholder(line.text("placeholder"));
    box.setMaxLength(static_cast<int>(line.number("maxLength")));
}

void configure(Armature& armature, const Outline& line, Size room) {
    applySize(armature, line, room);
    if (line.has("play"))
        armature.play(line.text("play"));
}

template <class Kind>
std::unique_ptr<Node> make(const Outline& line, Size room) {
    std::unique_ptr<Kind> node;
    if constexpr (std::is_same_v<Kind, Armature> || std::is_same_v<Kind, Particles>)
        node = std::make_unique<Kind>(line.text("file"));
    else
        node = std::make_unique<Kind>();
    configure(*node, line, room);
    return node;
}

struct Kind {
    std::string_view name;
    std::unique_ptr<Node> (*make)(const Outline&, Size);
};

constexpr Kind kinds[] = {
    {"Node", make<Node>},
    {"Sprite", make<Sprite>},
    {"Panel", make<Panel>},
    {"Image", make<Image>},
    {"Text", make<Label>},
    {"Button", make<Button>},
    {"LoadingBar", make<LoadingBar>},
    {"ScrollView", make<ScrollView>},
    {"ListView", make<ListView>},
    {"PageView", make<PageView>},
    {"EditBox", make<EditBox>},
    {"Armature", make<Armature>},
    {"Particles", make<Particles>},
};

} // namespace

std::unique_ptr<Node> makeLayoutKind(const Outline& line, Size room) {
    const auto* kind = std::ranges::find(kinds, line.kind, &Kind::name);
    if (kind == std::end(kinds))
        line.fail(fmt::format("'{}' is no kind of node", line.kind));
    return kind->make(line, room);
}

void applySize(Node& node, const Outline& line, Size room) {
    const Vector2D size = measure(line, "size", room, node.getContentSize().at({1, 1}));
    node.setContentSize({size.x, size.y});
}

Vector2D measure(const Outline& line, std::string_view key, Size room, Vector2D fallback) {
    if (!line.has(key))
        return fallback;
    const std::vector<std::string> values = line.list(key);
    if (values.empty() || values.size() > 2)
        line.fail(fmt::format("{} takes one or two lengths", key));
    return {measureOne(line, values.front(), room.width), measureOne(line, values.back(), room.height)};
}

} // namespace quillmora
