/*
 * Turns an armature's source, its rig and an optional drawing into a baked outline and the
 * pictures of its parts. Bones and movements are flattened first, and on the way they note which
 * parts are shown; only those are cut out. An armature on its own then writes its own sheet. One
 * that shares a sheet leaves its parts and a list of them in the cache, where addArmatureParts
 * later picks them up for the sheet's task.
 */
#include "bake/Bakers.h"
#include "bake/Raster.h"
#include "bake/Rig.h"

namespace quillmora::bake {
namespace {

constexpr int largestSheet = 4096;
/// Several armatures' parts are cut out and kept for the sheet that they share. The list of each
/// armature's parts is read from here, by the armature's source.
constexpr std::string_view partListSuffix = ".parts";

// The g format drops trailing zeros, so 1.50 and 2.0 are written as "1.5,2".
std::string written(Vector2D pair) {
    return fmt::format("{:g},{:g}", pair.x, pair.y);
}

class ArmatureBaker {
public:
    /// Without a shared sheet, the armature has one of its own.
    ArmatureBaker(Job& job, const std::string& source, std::string sharedSheet)
        : job(job), source(source), sharedSheet(std::move(sharedSheet)), rig(Rig::read(job, source)) {
        const std::string name = assetName(source);
        // For example, crew/imp becomes crew/imp/imp, which gives the armature a folder of its
        // own. A flat rig stays at crew/imp.
        path = rig.isFlat ? name : name + '/' + name.substr(folderOf(name).size());
        // Hidden parts are drawn too, since a movement may show them. Without a drawing there are
        // no parts, and bones can only show pictures by their .png names.
        if (const std::string svg = "armatures/" + name + ".svg"; job.hasSource(svg))
            drawing = Drawing::read(job, svg, Drawing::HiddenParts::shown);
    }

    void bake() {
        const bool isShared = !sharedSheet.empty();
        Outline armature{.kind = "armature", .attributes = {{"sheet", isShared ? sharedSheet : path + '0'}}};
        for (const Outline& bone : rig.bones)
            armature.children.push_back(flattenBone(bone));
        for (const Outline& movement : rig.movements)
            armature.children.push_back(flattenMovement(movement));

        Sheet sheet{path + '0', largestSheet, rig.density};
        Outline partList{.kind = "parts", .attributes = {{"density", fmt::format("{}", rig.density)}}};
        // Must follow the two loops above, which fill usedParts. Parts that no bone or key shows
        // are not cut out.
        for (auto& [name, cutout] : cutOut(drawing, usedParts, rig.density)) {
            // The pivot goes from drawing units to a fraction of the bitmap, counted from its
            // bottom. With the pivot at 6,3, the corner at 2,1 and a density of 2, the pixel is
            // 8,4. On a 16 by 16 bitmap that gives the anchor 0.5,0.75.
            const Vector2D pixel = (part(name)->pivot - cutout.corner) * rig.density;
            const Vector2D anchor{pixel.x / cutout.bitmap.width, 1 - pixel.y / cutout.bitmap.height};
            const std::string frame = path + '/' + name + ".png";
            armature.children.push_back({"part", name, {{"frame", frame}, {"anchor", written(anchor)}}});
            if (isShared) {
                job.writeCached(frame, encodePng(cutout.bitmap));
                partList.children.push_back({"frame", frame});
            } else {
                sheet.frames.push_back({frame, std::move(cutout.bitmap)});
            }
        }
        if (isShared) {
            Outline file;
            file.children.push_back(std::move(partList));
            job.writeCached(assetName(source) + std::string(partListSuffix), file.write());
        } else {
            sheet.write(job);
        }
        job.write(path + ".csb", std::move(armature));
    }

private:
    // Null when the drawing has no such part.
    const Drawing::Part* part(const std::string& name) const {
        const auto found = std::ranges::find(drawing.parts, name, &Drawing::Part::name);
        return found == drawing.parts.end() ? nullptr : &*found;
    }

    /// Empty for a bone that shows nothing.
    std::string skinOf(const Outline& bone) const {
        return bone.text("skin", part(bone.name) ? bone.name : "");
    }

