/*
 * Turns the outline of an armature into skins, bones and movements, and answers lookups by name.
 * Parts are read first, because a skin that is not among them is loaded as a single picture; bones
 * come next, because movements tie their tracks to bone indices. Errors found in the outline are
 * reported through its `fail`.
 */
#include "platform/animation/ArmatureData.h"

#include "platform/core/Outline.h"
#include "platform/render/TextureCache.h"

#include <functional>

namespace quillmora {
namespace {

// The references point into `parent`, which must outlive the list; the file's order is kept.
auto linesOf(const Outline& parent, std::string_view kind) {
    std::vector<std::reference_wrapper<const Outline>> lines;
    for (const Outline& line : parent.children)
        if (line.kind == kind)
            lines.emplace_back(line);
    return lines;
}

/// The sheet's names are needed only here; afterwards the skins alone keep its texture. A sheet that was
/// loaded already, such as one that the armature shares with other pictures, stays loaded.
void readParts(const Outline& armature, ArmatureData& data) {
    const std::string sheet = armature.text("sheet");
    const bool wasLoaded = textureCache().hasSpriteFrames(sheet + ".plist");
    textureCache().addSpriteFrames(sheet + ".plist", sheet + ".png");
    for (const Outline& line : linesOf(armature, "part"))
        data.skins[line.name] = {textureCache().frame(line.text("frame")), line.pair("anchor")};
    if (!wasLoaded)
        textureCache().removeSpriteFrames(sheet + ".plist");
}

/// A skin that is no part is a whole picture.
void loadSkin(const std::string& name, ArmatureData& data) {
    // A part already under this name stays, with its anchor.
    if (!name.empty() && !data.skins.contains(name))
        data.skins[name] = {textureCache().frame(name)};
}

Bone readBone(const Outline& line) {
    Rgba tint = line.color("color");
    // The file gives opacity as a share: 1, the default, becomes 255.
    tint.a = Rgba::channel(line.number("opacity", 1) * 255);
    return {.name = line.name,
            .rest = {line.pair("at"), line.number("rotate"), line.pair("scale", {1, 1}), tint},
            .skin = line.text("skin"),
            .anchor = line.pair("anchor", {0.5, 0.5}),
            .blend = line.text("blend") == "add" ? Blend::additive : Blend::normal};
}

void readBones(const Outline& armature, ArmatureData& data) {
    for (const Outline& line : linesOf(armature, "bone"))
        loadSkin(data.bones.emplace_back(readBone(line)).skin, data);
    // Parents are looked up in a second pass, because a bone may stand before the one that carries
    // it.
    for (std::size_t bone = 0; const Outline& line : linesOf(armature, "bone")) {
        std::optional<std::size_t>& parent = data.bones[bone++].parent;
        parent = data.findBone(line.text("parent"));
        if (line.has("parent") && !parent)
            line.fail(fmt::format("there is no bone '{}' to carry it", line.text("parent")));
    }

    // Lists bones level by level from those without a parent. For hand, arm and body at 0, 1 and
    // 2, each carried by the next, the order becomes 2, 1, 0.
    const auto addCarriedBy = [&data](std::optional<std::size_t> parent) {
        for (std::size_t bone = 0; bone < data.bones.size(); ++bone)
            if (data.bones[bone].parent == parent)
                data.parentsFirst.push_back(bone);
    };
    addCarriedBy(std::nullopt);
    // The list grows while it is walked.
    for (std::size_t next = 0; next < data.parentsFirst.size();)
        addCarriedBy(data.parentsFirst[next++]);
    // Bones in a ring are never reached from a root, so they are lacking in the list.
    if (data.parentsFirst.size() != data.bones.size())
        armature.fail("a bone carries itself");
}

Movement readMovement(const Outline& line, ArmatureData& data) {
    Movement movement{Timeline::read(line)};
    // A looping movement of length 0 would keep Armature::raiseNextEvent raising loopComplete
    // without end.
    if (movement.length <= 0)
        line.fail("a movement needs a length");
    movement.trackOfBone.resize(data.bones.size());
    for (std::size_t i = 0; i < movement.tracks.size(); ++i) {
        // A track whose target is no bone stays unlinked; of two for one bone, the later counts.
        if (const auto bone = data.findBone(movement.tracks[i].target))
            movement.trackOfBone[*bone] = i;
        for (const Key& key : movement.tracks[i].keys)
            loadSkin(key.skin, data);
    }
    return movement;
}

} // namespace

ArmatureData ArmatureData::read(const Outline& armature) {
    ArmatureData data;
    readParts(armature, data);
    readBones(armature, data);
    for (const Outline& line : linesOf(armature, "movement"))
        data.movements.push_back(readMovement(line, data));
    return data;
}

std::optional<std::size_t> ArmatureData::findBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? std::nullopt : std::optional<std::size_t>(found - bones.begin());
}

// The first of equal names wins. The pointer holds only while `movements` is unchanged.
const Movement* ArmatureData::findMovement(std::string_view name) const {
    const auto found = std::ranges::find(movements, name, &Movement::name);
    return found == movements.end() ? nullptr : &*found;
}

const Skin* ArmatureData::findSkin(const std::string& name) const {
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

} // namespace quillmora
