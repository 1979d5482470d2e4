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
    /// Armatures that were made from the file keep its data for as long as they live.
    void unload(const std::string& file) { loaded.erase(file); }

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>> loaded;
};

ArmatureStore& armatureStore();

} // namespace quillmora
