#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Runs one scene at a time. A scene is any node without a parent.
class Director {
public:
    /// The switch comes at the end of the step, or halfway through a fade through black.
    void replaceScene(std::unique_ptr<Node> scene, double fadeSeconds = 0);

    Node* runningScene() const { return scene.get(); }
    /// Touches are not taken from when a new scene is asked for until it stands in full light.
    bool isChangingScene() const { return next || fadeLength > 0; }
    /// How much black the fade lays over the scene, from 0 to 1.
    double darkness() const;

    /// Ends a node that has left the tree, and frees it when the step is over.
    void discard(std::unique_ptr<Node> node);

    void step();
    /// Frees every node without telling it: the game is over and nothing may start.
    void shutDown();

private:
    void switchScene();

    std::unique_ptr<Node> scene;
    std::unique_ptr<Node> next;
    std::vector<std::unique_ptr<Node>> discarded;
    double fadeLength = 0;
    double fadeElapsed = 0;
};

Director& director();

} // namespace quillmora