    // A bone without a place of its own stands at its part's pivot. The y changes sign because
    // drawings count downwards and bones upwards.
    Vector2D pivotOf(const Outline& bone) const {
        const Drawing::Part* shown = part(skinOf(bone));
        return bone.pair("at", shown ? Vector2D{shown->pivot.x, -shown->pivot.y} : Vector2D{});
    }

    // A .png skin is a picture baked elsewhere and need only exist. Anything else must be a part
    // of the drawing, and is noted once however many bones and keys show it.
    void useSkin(const std::string& skin, const Outline& line) {
        if (skin.ends_with(".png"))
            job.requirePicture(skin, line);
        else if (!part(skin))
            line.fail(fmt::format("{} has no part '{}'", path, skin));
        else if (std::ranges::count(usedParts, skin, &Drawing::Part::name) == 0)
            usedParts.push_back(*part(skin));
    }

    /// With its skin named, and its place counted from its parent's pivot.
    Outline flattenBone(const Outline& bone) {
        Outline flat = bone;
        std::erase_if(flat.attributes,
                      [](const auto& pair) { return pair.first == "behind" || pair.first == "before"; });
        const Outline* parent = rig.bone(bone.text("parent"));
        // Both pivots are counted from the armature's origin. A bone at 5,20 whose parent is at
        // 2,12 gets 3,8.
        flat.set("at", written(pivotOf(bone) - (parent ? pivotOf(*parent) : Vector2D{})));
        if (const std::string skin = skinOf(bone); !skin.empty()) {
            useSkin(skin, bone);
            flat.set("skin", skin);
        }
        return flat;
    }

    /// With a track for each bone that this armature has.
    Outline flattenMovement(const Outline& movement) {
        Outline flat{movement.kind, movement.name, movement.attributes};
        for (const Outline& line : movement.children) {
            if (line.kind == "event") {
                flat.children.push_back(line);
                continue;
            }
            // One line may name several bones and gives each its own copy of the track. Names that
            // this armature lacks are skipped, so a rig can serve bodies with fewer bones.
            for (const std::string& target : Outline::toList(line.name))
                if (const Outline* bone = rig.bone(target))
                    flat.children.push_back(flattenTrack(line, *bone));
        }
        return flat;
    }

    Outline flattenTrack(Outline track, const Outline& bone) {
        track.name = bone.name;
        for (Outline& key : track.children) {
            // A rig may blink eyes that this body does not have.
            if (skinOf(bone).empty() && key.place.starts_with("assets/armatures/rigs/"))
                std::erase_if(key.attributes, [this](const auto& pair) {
                    // Only the skin is dropped and the rest of the key stays. A key from the
                    // armature's own file is left as it is, so a misspelt part there still fails
                    // in useSkin.
                    return pair.first == "skin" && !pair.second.ends_with(".png") && !part(pair.second);
                });
            if (key.has("skin"))
                useSkin(key.text("skin"), key);
        }
        return track;
    }

    Job& job;
    std::string source;
    std::string sharedSheet;
    Rig rig;
    /// Of the baked files, without their suffixes.
    std::string path;
    Drawing drawing;
    std::vector<Drawing::Part> usedParts;
};

} // namespace

std::vector<Task> planArmatures(const SheetPlan& plan, const std::vector<std::string>& sources) {
    std::vector<Task> tasks;
    for (const std::string& source : sources) {
        const std::string sheet = plan.sheetOf(source);
        // The source and the sheet are captured by value, because the task runs after this loop
        // has ended.
        tasks.push_back(
            {source, [source, sheet](Job& job) { ArmatureBaker(job, source, sheet).bake(); }, sheet});
    }
    return tasks;
}

// The armature's own task must have run before, since it writes the list and the pictures that are
// read here.
void addArmatureParts(Job& job, const std::string& source, Sheet& sheet) {
    const std::string listFile = assetName(source) + std::string(partListSuffix);
    const Outline list = Outline::parseTop(job.readCached(listFile), listFile, "parts");
    // The cut parts are already pixels at the armature's density, so they fit the sheet only if
    // both densities are the same.
    if (list.number("density") != sheet.density)
        throw Error("{} has a density of {}, but shares the sheet {}, which has {}", source,
                    list.number("density"), sheet.name, sheet.density);
    for (const Outline& frame : list.children)
        sheet.frames.push_back({frame.name, decodePng(job.readCached(frame.name))});
}

} // namespace quillmora::bake
