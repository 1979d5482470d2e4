/*
 * Turns a layout source into a tree of the kinds that the game knows, checks it and writes it to
 * the package. Pieces are reusable nodes defined in other sources: expand swaps a node whose kind
 * is a piece for a copy of that piece with the node's own values laid over it, and repeats this
 * until no piece is left. checkNode must run on the expanded tree, since it refuses piece kinds
 * and a track's target may come from inside a piece.
 */
#include "bake/Bakers.h"
#include "bake/Grammar.h"
#include "platform/core/Text.h"

namespace quillmora::bake {
namespace {

constexpr int deepestNesting = 30;

// The closing space keeps the last word apart from the words of the kind, which are appended.
const std::string commonAttributes = "at size anchor scale rotate opacity color visible z tag ";
const std::map<std::string, std::string> attributesOfKind = {
    {"Node", ""},
    {"Sprite", "picture flipX flipY blend"},
    {"Panel", "touch clip picture slice"},
    {"Image", "picture slice fit flipX flipY blend touch"},
    {"Text", "text font outline outlineWidth shadow align valign wrap"},
    {"Button", "picture slice disabled titleAt titleSize titleColor text font outline outlineWidth"},
    {"LoadingBar", "picture slice percent"},
    {"ScrollView", "direction gap"},
    {"ListView", "direction gap"},
    {"PageView", "direction gap"},
    {"EditBox", "picture slice font textColor placeholder maxLength"},
    {"Armature", "file play"},
    {"Particles", "file"},
};

/// One or two of "40", "50%" and "100%-60".
void checkLengths(const Outline& line, std::string_view key) {
    const std::vector<std::string> lengths = line.list(key);
    if (lengths.size() > 2)
        line.fail(fmt::format("'{}' is not one or two lengths", line.text(key)));
    for (const std::string& length : lengths) {
        // "100%-60" is checked as 100 and -60. In "100%+20" the plus is skipped and 20 is checked,
        // "50%" has nothing after the sign, and "40" is taken whole.
        const std::size_t percent = length.find('%');
        line.toNumber(length.substr(0, percent));
        if (percent != std::string::npos && percent + 1 < length.size())
            line.toNumber(length.substr(percent + (length[percent + 1] == '+' ? 2 : 1)));
    }
}

// Walks each path from the node that holds the timeline: "body/arm" needs a child body and below
// it a child arm. One track may name several paths.
void checkTargets(const Outline& timeline, const Outline& owner) {
    for (const Outline& track : timeline.children) {
        if (track.kind != "track")
            continue;
        for (const std::string& path : Outline::toList(track.name)) {
            const Outline* node = &owner;
            for (const std::string& name : split(path, "/")) {
                const auto found = std::ranges::find(node->children, name, &Outline::name);
                if (found == node->children.end())
                    track.fail(fmt::format("there is no child '{}'", path));
                node = &*found;
            }
        }
    }
}

void checkNode(const Outline& node) {
    const auto attributes = attributesOfKind.find(node.kind);
    if (attributes == attributesOfKind.end())
        node.fail(fmt::format("'{}' is neither a kind nor a piece", node.kind));
    checkAttributes(node, commonAttributes + attributes->second);
    for (const char* key : {"at", "size", "titleAt", "titleSize"})
        checkLengths(node, key);
    for (const Outline& child : node.children) {
        if (child.kind == "timeline") {
            checkTimeline(child);
            checkTargets(child, node);
        } else {
            checkNode(child);
        }
    }
}

class Pieces {
public:
    // A piece may build on one that is defined later or in another file, as its base is not looked
    // up until expand.
    Pieces(Job& job, const std::vector<std::string>& files) {
        for (const std::string& file : files)
            for (const Outline outline = job.readOutline(file); const Outline& line : outline.children)
                define(line);
    }

    /// Leaves only the kinds that the game knows.
    void expand(Outline& node, int depth = 0) const {
        // Stops a piece that is based on itself or holds itself below, which would recurse for
        // ever. Swaps and steps down to children both add to the depth.
        if (depth > deepestNesting)
            node.fail(fmt::format("'{}' is made of itself", node.kind));
        if (const auto piece = pieces.find(node.kind); piece != pieces.end()) {
            // A copy, as the piece may serve other nodes too. Its kind can be another piece, so
            // the result is expanded again, and the children are reached once the kind is no
            // piece.
            Outline made = piece->second;
            change(made, node);
            node = std::move(made);
            expand(node, depth + 1);
        } else {
            for (Outline& child : node.children)
                expand(child, depth + 1);
        }
    }

private:
    void define(Outline line) {
        if (!line.has("is"))
            line.fail("a piece says what it is with is=");
        // The line takes the kind it is based on, and its old kind becomes the piece's name: a
        // Title with is=Text is stored under Title with the kind Text. The "is" must go, since
        // checkAttributes would refuse it in the finished tree.
        const std::string name = std::exchange(line.kind, line.text("is"));
        std::erase_if(line.attributes, [](const auto& attribute) { return attribute.first == "is"; });
        if (attributesOfKind.contains(name) || !pieces.emplace(name, line).second)
            line.fail(fmt::format("there is already a '{}'", name));
    }

    void change(Outline& node, const Outline& changes) const {
        node.place = changes.place;
        if (!changes.name.empty())
            node.name = changes.name;
        for (const auto& [key, value] : changes.attributes)
            node.set(key, value);
        // Only children that were there before the loop are matched by name. A piece with title
        // and icon, given icon and two named extra, ends with four: icon is merged and both extras
        // are added. The end is worked out anew on each pass because push_back may move the
        // elements.
        const auto ownChildren = std::ssize(node.children);
        for (const Outline& child : changes.children) {
            const auto ownEnd = node.children.begin() + ownChildren;
            const auto same = std::ranges::find(node.children.begin(), ownEnd, child.name, &Outline::name);
            if (child.name.empty() || same == ownEnd) {
                node.children.push_back(child);
                continue;
            }
            // A special kind stays when the change names a more general one: a Button given as
            // Node remains a Button. Otherwise the new kind wins, and if it is a piece, expand
            // fills it in later.
            if (!isKindOf(same->kind, child.kind))
                same->kind = child.kind;
            change(*same, child);
        }
    }

    /// Any kind counts as a `Node`.
    bool isKindOf(std::string kind, const std::string& general) const {
        for (int depth = 0; depth < deepestNesting && kind != general && pieces.contains(kind); ++depth)
            kind = pieces.at(kind).kind;
        return kind == general || general == "Node";
    }

    /// Each bears the kind that it is.
    std::map<std::string, Outline> pieces;
};

} // namespace

void bakeLayout(Job& job, const std::string& source, const std::vector<std::string>& pieceFiles) {
    Outline root = job.readTop(source);
    Pieces(job, pieceFiles).expand(root);
    checkNode(root);
    job.write(assetName(source) + ".csb", std::move(root));
}

} // namespace quillmora::bake
