#include "platform/animation/ArmatureStore.h"

#include "platform/animation/ArmatureData.h"
#include "platform/core/Engine.h"
#include "platform/core/Outline.h"
#include "platform/storage/Files.h"

namespace quillmora {

std::shared_ptr<const ArmatureData> ArmatureStore::load(const std::string& file) {
    if (const auto found = loaded.find(file); found != loaded.end())
        return found->second;
    return loaded[file] = files().load(file, [](const std::string& path) {
        const Outline outline = Outline::parse(readFile(path), path);
        if (outline.children.empty() || outline.children.front().kind != "armature")
            outline.fail("not an armature");
        return std::make_shared<const ArmatureData>(ArmatureData::read(outline.children.front()));
    });
}

ArmatureStore& armatureStore() {
    return service<ArmatureStore>();
}

} // namespace quillmora
