/*
 * Plans the tasks that turn drawings into pictures and sheets. A picture on a sheet is drawn to a
 * png in the cache, from where the sheet's task reads it back; a picture without a sheet goes
 * straight to the package. The picture tasks must be finished before the sheet tasks are even
 * tested for being due, since a sheet notices a redrawn frame by the stamp of its cached file.
 */
#include "bake/Bakers.h"
#include "bake/Raster.h"
#include "bake/Sheet.h"

namespace quillmora::bake {
namespace {

Bitmap draw(Job& job, const std::string& source) {
    return rasterise(Drawing::read(job, source, Drawing::HiddenParts::leftOut));
}

// The recipe tells this from fileTask, which uses the same task name: a picture that moves onto a
// sheet is drawn again, and its old file in the package is removed.
Task frameTask(const std::string& source) {
    return {source,
            [source](Job& job) { job.writeCached(assetName(source) + ".png", encodePng(draw(job, source))); },
            "frame"};
}

Task fileTask(const std::string& source, bool alsoAsJpeg) {
    const auto run = [=](Job& job) {
        const Bitmap bitmap = draw(job, source);
        job.write(assetName(source) + ".png", encodePng(bitmap));
        if (alsoAsJpeg)
            job.write(assetName(source) + ".jpg", encodeJpeg(bitmap));
    };
    return {source, run, alsoAsJpeg ? "file and jpeg" : "file"};
}

Task sheetTask(const std::string& name, const std::vector<std::string>& frames,
               const std::vector<std::string>& armatures) {
    Task task{fmt::format("art/sheets.outline ({})", name)};
    // With the names in the recipe, a frame that joins or leaves makes the sheet due even if no
    // file that it read has changed.
    for (const std::string& source : frames)
        task.recipe += source;
    for (const std::string& source : armatures)
        task.recipe += source;
    // Captured by value, as the task runs after the caller's lists are gone.
    task.run = [=](Job& job) {
        Sheet sheet{name};
        for (const std::string& frame : frames)
            sheet.frames.push_back({frame, decodePng(job.readCached(frame))});
        for (const std::string& source : armatures)
            addArmatureParts(job, source, sheet);
        sheet.write(job);
    };
    return task;
}

} // namespace

PictureTasks planPictures(const SheetPlan& plan, const std::vector<std::string>& pictures,
                          const std::vector<std::string>& armatures) {
    std::map<std::string, std::vector<std::string>> framesOfSheet;
    std::map<std::string, std::vector<std::string>> armaturesOfSheet;
    PictureTasks tasks;
    for (const std::string& source : pictures) {
        if (const std::string sheet = plan.sheetOf(source); !sheet.empty()) {
            framesOfSheet[sheet].push_back(assetName(source) + ".png");
            tasks.pictures.push_back(frameTask(source));
        } else {
            tasks.pictures.push_back(fileTask(source, plan.jpegs.contains(assetName(source))));
        }
    }
    for (const std::string& source : armatures)
        if (const std::string sheet = plan.sheetOf(source); !sheet.empty())
            armaturesOfSheet[sheet].push_back(source);
    // A sheet without pictures or armatures still gets a task, as operator[] makes the empty
    // lists.
    for (const std::string& name : plan.sheets)
        tasks.sheets.push_back(sheetTask(name, framesOfSheet[name], armaturesOfSheet[name]));
    return tasks;
}

} // namespace quillmora::bake
