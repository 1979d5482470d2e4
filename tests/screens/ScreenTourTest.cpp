/*
 * Walks through the game's scenes and dialogs as a new player and as a veteran, at two window
 * widths. The fixture prepares the save first, then visit() opens a place and look() lets it run,
 * checks its node tree and keeps a picture. The check walks the visible nodes for cramped labels
 * and for buttons outside the window. Failures carry the name of the place and the path of the
 * node.
 */
#include "game/data/Goal.h"
#include "game/data/RoleData.h"
#include "game/data/TollgateData.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "platform/render/Label.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "sdk/DPayCenter.h"
#include "support/GameTest.h"
#include "support/Hints.h"

namespace quillmora {
namespace {

struct Tour {
    // Width of the window in units, also part of each picture's name.
    int width = 0;
    /// A new player with every build flag off, or a veteran with six-digit totals and every flag on.
    bool isVeteran = false;

    // Gives, for example, "640_veteran", which keeps the pictures of the tours apart.
    std::string name() const { return fmt::format("{}_{}", width, isVeteran ? "veteran" : "new"); }
};

// googletest finds this through the namespace of Tour and prints the name in place of raw bytes.
void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.name();
}

/// Shows every scene and dialog, checks it, and writes its picture to build/<preset>/screens/.
class ScreenTourTest : public GameTest, public testing::WithParamInterface<Tour> {
protected:
    // GetParam() is static, so it may be called here, before the parameter base is constructed.
    ScreenTourTest() : GameTest({.width = static_cast<double>(GetParam().width)}) {
        BuildFlags& flags = dPayCenter();
        flags.isIosPrice = flags.isOpenUmeng = flags.isFriends = flags.isSign = GetParam().isVeteran;
        // Must come before the first scene is entered, since the screens show what is saved.
        if (GetParam().isVeteran)
            becomeVeteran();
        global().lastPoint = global().selChapterId = level();
    }

    // The veteran has passed every level from 1001 to 1095 and stands at 1096; the new player
    // stands at the first.
    static int level() { return GetParam().isVeteran ? 1096 : 1001; }

    // type_identity_t keeps the last argument out of deduction, so Param comes from the place
    // alone and callers can pass a bare braced list.
    template <class Param>
    void visit(const char* name, SceneName<Param> place, std::type_identity_t<Param> param = {}) {
        enter(place, std::move(param));
        look(name, 5);
        // Asked after the five seconds, to catch a scene that has moved on to another by itself.
        EXPECT_TRUE(isOn(place)) << name << " gave way to " << sceneManager().currentSceneName();
    }

    // As for scenes, but the dialog opens over whatever scene is running and is closed again, so
    // the next visit starts without it.
    template <class Param>
    void visit(const char* name, DialogName<Param> which, std::type_identity_t<Param> param = {}) {
        open(which, std::move(param));
        look(name, 2);
        EXPECT_TRUE(isOpen(which)) << name;
        dialogManager().close(which.path);
    }

