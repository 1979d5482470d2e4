#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Every scene: six layers, each as large as the window, drawn in the order declared.
class BaseScene : public Node {
public:
    BaseScene();

    template <class T>
    T& addToBgLayer(std::unique_ptr<T> node, int z = 0) {
        return bgLayer.addChild(std::move(node), z);
    }
    template <class T>
    T& addToGameLayer(std::unique_ptr<T> node, int z = 0) {
        return gLayer.addChild(std::move(node), z);
    }
    template <class T>
    T& addToRoleLayer(std::unique_ptr<T> node, int z = 0) {
        return roleLayer.addChild(std::move(node), z);
    }
    template <class T>
    T& addToUILayer(std::unique_ptr<T> node, int z = 0) {
        return uiLayer.addChild(std::move(node), z);
    }
    template <class T>
    T& addToDialogLayer(std::unique_ptr<T> node, int z = 0) {
        return pLayer.addChild(std::move(node), z);
    }
    template <class T>
    T& addToEffectLayer(std::unique_ptr<T> node, int z = 0) {
        return eLayer.addChild(std::move(node), z);
    }

    /// Looped, from the beginning.
    static void playMusic(const std::string& file);
    void shakeScreen();

    /// For the tutorial: the first name is a layout file without its suffix, the rest a path of
    /// children below the node that the scene built from it. Null when there is no such node.
    virtual Node* GetChildByScene(std::span<const std::string> /*names*/) { return nullptr; }

    Node& bgLayer;
    /// The board, and the main layout of other scenes.
    Node& gLayer;
    /// Heroes, monsters and what flies to them.
    Node& roleLayer;
    Node& uiLayer;
    /// Dialogs and their dimmers.
    Node& pLayer;
    /// Tips, flying icons and the tutorial.
    Node& eLayer;

private:
    Node& addLayer(std::string layerName);

    ActionHandle shake;
};

} // namespace quillmora
