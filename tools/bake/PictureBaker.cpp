#include "bake/Bakers.h"
#include "bake/Grammar.h"
#include "bake/Raster.h"
#include "bake/Sheet.h"

namespace quillmora::bake {
namespace {

const std::string planFile = "art/sheets.outline";

Bitmap draw(Job& job, const std::string& source) {
    return rasterise(Drawing::read(job, source, Drawing::HiddenParts::leftOut));
}

Task frameTask(const std::string& source) {
    return {source,
            [source](Job& job) { job.writeCached(assetName(source) + ".png", draw(job, source).png()); },
            "frame"};
}

Task fileTask(const std::string& source, bool alsoAsJpeg) {
    const auto run = [=](Job& job) {
        const Bitmap bitmap = draw(job, source);
        job.write(assetName(source) + ".png", bitmap.png());
        if (alsoAsJpeg)
            job.write(assetName(source) + ".jpg", bitmap.jpeg());
    };
    return {source, run, alsoAsJpeg ? "file and jpeg" : "file"};
}

Task sheetTask(const std::string& name, const std::vector<std::string>& frames) {
    Task task{fmt::format("{} ({})", planFile, name)};
    for (const std::string& frame : frames)
        task.recipe += frame;
    task.run = [=](Job& job) {
        Sheet sheet{name};
        for (const std::string& frame : frames)
            sheet.frames.push_back({frame, Bitmap::fromPng(job.readCached(frame))});
        sheet.write(job);
    };
    return task;
}

} // namespace

PictureTasks planPictures(const Folders& folders, const std::vector<std::string>& sources) {
    std::map<std::string, std::string> sheetOfFolder;
    std::map<std::string, std::vector<std::string>> framesOfSheet;
    std::set<std::string> jpegs;
    for (const Outline plan = Job(folders).readOutline(planFile); const Outline& line : plan.children) {
        if (line.kind == "sheet") {
            checkLeaf(line, "folders");
            framesOfSheet[line.name] = {};
            for (const std::string& folder : line.list("folders"))
                sheetOfFolder["art/" + folder + '/'] = line.name;
        } else if (line.kind == "jpeg") {
            checkLeaf(line, "");
            jpegs.insert(line.name);
        } else {
            failUnknownKind(line);
        }
    }

    PictureTasks tasks;
    for (const std::string& source : sources) {
        if (const auto sheet = sheetOfFolder.find(folderOf(source)); sheet != sheetOfFolder.end()) {
            framesOfSheet[sheet->second].push_back(assetName(source) + ".png");
            tasks.pictures.push_back(frameTask(source));
        } else {
            tasks.pictures.push_back(fileTask(source, jpegs.contains(assetName(source))));
        }
    }
    for (const auto& [name, frames] : framesOfSheet)
        tasks.sheets.push_back(sheetTask(name, frames));
    return tasks;
}

} // namespace quillmora::bake
