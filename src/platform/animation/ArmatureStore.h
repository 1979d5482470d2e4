#pragma once

#include <map>
#include <memory>
#include <string>

namespace quillmora {

struct ArmatureData;

/// Reads each armature's files once. A file is named with its suffix: "drama/Gushidonghua.csb".
class ArmatureStore {
public:
    std::shared_ptr<const ArmatureData> load(const std::string& file);
    /// Reads the file ahead of need, and keeps its data until it is unloaded.
    void preload(const std::string& file);
    /// Armatures that were made from the file keep its data for as long as they live.
    void unload(const std::string& file) { loaded.erase(file); }
    /// Unloads what no armature shows, unless it was preloaded.
    void removeUnused();

private:
    struct Entry {
        std::shared_ptr<const ArmatureData> data;
        bool isKept = false;
    };

    Entry& entryOf(const std::string& file);

    std::map<std::string, Entry> loaded;
};

ArmatureStore& armatureStore();

} // namespace quillmora
