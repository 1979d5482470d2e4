/*
 * Walks the battle's fixed sounds, the team's heroes and the whole goods table, and hands each
 * resource to its cache before play begins. The hero table must already be filled and the
 * background layer must exist. Sounds and armatures go to their stores, while pictures are held by
 * a hidden node in the scene.
 */
#include "game/view/battle/flow/Preload.h"

#include "game/audio/Audio.h"
#include "game/const/Picture.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/data/GoodsData.h"
#include "game/view/base/BaseScene.h"
#include "game/view/battle/flow/Battlefield.h"
#include "game/view/comm/Role.h"
#include "platform/animation/ArmatureStore.h"
#include "platform/animation/Particles.h"
#include "platform/render/Sprite.h"

namespace quillmora {
namespace {

// Rows may leave a name empty, which means there is nothing to load.
void loadSound(const std::string& name) {
    if (!name.empty())
        audio().preloadSound(Sound::lookup(name));
}

// The name serves as both folder and file: "effect_001" gives the folder, then
// effect_001/effect_001 and the suffix.
void loadArmature(std::string_view folder, const std::string& name) {
    if (!name.empty())
        armatureStore().preload(fmt::format("{0}{1}/{1}{2}", folder, name, CSB));
}

void loadFlowSounds() {
    using namespace Sound;
    for (const TextKey sound : {SOUND_BATTLE_ACTION, SOUND_BATTLE_CHOSE, SOUND_BATTLE_CANCEL,
                                SOUND_BATTLE_COLLECT, SOUND_BATTLE_UNDERATTACK, SOUND_BATTLE_IMMUNITY,
                                SOUND_BATTLE_BOSS_SKILL, SOUND_BOMB, SOUND_FLY, SOUND_STARLEVEL, SOUND_WIN})
        audio().preloadSound(sound);
    // Numbers run from 1, so COMBO with 4 loads SOUND_BATTLE_COMBO1 to COMBO4. These are the names
    // that LinePreview builds from its four combo lengths; a fifth length there needs a 5 here.
    for (const auto& [series, count] : {std::pair{"CONNECTING", 15}, {"COMBO", 4}, {"CLICK_ADDTION", 3}})
        for (int number = 1; number <= count; ++number)
            loadSound(fmt::format("SOUND_BATTLE_{}{}", series, number));
}

} // namespace

void preloadBattle(const Battlefield& field) {
    loadFlowSounds();
    for (const auto& [colour, hero] : field.pets) {
        loadSound(hero->data.attackSound);
        loadSound(hero->data.skillSound);
    }

    for (const GoodsRow& goods : goodsData()) {
        for (const std::string& sound : {goods.sound, goods.click_sound, goods.fly_sound})
            loadSound(sound);
        loadArmature(Prefix::PRES_EFFECT, goods.triggerEffect);
        loadArmature("role/role_element/", goods.idle);
    }
    for (const TextKey effect : {Prefix::PREOPE_WIN_NAME, Prefix::PREOPE_DROP_NAME, Prefix::PREOPE_ROLE_NAME,
                                 Prefix::PREOPE_STAR_NAME})
        loadArmature(Prefix::PRES_EFFECT, effect);
    for (const char* effect : {"effect_001", "effect_012", "effect_015"})
        loadArmature(Prefix::PRES_EFFECT, effect);

    // A picture file stays loaded only while something holds it.
    Node& keeper = field.scene.bgLayer.add<Node>().setVisible(false);
    keeper.add<Sprite>(Picture::RES_PARTICLE_STAR_PNG);
    // Stopped, the particles hold their file without being at work behind the battle.
    keeper.add<Particles>(Picture::PARTICLE_XINGXING).stop();
}

} // namespace quillmora
