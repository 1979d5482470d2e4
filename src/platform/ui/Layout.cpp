/*
 * Turns layout files into node trees and plays the timelines written in them. rootOf parses a file
 * once and keeps its outline; build and furnish then call each other down that outline, making
 * each node, setting its attributes and adding its children. A copy from outside the package is
 * first built on trial and compared with the last copy in the search order, so that Files::load
 * can pass over a bad one. playTimeline reads the same outline again and moves nodes that a loaded
 * layout has already made.
 */
#include "platform/ui/Layout.h"

#include "platform/action/Actions.h"
#include "platform/animation/Timeline.h"
#include "platform/core/Engine.h"
#include "platform/core/Outline.h"
#include "platform/render/Label.h"
#include "platform/storage/Files.h"
#include "platform/ui/LayoutKinds.h"

#include <map>
#include <typeinfo>
#include <vector>

namespace quillmora {
namespace {

constexpr std::string_view timelineKind = "timeline";

// Elements of a std::map stay where they are, so the references that rootOf hands out outlast
// later insertions.
struct ParsedLayouts {
    std::map<std::string, Outline> roots;
};

// Each attribute that the line leaves out falls back on the node's present value, so a node that
// exists already keeps what the file does not mention.
void applyCommon(Node& node, const Outline& line, Size room) {
    if (!line.name.empty())
        node.setName(line.name);
    node.setPosition(measure(line, "at", room, node.getPosition()));
    node.setAnchorPoint(line.pair("anchor", node.getAnchorPoint()));
    node.setScales(line.pair("scale", node.getScales()));
    node.setRotation(line.number("rotate", node.getRotation()));
    node.setVisible(line.flag("visible", node.isVisible()));
    node.setLocalZOrder(static_cast<int>(line.number("z", node.getLocalZOrder())));
    node.setTag(static_cast<int>(line.number("tag", node.getTag())));

    const Rgba color = line.color("color", node.getColor());
    // The file gives opacity from 0 to 1, the node holds it from 0 to 255. Except on a label, the
    // colour's alpha is multiplied in: opacity 0.5 with alpha 128 gives 127.5 * 128 / 255, about
    // 64.
    node.setOpacity(255 * line.number("opacity", node.getOpacity() / 255.0));
    if (auto* label = dynamic_cast<Label*>(&node))
        label->setTextColor(color);
    else
        node.setColor(color).setOpacity(node.getOpacity() * color.a / 255.0);
}

std::unique_ptr<Node> build(const Outline& line, Size room);

// The node must have its size by now, because its children are measured against it. A timeline
// line makes no node; playTimeline reads it.
void furnish(Node& node, const Outline& line, Size room) {
    applyCommon(node, line, room);
    for (const Outline& child : line.children)
        if (child.kind != timelineKind)
            node.addChild(build(child, node.getContentSize()));
}

std::unique_ptr<Node> build(const Outline& line, Size room) {
    std::unique_ptr<Node> node = makeLayoutKind(line, room);
    furnish(*node, line, room);
    return node;
}

/// The paths of names by which code can reach the nodes below `node`, as `Node::findChild` walks them.
void addNamedPaths(const Node& node, const std::string& above, std::vector<std::string>& paths) {
    for (const Node* child : node.getChildren()) {
        // A path needs a name at each step, so an unnamed child hides everything below it.
        if (child->getName().empty())
            continue;
        std::string path = above.empty() ? child->getName() : fmt::format("{}/{}", above, child->getName());
        addNamedPaths(*child, path, paths);
        paths.push_back(std::move(path));
    }
}

/// Screens find their children by name, so a copy that lacks one which the copy behind it has would
/// leave its screen half wired.
void requireChildrenOf(const Node& built, const Node& fallback) {
    std::vector<std::string> paths;
    addNamedPaths(fallback, {}, paths);
    for (const std::string& path : paths) {
        // Children that only the newer copy has are allowed. The kind must match exactly; even a
        // derived class is refused.
        const Node* found = built.findChild(path);
        const Node& wanted = *fallback.findChild(path);
        if (!found || typeid(*found) != typeid(wanted))
            throw Error("it has no child '{}' of the kind that the package's copy has", path);
    }
}

// Throws for a copy that should not be used, which makes Files::load try the next. The package's
// own copy is only parsed, and the trial build of any other is thrown away.
Outline readRoot(const std::string& path, const std::string& file) {
    Outline root = Outline::parseTop(readFile(path), path);
    if (path.starts_with(environment().packagePath))
        return root;
    // Some faults show only in the building, and must show while there is another copy to fall back on.
    const std::unique_ptr<Node> built = build(root, stageSize());
    if (const std::string fallback = files().findAll(file).back(); fallback != path)
        requireChildrenOf(*built, *build(Outline::parseTop(readFile(fallback), fallback), stageSize()));
    return root;
}

const Outline& rootOf(const std::string& file) {
    auto& roots = service<ParsedLayouts>().roots;
    const auto found = roots.find(file);
    if (found != roots.end())
        return found->second;
    // The right side of an assignment is evaluated first, so a load that throws leaves no empty
    // outline behind, and the next call tries again.
    return roots[file] =
               files().load(file, [&file](const std::string& path) { return readRoot(path, file); });
}

// The opacity travels as the tint's alpha, so changePose covers colour and opacity with one
// comparison.
Pose poseOf(const Node& node) {
    Pose pose{node.getPosition(), node.getRotation(), node.getScales(), node.getColor()};
    pose.tint.a = Rgba::channel(node.getOpacity());
    return pose;
}

/// Sets only what differs from the pose before, so code may change whatever the track leaves alone.
void changePose(Node& node, const Pose& before, const Pose& pose) {
    // Moves by the difference, so a shift made by code during play is kept: when the track goes
    // from x 10 to 15, a node that code has put at 110 goes to 115.
    if (pose.position != before.position)
        node.setPosition(node.getPosition() + pose.position - before.position);
    if (pose.rotation != before.rotation)
        node.setRotation(pose.rotation);
    if (pose.scale != before.scale)
        node.setScales(pose.scale);
    if (pose.tint != before.tint)
        node.setColor(pose.tint).setOpacity(pose.tint.a);
}

class TimelinePlayer {
public:
    TimelinePlayer(Node& root, const Timeline& timeline) {
        for (const Track& track : timeline.tracks) {
            Node& node = root.child(track.target);
            // Both poses start equal. `rest` stays as the base for poseAt, while `shown` follows
            // the track from one seek to the next.
            parts.push_back({node, track, poseOf(node), poseOf(node)});
        }
    }

