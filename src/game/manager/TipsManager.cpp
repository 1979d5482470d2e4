/*
 * Shows a text or a sprite at the centre of the current scene and leaves the rest to one action
 * sequence, which moves it up, removes it and then calls back. Nothing here keeps hold of what is
 * shown.
 */
#include "game/manager/TipsManager.h"

#include "game/manager/SceneManager.h"
#include "platform/action/Actions.h"
#include "platform/render/Label.h"

namespace quillmora {

void TipsManager::ShowText(const std::string& text, int size, Rgba color, Callback onComplete) {
    Label& tip = sceneManager().currentScene().eLayer.add<Label>(text, size);
    tip.setTextColor(color).enableOutline({43, 24, 56}, 2).enableShadow().setWrap().setDimensions({350, 200});
    tip.setName("tip").setScale(0.8).setOpacity(0).stageCenter();
    // The parts of a spawn run together, so the steps take 0.1, 1 and 0.8 seconds and climb 80, 70
    // and 50 units. The last fade ends after 0.2 seconds, before the climb does.
    tip.runAction(sequence(spawn(moveBy(0.1, {0, 80}), scaleTo(0.1, 0.9), fadeTo(0.1, 80)),
                           spawn(moveBy(1, {0, 70}), scaleTo(0.8, 1), fadeIn(0.1)),
                           spawn(moveBy(0.8, {0, 50}), fadeOut(0.2)), removeSelf(),
                           call(std::move(onComplete))));
}

void TipsManager::ShowSprte(std::unique_ptr<Node> sprite, Callback onComplete) {
    const auto rise = [](double seconds, double height, double scale) {
        return spawn(easeOut(moveBy(seconds, {0, height}), 2), scaleTo(seconds, scale));
    };
    // Three rises of 0.1, 0.8 and 0.5 seconds climb 240 units in all.
    sceneManager()
        .currentScene()
        .addToEffectLayer(std::move(sprite))
        .stageCenter()
        .runAction(sequence(rise(0.1, 30, 1), rise(0.8, 140, 1), rise(0.5, 70, 0.8), removeSelf(),
                            call(std::move(onComplete))));
}

} // namespace quillmora
