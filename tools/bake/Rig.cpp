/*
 * Reads an armature's source into a Rig, taking in each included rig where its line stands. Lines
 * apply in order, so a later bone or movement replaces the earlier one of its name, and a later
 * density or flat overrides. Parents are checked once all is read, because a parent may be listed
 * after its child.
 */
#include "bake/Rig.h"

#include "bake/Grammar.h"

namespace quillmora::bake {
namespace {

constexpr int deepestInclusion = 8;

auto named(std::vector<Outline>& lines, const std::string& name) {
    return std::ranges::find(lines, name, &Outline::name);
}

void addOrReplace(std::vector<Outline>& lines, const Outline& line) {
    if (line.name.empty())
        line.fail(fmt::format("a {} needs a name", line.kind));
    // Replaced where it stands, so that a bone keeps its place in the drawing order.
    if (const auto earlier = named(lines, line.name); earlier != lines.end())
        *earlier = line;
    else
        lines.push_back(line);
}

void addBone(std::vector<Outline>& bones, const Outline& bone) {
    checkLeaf(bone, "parent behind before skin at anchor rotate scale opacity color blend");
    addOrReplace(bones, bone);
    if (!bone.has("behind") && !bone.has("before"))
        return;
    // Taken out before the search, as erasing would shift the neighbour, and so that a bone cannot
    // be placed beside itself. With arm and body listed, a hat behind body gives arm, hat, body;
    // before body it gives arm, body, hat.
    bones.erase(named(bones, bone.name));
    const std::string neighbourName = bone.text("behind", bone.text("before"));
    const auto neighbour = named(bones, neighbourName);
    if (neighbour == bones.end())
        bone.fail(fmt::format("no bone '{}' is listed above", neighbourName));
    bones.insert(bone.has("behind") ? neighbour : neighbour + 1, bone);
}

void takeIn(Job& job, const std::string& source, Rig& rig, int depth) {
    for (const Outline file = job.readOutline(source); const Outline& line : file.children) {
        if (line.kind == "bone") {
            addBone(rig.bones, line);
        } else if (line.kind == "movement") {
            checkTimeline(line);
            addOrReplace(rig.movements, line);
        } else if (line.kind == "include") {
            const std::string included = "armatures/rigs/" + line.name + ".rig";
            if (!job.hasSource(included))
                line.fail(fmt::format("there is no rig '{}'", line.name));
            // The armature's own file has depth 0, so eight includes may nest and a ninth is an
            // error.
            if (depth == deepestInclusion)
                line.fail(fmt::format("the rig '{}' includes itself", line.name));
            takeIn(job, included, rig, depth + 1);
        } else if (line.kind == "density") {
            rig.density = line.toNumber(line.name);
            if (rig.density < 0.25 || rig.density > 8)
                line.fail("density goes from 0.25 to 8");
        } else if (line.kind == "flat") {
            // The value stands where other lines have a name, so it is wrapped as an attribute for
            // flag() to read.
            rig.isFlat = Outline{.attributes = {{"flat", line.name}}, .place = line.place}.flag("flat");
        } else {
            failUnknownKind(line);
        }
    }
}

void checkAncestors(const Rig& rig, const Outline& bone) {
    std::size_t generations = 0;
    for (const Outline* child = &bone; child->has("parent"); child = rig.bone(child->text("parent"))) {
        if (!rig.bone(child->text("parent")))
            child->fail(fmt::format("there is no bone '{}'", child->text("parent")));
        // A chain without a loop has fewer steps than there are bones. Two bones that carry each
        // other fail on the third step.
        if (++generations > rig.bones.size())
            child->fail(fmt::format("the bone '{}' carries itself", child->name));
    }
}

} // namespace

Rig Rig::read(Job& job, const std::string& source) {
    Rig rig;
    takeIn(job, source, rig, 0);
    for (const Outline& bone : rig.bones)
        checkAncestors(rig, bone);
    return rig;
}

// The pointer goes into bones, so adding or removing a bone may leave it dangling.
const Outline* Rig::bone(const std::string& name) const {
    const auto found = std::ranges::find(bones, name, &Outline::name);
    return found == bones.end() ? nullptr : &*found;
}

} // namespace quillmora::bake
