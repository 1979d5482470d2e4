#pragma once

#include "bake/Job.h"

namespace quillmora::bake {

/// Remembers from one bake to the next what each task read and wrote.
class Ledger {
public:
    explicit Ledger(const Folders& folders);

    /// Removes what was made by tasks other than these.
    void keepOnly(const std::set<std::string>& taskNames);
    /// Does the tasks that are out of date, side by side, and gives their faults.
    std::set<std::string> update(const std::vector<Task>& tasks);
    void save() const;

    int tasksDone() const { return done; }

private:
    struct Entry {
        /// Empty after a fault.
        std::string signature;
        std::map<std::string, std::string> inputs;
        std::set<std::string> outputs;
    };

    std::string signatureOf(const Task& task) const;
    bool isCurrent(const Task& task, const Entry& entry) const;
    /// The fault, or an empty text.
    std::string perform(const Task& task, Entry& entry) const;

    const Folders& folders;
    /// Another baker may bake otherwise.
    std::string bakerStamp = stampOf("/proc/self/exe");
    std::map<std::string, Entry> entries;
    int done = 0;
};

} // namespace quillmora::bake
