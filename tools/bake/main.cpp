/*
 * Collects the sources by folder and suffix, turns them into tasks and has the ledger bring them
 * up to date. Sheets run in a second pass after the other tasks, and only when those had no
 * faults. The program prints the faults and ends with 1 when there are some, or with 2 for a wrong
 * number of arguments.
 */
#include "bake/Bakers.h"
#include "bake/Ledger.h"

#include <cstdio>
#include <filesystem>

namespace quillmora::bake {
namespace {

namespace fs = std::filesystem;

/// In order of name.
std::vector<std::string> sourcesIn(const Folders& folders, const std::string& folder,
                                   std::string_view suffix) {
    std::vector<std::string> sources;
    // A missing folder gives no sources and is no error.
    if (fs::exists(folders.assets + folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folders.assets + folder))
            if (entry.is_regular_file() && entry.path().native().ends_with(suffix) &&
                entry.path().filename() != "defs.svg")
                sources.push_back(entry.path().native().substr(folders.assets.size()));
    // A directory is walked in no fixed order, so sorting keeps the tasks and the layouts' recipe
    // the same from run to run.
    std::ranges::sort(sources);
    return sources;
}

void addLayoutTasks(const Folders& folders, std::vector<Task>& tasks) {
    const std::string pieceFolder = "layouts/pieces/";
    const std::vector<std::string> pieceFiles = sourcesIn(folders, pieceFolder, "");
    // Made of the names of all pieces, so it changes when one is added, removed or renamed.
    std::string recipe;
    for (const std::string& file : pieceFiles)
        recipe += file;
    // The pieces lie under this folder too but get no task of their own. Each task copies its
    // source and the list of pieces, as it runs after this function has returned.
    for (const std::string& source : sourcesIn(folders, "layouts/", ".layout"))
        if (!source.starts_with(pieceFolder))
            tasks.push_back({source, [=](Job& job) { bakeLayout(job, source, pieceFiles); }, recipe});
}

/// Gives the faults.
std::set<std::string> bakeAll(const Folders& folders) {
    // Armatures take longest, so they start first.
    const std::vector<std::string> armatures = sourcesIn(folders, "armatures/", ".armature");
    const SheetPlan plan = SheetPlan::read(folders);
    std::vector<Task> tasks = planArmatures(plan, armatures);
    for (const std::string& source : sourcesIn(folders, "particles/", ".particle"))
        tasks.push_back({source, [source](Job& job) { bakeParticles(job, source); }});
    addLayoutTasks(folders, tasks);
    const auto [pictures, sheets] = planPictures(plan, sourcesIn(folders, "art/", ".svg"), armatures);
    tasks.insert(tasks.end(), pictures.begin(), pictures.end());

    // Sheets count as wanted from the start, though they are updated last.
    std::set<std::string> wanted;
    for (const auto* list : {&std::as_const(tasks), &sheets})
        for (const Task& task : *list)
            wanted.insert(task.name);
    Ledger ledger(folders);
    ledger.keepOnly(wanted);
    std::set<std::string> faults = ledger.update(tasks);
    if (faults.empty())
        faults = ledger.update(sheets);
    // Reached with faults too; only an exception skips it.
    ledger.save();
    if (ledger.tasksDone() > 0 && faults.empty())
        fmt::print("Baked {} of {} assets\n", ledger.tasksDone(), wanted.size());
    return faults;
}

} // namespace
} // namespace quillmora::bake

int main(int count, char** arguments) {
    if (count != 4) {
        std::fputs("usage: quillmora-bake ASSETS PACKAGE CACHE\n", stderr);
        return 2;
    }
    const auto folder = [arguments](int index) {
        // The closing slash is needed because paths are joined by plain addition and sourcesIn()
        // cuts this length off. Run in /work, the argument assets becomes /work/assets/.
        return (std::filesystem::absolute(arguments[index]) / "").string();
    };
    std::set<std::string> faults;
    try {
        faults = quillmora::bake::bakeAll({folder(1), folder(2), folder(3)});
    } catch (const std::exception& error) {
        faults = {error.what()};
    }
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : 1;
}
