#pragma once

#include "game/data/GoodsData.h"
#include "platform/scene/Node.h"

namespace quillmora {

class Armature;

/// The picture of some goods, or its animation where it has one.
class Goods final : public Node {
public:
    explicit Goods(GoodsRow goods);

    const GoodsRow& getData() const { return data; }
    /// Shows other goods, unlit. Goods with the same picture change nothing.
    void reset(const GoodsRow& goods);

    void light();
    void unLight();
    bool isLit() const { return lightState; }
    /// Of the picture alone, which other goods bring in anew at full opacity.
    void setOpacity(int value);
    /// The sprite, or the animation.
    const Node& picture() const { return *spr; }

    bool isAnimated() const { return animation != nullptr; }
    // Each plays only where the goods has that movement.
    void idle();
    void click();
    void fly();
    void attack();

private:
    void build();
    void showLit(bool isLit);
    void play(const std::string& mark, std::string_view movement);

    GoodsRow data;
    bool lightState = false;
    Node* spr = nullptr;
    /// `spr` again, when it is one.
    Armature* animation = nullptr;
};

/// Plays the sound that a goods row names, if it names one.
void playGoodsSound(const std::string& name);

} // namespace quillmora
