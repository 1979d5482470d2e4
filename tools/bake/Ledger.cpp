/*
 * Decides which tasks must be done again and does them in parallel. An entry for each task name
 * holds a signature and the inputs and outputs that its Job noted; the constructor loads the
 * entries and save writes them back. update compares them with the files on disk and has perform
 * run the tasks that are due. keepOnly belongs before update: a file that passed from a dropped
 * task to a current one would otherwise be deleted after it was made anew.
 */
#include "bake/Ledger.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace quillmora::bake {
namespace {

namespace fs = std::filesystem;

const std::string ledgerFile = "ledger.outline";

// Threads draw the next index from a shared counter, so no index is worked twice.
// hardware_concurrency may give 0, hence the minimum of one; 3 tasks on 8 cores start 3 threads.
// The jthreads join when the vector is destroyed, so the call returns after the last of the work.
// An exception that escaped from work would end the program.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(
        std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads)
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
}

} // namespace

Ledger::Ledger(const Folders& folders) : folders(folders) {
    if (!fs::exists(folders.cache + ledgerFile))
        return;
    const Outline file = Outline::parse(Job(folders).readCached(ledgerFile), folders.cache + ledgerFile);
    for (const Outline& task : file.children) {
        Entry& entry = entries[task.name];
        entry.signature = task.text("signature");
        for (const Outline& line : task.children) {
            if (line.kind == "input")
                entry.inputs[line.name] = line.text("stamp");
            else
                entry.outputs.insert(line.name);
        }
    }
}

void Ledger::save() const {
    Outline file;
    for (const auto& [name, entry] : entries) {
        Outline task{"task", name, {{"signature", entry.signature}}};
        for (const auto& [path, stamp] : entry.inputs)
            task.children.push_back({"input", path, {{"stamp", stamp}}});
        for (const std::string& path : entry.outputs)
            task.children.push_back({"output", path});
        file.children.push_back(std::move(task));
    }
    // An interrupted bake must not leave half a ledger.
    Job(folders).writeCached(ledgerFile + ".part", file.write());
    fs::rename(folders.cache + ledgerFile + ".part", folders.cache + ledgerFile);
}

void Ledger::keepOnly(const std::set<std::string>& taskNames) {
    std::erase_if(entries, [&taskNames](const auto& named) {
        if (taskNames.contains(named.first))
            return false;
        for (const std::string& path : named.second.outputs)
            fs::remove(path);
        return true;
    });
}

std::set<std::string> Ledger::update(const std::vector<Task>& tasks) {
    // Pointers into a std::map stay valid while entries are added. A new task gets an empty entry,
    // whose signature matches nothing, so it is due. The threads share no entry as long as task
    // names are unique.
    std::vector<std::pair<const Task*, Entry*>> due;
    for (const Task& task : tasks)
        if (Entry& entry = entries[task.name]; !isCurrent(task, entry))
            due.emplace_back(&task, &entry);
    std::vector<std::string> results(due.size());
    inParallel(due.size(), [&](std::size_t i) { results[i] = perform(*due[i].first, *due[i].second); });
    done += static_cast<int>(due.size());
    std::erase(results, "");
    return {results.begin(), results.end()};
}

std::string Ledger::signatureOf(const Task& task) const {
    return std::to_string(
        std::hash<std::string>{}(bakerStamp + folders.assets + folders.package + task.recipe));
}

bool Ledger::isCurrent(const Task& task, const Entry& entry) const {
    return entry.signature == signatureOf(task) &&
           std::ranges::all_of(entry.inputs,
                               [](const auto& input) { return stampOf(input.first) == input.second; }) &&
           std::ranges::all_of(entry.outputs, [](const std::string& path) { return fs::exists(path); });
}

std::string Ledger::perform(const Task& task, Entry& entry) const {
    Job job(folders);
    try {
        task.run(job);
        // Removes what the last run made and this one did not, such as the jpeg of a picture that
        // is now wanted as png alone.
        for (const std::string& path : entry.outputs)
            if (!job.outputs.contains(path))
                fs::remove(path);
    } catch (const std::exception& error) {
        // Without a signature the task is due next time. The outputs of the earlier and the failed
        // run both stay on record, so that a later run or keepOnly can still remove them.
        entry.signature.clear();
        entry.outputs.merge(job.outputs);
        const std::string fault = error.what();
        return fault.starts_with("assets/") ? fault : fmt::format("assets/{}: {}", task.name, fault);
    }
    entry = {signatureOf(task), std::move(job.inputs), std::move(job.outputs)};
    return {};
}

} // namespace quillmora::bake
