#include "platform/animation/ArmatureStore.h"

#include "platform/animation/ArmatureData.h"
#include "platform/core/Engine.h"
#include "platform/core/Outline.h"
#include "platform/storage/Files.h"

namespace quillmora {

std::shared_ptr<const ArmatureData> ArmatureStore::load(const std::string& file) {
    return entryOf(file).data;
}

void ArmatureStore::preload(const std::string& file) {
    entryOf(file).isKept = true;
}

void ArmatureStore::removeUnused() {
    std::erase_if(loaded, [](const auto& named) {
        const Entry& entry = named.second;
        return !entry.isKept && entry.data.use_count() == 1;
    });
}

ArmatureStore::Entry& ArmatureStore::entryOf(const std::string& file) {
    if (const auto found = loaded.find(file); found != loaded.end())
        return found->second;
    auto data = files().load(file, [](const std::string& path) {
        return std::make_shared<const ArmatureData>(
            ArmatureData::read(Outline::parseTop(readFile(path), path, "armature")));
    });
    return loaded[file] = {std::move(data)};
}

ArmatureStore& armatureStore() {
    return service<ArmatureStore>();
}

} // namespace quillmora
