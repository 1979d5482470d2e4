/*
 * Shows one background picture in the middle of the stage and logs two fixed words.
 */
#include "game/view/scene/TestScene.h"

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

namespace quillmora {

TestScene::TestScene() {
    uiLayer.add<Sprite>("ui/picture/bg_pet_1.png").stageCenter();
    for (const char* produced : {"11", "end!"})
        logInfo("consumer=={}", produced);
}

} // namespace quillmora
