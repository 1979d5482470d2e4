/*
 * Builds the layers that scenes put their nodes on, starts looped music and shakes the whole
 * scene.
 */
#include "game/view/base/BaseScene.h"

#include "game/audio/Audio.h"
#include "platform/action/Actions.h"
#include "platform/core/Engine.h"

namespace quillmora {

BaseScene::BaseScene()
    : Node(stageSize()), bgLayer(addLayer("bgLayer")), gLayer(addLayer("gLayer")),
      roleLayer(addLayer("roleLayer")), uiLayer(addLayer("uiLayer")), pLayer(addLayer("pLayer")),
      eLayer(addLayer("eLayer")) {}

Node& BaseScene::addLayer(std::string layerName) {
    return add<Node>(stageSize()).setName(std::move(layerName));
}

void BaseScene::playMusic(const std::string& file) {
    audio().playMusic(file, true);
}

// Eight moves of 0.1 seconds, 0.8 in total, with the reach shrinking from 6 to 1. A running shake
// is stopped first, so two never pull on the position together.
void BaseScene::shakeScreen() {
    std::vector<TimedAction> jolts;
    for (const int reach : {6, 4, 2, 1})
        jolts.push_back(sequence(moveTo(0.1, {0, reach}), moveTo(0.1, {reach, 0})));
    shake.stop();
    shake = setPosition({}).runAction(sequence(std::move(jolts)));
}

} // namespace quillmora
