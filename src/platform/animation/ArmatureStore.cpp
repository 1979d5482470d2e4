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
        const Outline outline = Outline::parse(readFile(path), path);
        if (outline.children.empty() || outline.children.front().kind != "armature")
            outline.fail("not an armature");
        return std::make_shared<const ArmatureData>(ArmatureData::read(outline.children.front()));
    });
    return loaded[file] = {std::move(data)};
}

ArmatureStore& armatureStore() {
    return service<ArmatureStore>();
}

} // namespace quillmora
