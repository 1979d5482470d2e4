#include "game/manager/Global.h"

#include "game/const/Config.h"
#include "game/const/Language.h"

namespace quillmora {

std::string taskName() {
    return fmt::format("{}{}", Language::Statistics_Task, global().selChapterId);
}

double offSetX() {
    return (stageWidth() - Config::DATA_DESIGN_WIDTH) / 2;
}

double phoneMargin() {
    return (stageWidth() - 640) / 2;
}

} // namespace quillmora
