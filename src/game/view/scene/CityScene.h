#pragma once

#include "game/view/base/BaseScene.h"

namespace quillmora {

/// The world map, where the player chooses a level and to which every other scene returns.
class CityScene final : public BaseScene {
public:
    Node* GetChildByScene(std::span<const std::string> names) override;

private:
    void onEnter() override;
};

} // namespace quillmora
