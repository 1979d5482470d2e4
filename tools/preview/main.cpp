/*
 * Draws one armature, particle effect or layout into a PNG. main passes the words to preview,
 * which picks a show method; that method fills the scene, may set the stage size and steps the
 * animation. save must follow it, because the screenshot takes whatever the scene then holds.
 * Faults, gathered or thrown, go to stderr, and a single one makes the exit status 1.
 */
#include "platform/animation/Armature.h"
#include "platform/animation/Particles.h"
#include "platform/core/Outline.h"
#include "platform/render/ColorLayer.h"
#include "platform/render/Label.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Layout.h"
#include "support/Harness.h"

#include <filesystem>

namespace quillmora {
namespace {

constexpr std::string_view usage = R"(usage: quillmora-preview armature PATH OUT.png [MOVEMENT]
       quillmora-preview particles FILE OUT.png
       quillmora-preview layout FILE OUT.png [--width 640]
as in  quillmora-preview armature role/role_hero_009/role_hero_009 hero.png)";

constexpr Rgba backdrop{90, 64, 80};
constexpr int framesInStrip = 8;
constexpr double widestPicture = 1920;
constexpr double captionHeight = 28;

/// Around all that the nodes draw, in their parents' coordinates.
Rect inkOf(const std::vector<Armature*>& nodes) {
    // Shifting the nodes to the middle keeps ink left of or below their origin on the canvas,
    // whose y runs downwards: (-50, 30) is drawn at (8142, 8162) and read back as (-50, 30).
    constexpr double reach = 8192;
    Canvas canvas({2 * reach, 2 * reach});
    for (Node* node : nodes)
        node->visit(canvas, {.transform = {.origin = {reach, reach}}});
    // Starting from a 2 by 2 box means that nodes which draw nothing still give a size that
    // arrange can divide by.
    Vector2D low{-1, -1};
    Vector2D high{1, 1};
    for (const Canvas::Vertex& vertex : canvas.getVertices()) {
        const Vector2D point{vertex.x - reach, reach - vertex.y};
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

class Preview : public Harness {
public:
    explicit Preview(double width) : Harness({.width = width}), scene(runScene()) {
        for (const auto& file : std::filesystem::directory_iterator(environment().packagePath + "res"))
            if (file.path().extension() == ".plist")
                textureCache().addSpriteFrames(file.path().filename(), file.path().stem().string() + ".png");
    }

    /// A strip of frames for each movement, or larger frames of the one that is named.
    void showArmature(const std::string& path, const std::string& only) {
        std::vector<std::string> movements{only};
        // The sample stays outside the scene and plays every movement by index just to learn its
        // name.
        if (Armature sample(path); only.empty()) {
            movements.clear();
            for (int i = 0; i < sample.movementCount(); ++i)
                movements.push_back(sample.play(i).currentMovement());
        }
        std::vector<Armature*> frames;
        // Shares run 0, 1/7 and so on up to 1, so a strip holds both the first and the last pose.
        for (const std::string& movement : movements)
            for (int i = 0; i < framesInStrip; ++i)
                frames.push_back(&addFrame(path, movement, i / (framesInStrip - 1.0)));
        // The poses must be reached before arrange measures them.
        step();
        if (!frames.empty())
            arrange(frames, only.empty() ? framesInStrip : framesInStrip / 2);
    }

    /// The emitter stands still on the left and sweeps round on the right.
    void showParticles(const std::string& file) {
        environment().stage = {800, 400};
        scene.add<Particles>(file).setPosition({200, 200});
        Node& moving = scene.add<Particles>(file);
        Canvas canvas(stageSize());
        for (int frame = 0; frame < 30; ++frame) {
            moving.setPosition(Vector2D{600, 200} + Vector2D::polar(frame * 0.15, 120));
            step();
            drawStage(canvas);
        }
    }

    /// In the middle of the window, once its timeline has played.
    void showLayout(const std::string& file) {
        Node& root = scene.addChild(loadLayout(file));
        root.stageCenter();
        playTimeline(root, file);
        run(3);
    }

    void save(const std::string& path) {
        scene.add<ColorLayer>(backdrop).setLocalZOrder(-1000);
        screenshot(path);
    }

private:
    /// The next step brings it to this share of the movement.
    Armature& addFrame(const std::string& path, const std::string& movement, double share) {
        // The speed lets a single step cover the whole distance: for half of a 2 s movement and a
        // step of 0.02 s it is 0.5 * 2 / 0.02 = 50, and 50 * 0.02 s is 1 s.
        auto& armature = scene.add<Armature>(path);
        return armature.play(movement, false)
            .setSpeed(share * armature.movementLength(movement) / stepSeconds);
    }

    void arrange(const std::vector<Armature*>& frames, int columns) {
        // One box around all frames gives equal cells, with the figure at the same spot in each.
        const Rect ink = inkOf(frames);
        // Ink of 300 by 400 in 8 columns gets 1920 / 8 / 400 = 0.6, hence cells of 180 by 268 with
        // the caption.
        const double zoom =
            std::min(2.0, widestPicture / columns / std::max(ink.size.width, ink.size.height));
        const Size cell{std::ceil(ink.size.width * zoom), std::ceil(ink.size.height * zoom) + captionHeight};
        const int rows = static_cast<int>(frames.size()) / columns;
        environment().stage = {cell.width * columns, cell.height * rows};
        for (int i = 0; Armature * frame : frames) {
            // Rows count from the bottom, so with 4 columns and 8 frames, frame 5 goes to column 1
            // of row 0, the lower one.
            const Vector2D corner = cell.at({i % columns, rows - 1 - i / columns});
            frame->setScale(zoom).setPosition(corner - ink.origin * zoom);
            // A movement has 8 frames, so a named one, laid out in two rows of 4, is captioned
            // just once.
            if (i++ % framesInStrip == 0) {
                const std::string movement = frame->currentMovement();
                auto& caption =
                    scene.add<Label>(fmt::format("{}, {} s", movement, frame->movementLength(movement)), 20);
                caption.setAnchorPoint({0, 1}).setPosition(corner + Vector2D{6, cell.height});
            }
        }
    }

    Node& scene;
};

/// Gives the faults.
std::vector<std::string> preview(const std::vector<std::string>& words) {
    // Fewer than three words leave the kind empty, which ends at the usage text before words[1] or
    // words[2] is read.
    const std::string kind = words.size() >= 3 ? words[0] : "";
    const bool hasWidth = words.size() == 5 && words[3] == "--width";
    Preview preview(hasWidth ? Outline{.place = words[3]}.toNumber(words[4]) : 640);
    if (kind == "armature" && words.size() <= 4)
        preview.showArmature(words[1], words.size() == 4 ? words[3] : "");
    else if (kind == "particles" && words.size() == 3)
        preview.showParticles(words[1]);
    else if (kind == "layout" && (words.size() == 3 || hasWidth))
        preview.showLayout(words[1]);
    else
        return {std::string(usage)};
    preview.save(std::filesystem::absolute(words[2]));
    return preview.takeErrors();
}

} // namespace
} // namespace quillmora

int main(int count, char** arguments) {
    std::vector<std::string> faults;
    try {
        faults = quillmora::preview({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        faults = {error.what()};
    }
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : 1;
}
