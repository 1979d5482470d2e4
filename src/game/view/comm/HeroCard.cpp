/*
 * Turns a hero's row into picture names and puts them, with the hero's texts, on a dialog's card.
 * showHeroCard builds the live Role and returns it, so that the caller can pass it on to greet.
 * showAttackAndSkill adds to the same "bg" card, for layouts that have the extra texts.
 */
#include "game/view/comm/HeroCard.h"

#include "game/audio/Audio.h"
#include "game/const/Action.h"
#include "game/const/Language.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/data/GoodsData.h"
#include "game/data/SkillData.h"
#include "game/util/LabelStyle.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace quillmora {

std::string typeFrame(int type) {
    return fmt::format("{}{}{}", Prefix::PRECOMM_NNG, type, PNG);
}

std::string typePiece(int type) {
    return fmt::format("{}{}{}", Prefix::PREGET_PET_PATH, type, PNG);
}

std::string typeBackdrop(int type) {
    return fmt::format("{}{}{}", Prefix::PREPET_BG, type, PNG);
}

std::string photoPicture(const std::string& name) {
    return Prefix::PRES_PHOTO + name + PNG;
}

// Takes two lookups: the hero's skill id leads to the skill row, and that row's wigetID leads to
// the goods row whose frame is shown.
std::string skillPiece(const RoleRow& hero) {
    return goodsData().at(skillData().at(hero.skill).wigetID).frame();
}

Role& showHeroCard(Node& dialog, const RoleRow& hero) {
    Sprite& card = dialog.child<Sprite>("bg").displayFrame(typeBackdrop(hero.type));
    card.child<Text>("Text_Name").setString(hero.name);
    card.child<Text>("Text_1").setString(hero.level);
    Color::setLableShadows(card, {"Text_Name", "Text_1"});
    card.child<Sprite>("Sprite_1").displayFrame(typePiece(hero.type));
    card.child<Sprite>("Sprite_2").displayFrame(skillPiece(hero));
    card.child<Sprite>("Sprite_3").displayFrame(typeFrame(hero.type));

    Node& stand = dialog.child("nodePetLoc");
    // This removes the Role of an earlier call, so a reference returned by that call must not be
    // used after this point.
    stand.removeAllChildren();
    Role& role = stand.add<Role>(hero);
    role.setName("role").setScale(1.5);
    // A win movement loops, so the role is sent back to idle after its first full round; loops of
    // other movements are left alone. The handler sits on the role that it captures by reference.
    role.onMovementEvent([&role](MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::loopComplete && movement == Action::PLAY_WIN)
            role.playIdle();
    });
    return role;
}

void showAttackAndSkill(Node& dialog, const RoleRow& hero) {
    Node& card = dialog.child("bg");
    card.child<Text>("Text_2").setString(Language::Game_Attack);
    card.child<Text>("Text_3").setString(Language::Game_Skill);
    card.child<Text>("Text_6").setString(hero.attack);
    Color::setLableShadows(card, {"Text_2", "Text_3", "Text_6"});
}

// Gives playWin no callback: the return to idle comes from the handler that showHeroCard puts on
// the role.
void greet(Role& role) {
    role.playWin();
    audio().playSound(Sound::lookup(role.data.voice));
}

} // namespace quillmora
