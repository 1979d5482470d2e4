/*
 * Shows a goods row as an animation if it names an idle or click movement, and as a plain sprite
 * otherwise. Movements act on the animation alone and lighting on the sprite alone, so callers may
 * ask for either without checking which one is there.
 */
#include "game/view/battle/element/Goods.h"

#include "game/audio/Audio.h"
#include "game/const/Sound.h"
#include "platform/animation/Armature.h"
#include "platform/render/Sprite.h"

namespace quillmora {

Goods::Goods(GoodsRow goods) : data(std::move(goods)) {
    build();
}

void Goods::reset(const GoodsRow& goods) {
    // On an equal picture the old row stays in data too, not just on screen.
    if (goods.picture == data.picture)
        return;
    spr->removeFromParent();
    data = goods;
    // The new picture starts unlit; a stale true would make the next light do nothing.
    lightState = false;
    build();
}

void Goods::build() {
    const std::string& name = data.idle.empty() ? data.click : data.idle;
    if (name.empty()) {
        animation = nullptr;
        spr = &add<Sprite>(data.frame());
        return;
    }
    spr = animation = &add<Armature>(fmt::format("role/role_element/{0}/{0}", name));
    animation->onFrameEvent([this](const std::string& event) {
        // The end of a movement leads back to idle, which plays nothing if the row has no idle.
        if (event == "end")
            idle();
    });
    idle();
}

void Goods::light() {
    showLit(!animation && !data.pictureLight.empty());
}

void Goods::unLight() {
    showLit(false);
}

void Goods::showLit(bool isLit) {
    if (isLit == lightState)
        return;
    lightState = isLit;
    // The cast holds because an animation never gets here: light asks for false then, which equals
    // its lightState.
    static_cast<Sprite*>(spr)->displayFrame(isLit ? data.litFrame() : data.frame());
}

void Goods::setOpacity(int value) {
    spr->setOpacity(value);
}

void Goods::idle() {
    play(data.idle, "idle");
}

void Goods::click() {
    play(data.click, "click");
    playGoodsSound(data.click_sound);
}

void Goods::fly() {
    play(data.fly, "fly");
    playGoodsSound(data.fly_sound);
}

void Goods::attack() {
    play(data.attack, "attack");
}

void Goods::play(const std::string& mark, std::string_view movement) {
    if (animation && !mark.empty())
        animation->play(movement);
}

void playGoodsSound(const std::string& name) {
    if (!name.empty())
        audio().playSound(Sound::lookup(name));
}

} // namespace quillmora
