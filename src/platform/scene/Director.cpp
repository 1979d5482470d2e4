/*
 * Carries a scene change through its fade, and frees ended nodes only at the end of a step, so
 * that code still running in one of them can finish.
 */
#include "platform/scene/Director.h"

#include "platform/core/Engine.h"

#include <utility>

namespace quillmora {

void Director::replaceScene(std::unique_ptr<Node> newScene, double fadeSeconds) {
    // A scene replaced before its turn was never entered, so it is only cleaned up.
    if (next)
        discard(std::move(next));
    next = std::move(newScene);
    fadeLength = fadeSeconds;
    fadeElapsed = 0;
}

double Director::darkness() const {
    // Rises to 1 at half time and falls again: in a fade of 2 seconds it is 0.5 after 0.5 seconds,
    // 1 after 1 and 0.5 after 1.5.
    return fadeLength > 0 ? 1 - std::abs(2 * fadeElapsed / fadeLength - 1) : 0;
}

void Director::discard(std::unique_ptr<Node> node) {
    // In the list before its handlers run, which may discard more nodes; the reference holds
    // because the list moves only pointers.
    Node& ended = *discarded.emplace_back(std::move(node));
    ended.exit();
    ended.cleanUp();
}

void Director::step() {
    fadeElapsed += stepSeconds;
    if (next && hasElapsed(fadeElapsed, fadeLength / 2))
        switchScene();
    if (hasElapsed(fadeElapsed, fadeLength))
        fadeLength = 0;
    // Destroying a node may discard others, so each round clears a list that nothing else can add
    // to.
    while (!discarded.empty())
        std::exchange(discarded, {}).clear();
}

void Director::switchScene() {
    // `scene` is already the new one while the old one's exit handlers run.
    if (std::unique_ptr<Node> old = std::exchange(scene, std::move(next)))
        discard(std::move(old));
    scene->enter();
}

void Director::shutDown() {
    next.reset();
    scene.reset();
    discarded.clear();
}

Director& director() {
    return service<Director>();
}

} // namespace quillmora
