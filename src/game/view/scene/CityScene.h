#pragma once

#include "game/view/base/BaseScene.h"

namespace quillmora {

class MapScroller;

/// The world map, where the player chooses a level and to which every other scene returns.
class CityScene final : public BaseScene {
public:
    /// Any first name but a menu's gives the marker over the first level's button.
    Node* GetChildByScene(std::span<const std::string> names) override;
    /// Shows or hides the finger over the current level, if there is one.
    void showFinger(bool isShown);

private:
    void onEnter() override;
    void openClouds();
    void warnOfLowStamina();
    void layOutMap();
    void setUpButton(Node& button, int levelId);

    /// The highest open level.
    int curPoint = 0;
    Weak<MapScroller> scroll;
    Weak<Node> menus;
    Weak<Node> fingerSprite;
};

} // namespace quillmora