    void look(const char* name, double seconds) {
        // Adds the name of the place to each failure reported from here on, including those deep
        // in check().
        SCOPED_TRACE(name);
        run(seconds);
        // The top dialog is checked when there is one, otherwise the whole running scene. The path
        // starts empty and grows on the way down.
        check(dialogManager().topDialog() ? dialog() : *director().runningScene(), "");
        keepPicture(fmt::format("{}_{}", name, GetParam().name()));
    }

private:
    // Writes straight into the save. Large totals and a name in mixed scripts put the labels under
    // strain. The fifteen heroes run from row 1020, level 20, to row 1286, level 6.
    static void becomeVeteran() {
        for (const auto& total : {Config::DIAMOND, Config::YELLOW, Config::BLUE})
            save(total, 888'888);
        for (const auto& count : {Config::KEY, Config::Relive})
            save(count, 88);
        // Bound by reference, so the assignment changes the stored counts in place.
        for (auto& [goods, count] : saved(Config::Storage))
            count = 188;
        save(Config::POWER, 88);
        save(Config::LIMITPOWER, 100);
        save(Config::POWERTIME, wallClock());
        save(Config::playName, "星空の Quillkeeper");
        save(Config::name, "100001");
        save(Config::POINT, level());
        // The stars go round as 3, 1, 2, from level 1001 on. The total is raised by the same
        // amount each time, so it agrees with the levels: 190 for 95 of them.
        for (int passed = 1001; passed < level(); ++passed) {
            sharedManager().saveData(passed, {.star = 1 + passed % 3, .isOpen = true});
            saved(Config::Star).count += 1 + passed % 3;
        }
        // Hero n has the twenty rows from 1001 + 20n; they get levels 20, 19 and so on.
        for (int hero = 0; hero < 15; ++hero)
            roleDataManager().addRole(1020 + 19 * hero);
    }

    /// With `scrolls`, the node lies in something that the player or the screen moves into view.
    static void check(const Node& node, const std::string& above, bool scrolls = false) {
        // Returns before the children, so a hidden or fully transparent node hides its whole
        // branch from the check.
        if (!node.isVisible() || node.getOpacity() == 0)
            return;
        const std::string path = above + "/" + node.getName();
        // The label test applies even inside scrolling parts, because scrolling does not give a
        // text more room.
        if (const auto* label = dynamic_cast<const Label*>(&node); label && label->isCramped())
            ADD_FAILURE() << path << " has no room for \"" << label->getString() << '"';
        // A button outside the window cannot be pressed, unless something can bring it into view.
        if (dynamic_cast<const Button*>(&node) && !scrolls && !isInWindow(node.worldBounds()))
            ADD_FAILURE() << path << " is outside the window";
        // A touch listener on a node other than a button is taken as a sign that its content can
        // be dragged. Buttons are left out, or anything placed inside them would be excused.
        const bool isDragged = node.hasTouchListener() && !dynamic_cast<const Button*>(&node);
        const bool isSparePageOfChests = node.getName() == "layer2";
        // Set after the node's own check, so it excuses the descendants and not the node itself.
        // Once true, it stays true all the way down.
        scrolls = scrolls || isDragged || isSparePageOfChests;
        for (const Node* child : node.getChildren())
            check(*child, path, scrolls);
    }
};

TEST_P(ScreenTourTest, TheOpening) {
    visit("load", Scene::Load);
    enter(Scene::Drama);
    // Each page takes three taps, with the picture taken between the second and the third.
    for (const char* page : {"story1", "story2", "story3"}) {
        tap(Vector2D{1, 1});
        tap(Vector2D{1, 1});
        look(page, 3);
        tap(Vector2D{1, 1});
    }
    visit("login", Scene::Login);
    visit("test", Scene::Test);
}

TEST_P(ScreenTourTest, TheMapAndItsDialogs) {
    visit("map", Scene::City);
    visit("team", Dialog::Embattle, {.Id = level()});
    // The level follows the tour, and so does isMet, so the pictures show the gate both closed to
    // the new player and met by the veteran.
    visit("hero_gate", Dialog::tollgate,
          {.point = level(), .isMet = GetParam().isVeteran, .num = 3, .lv = 12});
    visit("star_gate", Dialog::tollgatestar, {.point = level(), .isMet = GetParam().isVeteran, .num = 180});
    visit("unfinished", Dialog::showPoint);
    visit("star_exchange", Dialog::star);
    visit("sign", Dialog::sign);
    visit("sign_all", Dialog::signs);
    visit("video", Dialog::brisolt);
    visit("gift_first", Dialog::fristGift);
    visit("gift_star", Dialog::fristGiftStar);
    visit("gift_tool", Dialog::fristGiftTool);
    visit("gift_top", Dialog::fristGiftTop);
}

TEST_P(ScreenTourTest, TheStoresAndSettings) {
    // The dialogs below need a scene beneath them; the map itself is pictured in another test.
    enter(Scene::City);
    visit("shop_diamonds", Dialog::shop, {.num = ShopTab::diamonds});
    visit("shop_tools", Dialog::shop, {.num = ShopTab::tools});
    visit("stamina", Dialog::power);
    visit("bag", Dialog::playPack);
    visit("settings_account", Dialog::Setting);
    visit("settings_contact", Dialog::Settings);
    visit("friends", Dialog::friends);
    visit("friend_add", Dialog::friendadd);
    visit("confirm", Dialog::messageBox);
    visit("exit", Dialog::GameExit);
    // This dialog gets its text from the caller, so a sentence is supplied.
    visit("alert", Dialog::alert, {.text = "The quill is safe again."});
}

TEST_P(ScreenTourTest, ABattleAndItsResults) {
    enter(Scene::Battle, {.levelId = level()});
    // The two looks add up, so the second picture shows the battle seven seconds in.
    look("battle_intro", 1);
    look("battle", 6);
    // Built from the level's real goals and shared by the two dialogs that show how the battle
    // stands.
    const BattleDialogParam standing{.data = goalsOf(tollgateData().at(level())), .id = level()};
    visit("pause", Dialog::giveUp, standing);
    visit("out_of_moves", Dialog::outOfMoves, standing);
    visit("buy_tool", Dialog::buyToolItem, {.index = Config::TOOL_BOMB});
    // Four kinds of goods with counts up to four digits for the veteran, and an empty list for the
    // new player, so both extremes are pictured.
    const Loot loot = GetParam().isVeteran ? Loot{{6, 12}, {7, 2}, {114, 1880}, {117, 188}} : Loot{};
    visit(
        "win", Scene::CollectedWin,
        {.levelId = level(), .scoreVar = 188'880, .getGoods = loot, .starNum = GetParam().isVeteran ? 3 : 1});
    visit("failure", Scene::CollectedFailure, {.id = level()});
}

TEST_P(ScreenTourTest, HeroesAndChests) {
    visit("heroes", Scene::Pet);
    visit("hero_buy", Dialog::buyPet, {.id = 1041});
    // The new player gets a hero here, because the lookup below is dereferenced without a test and
    // has to find one.
    if (!GetParam().isVeteran)
        roleDataManager().addRole(1001);
    // The id is copied once and used for the growth, level, info and gained dialogs.
    const HeroParam hero{.id = roleDataManager().getEmbattled(GetParam().isVeteran ? 2 : 1)->id};
    visit("hero_growth", Dialog::drowth, hero);
    visit("hero_level", Dialog::buyLevel, hero);
    visit("hero_info", Dialog::petInfo, hero);
    visit("chests", Scene::Key);
    visit("hero_gained", Dialog::showPet, {.id = hero.id});
    visit("prize", Dialog::itemInfo);
}

// Two widths by two players make four tours, so the five tests above run twenty times.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenTourTest,
                         testing::Values(Tour{640, false}, Tour{640, true}, Tour{852, false},
                                         Tour{852, true}));

} // namespace
} // namespace quillmora
