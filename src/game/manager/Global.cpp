#include "game/manager/Global.h"

#include "game/const/Config.h"
#include "game/const/Language.h"

namespace quillmora {
namespace {

/// In design units: the width of a phone's window, which every layout keeps what matters within.
constexpr double phoneWidth = 640;

} // namespace

std::string taskName() {
    return fmt::format("{}{}", Language::Statistics_Task, global().selChapterId);
}

double offSetX() {
    return (stageWidth() - Config::DATA_DESIGN_WIDTH) / 2;
}

double phoneMargin() {
    return (stageWidth() - phoneWidth) / 2;
}

} // namespace quillmora