    void seek(double time) {
        for (Part& part : parts) {
            const Pose pose = part.track.poseAt(time, part.rest);
            // The node may be gone before the action ends; the other parts play on.
            if (part.node)
                changePose(*part.node, part.shown, pose);
            part.shown = pose;
        }
    }

private:
    struct Part {
        Weak<Node> node;
        // A copy, since the timeline it comes from is local to playTimeline and the player
        // outlives that call.
        Track track;
        Pose rest;
        Pose shown;
    };

    std::vector<Part> parts;
};

} // namespace

std::unique_ptr<Node> loadLayout(const std::string& file) {
    return build(rootOf(file), stageSize());
}

void loadLayoutInto(Node& root, const std::string& file) {
    const Outline& line = rootOf(file);
    // The size comes first, since furnish measures the children against it. Children that `root`
    // has already are not removed.
    applySize(root, line, stageSize());
    furnish(root, line, stageSize());
}

ActionHandle playTimeline(Node& root, const std::string& file, bool loop) {
    const std::vector<Outline>& lines = rootOf(file).children;
    const auto line = std::ranges::find(lines, timelineKind, &Outline::kind);
    // A layout without a timeline is no error and gives an empty handle. Of several timelines only
    // the first is played.
    if (line == lines.end())
        return {};
    const Timeline timeline = Timeline::read(*line);
    const auto player = std::make_shared<TimelinePlayer>(root, timeline);
    // Shows the opening pose at once, without waiting for the action's first step.
    player->seek(0);
    // Counts from 0 to the length over that same length, so the counted value is the time within
    // the timeline. The lambda shares ownership of the player and so keeps it alive as long as the
    // action.
    TimedAction play =
        countTo(timeline.length, 0, timeline.length, [player](double time) { player->seek(time); });
    return root.runAction(loop || timeline.loops ? repeatForever(std::move(play)) : std::move(play));
}

} // namespace quillmora
