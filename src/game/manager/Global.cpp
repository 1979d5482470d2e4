#include "game/manager/Global.h"

#include "game/const/Config.h"

namespace quillmora {

double offSetX() {
    return (stageWidth() - Config::DATA_DESIGN_WIDTH) / 2;
}

} // namespace quillmora
