/*
 * Drives the key room from entering it with a chosen level and number of keys, through taps on
 * chests and panel buttons, to the prizes, the counters and the save. Helpers look the nodes up
 * again at each call, because pages and scenes are replaced during a test. Many tests end with a
 * restart before they read the save, so that they see what was stored and not what the running
 * game remembers. Level and keys are saved before the room is entered; some tests then change the
 * level inside the room to steer the next draw.
 */
#include "game/audio/Audio.h"
#include "game/const/Sound.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/view/key/ChestPage.h"
#include "game/view/key/ChestPrize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

class KeySceneTest : public GameTest {
protected:
    void enterWith(int point, int keys) {
        save(Config::POINT, point);
        save(Config::KEY, keys);
        enter(Scene::Key);
    }

    // Two page layers exist side by side under their own names, so chest 1 of page 2 is the node
    // "layer2/chest_1" and not a later state of chest 1 of page 1.
    static Chest& chest(int tag, int page = 1) {
        return scene().gLayer.child<Chest>(fmt::format("layer{}/chest_{}", page, tag));
    }
    static Node& returnButton() { return scene().pLayer.child("ReturnButton/Button_1"); }
    static Node& panel(const std::string& part) { return scene().pLayer.child("KeyPanel/" + part); }
    int opened() { return speaker().timesPlayed(Sound::SOUND_OPENXZ); }

    /// Lets time pass, and accepts each prize that is announced.
    int collectFor(int seconds) {
        // A closed dialog costs two seconds more than its turn of the loop, so collectFor(2) with
        // one prize lasts at least four seconds. The argument is the number of looks for a dialog,
        // not the exact time that passes.
        int dialogs = 0;
        for (int second = 0; second < seconds; ++second) {
            run(1);
            if (!dialogManager().topDialog())
                continue;
            // A prize dialog does not take its button at once, as the first-key test shows, so the
            // press has to wait.
            run(2);
            press(isOpen(Dialog::showPet) ? "bg/Button_1" : "imgBg/closeButton");
            ++dialogs;
        }
        return dialogs;
    }

    // Reads the labels and not the save, which lets a test catch the moment when the two differ.
    // The last label holds power and limit as one text, such as "5/30".
    static std::string shownTotals() {
        const auto shown = [](const char* path) { return scene().uiLayer.child<Text>(path).getString(); };
        return fmt::format("{} {} {} {}", shown("RuneCounters/Text_1"), shown("RuneCounters/Text_2"),
                           shown("DiamondCounter/Panel_5/Text_1"), shown("PowerBar/Panel_1/Text_1"));
    }

    static void expectCountersToShowTheSave() {
        EXPECT_EQ(shownTotals(),
                  fmt::format("{} {} {} {}/{}", saved(Config::YELLOW), saved(Config::BLUE),
                              saved(Config::DIAMOND), saved(Config::POWER), saved(Config::LIMITPOWER)));
    }
};

/// Where each picture that crosses the effect layer set off and where it was last seen.
class Flights {
public:
    // Called after every step, it keeps the first position for good and overwrites the second one.
    // Pictures are told apart by name alone, so two sprites with the same picture would share one
    // entry.
    void look(const Node& layer) {
        for (const Node* node : layer.getChildren())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
                auto [path, isNew] = seen.try_emplace(sprite->getPictureName());
                if (isNew)
                    path->second.first = sprite->getPosition();
                path->second.second = sprite->getPosition();
            }
    }
    // Throws if the picture was not seen, so ask saw() first where a missing flight should fail as
    // a plain expectation.
    std::pair<Vector2D, Vector2D> of(const std::string& picture) const { return seen.at(picture); }
    bool saw(const std::string& picture) const { return seen.contains(picture); }

private:
    std::map<std::string, std::pair<Vector2D, Vector2D>> seen;
};

TEST_F(KeySceneTest, TheRoomStandsAndFliesWhereItsNumbersPoint) {
    for (const double width : {640.0, 852.0}) {
        SCOPED_TRACE(width);
        restart({.width = width});
        enterBlankScene();
        // The map's music is already playing before the room is entered, so an unchanged number of
        // starts shows that the room neither replaces nor restarts it.
        audio().keepMusic(Sound::MUSIC_MAP_BGM);
        const int starts = speaker().musicStarts();
        enterWith(1007, 1);
        EXPECT_EQ(speaker().music(), Sound::MUSIC_MAP_BGM.text()) << "the room plays no music of its own";
        EXPECT_EQ(speaker().musicStarts(), starts);
        // The room is laid out for a width of 852 and shifted by half the difference: 0 at 852,
        // -106 at 640.
        const double x = (width - 852) / 2;
        for (int tag = 1; tag <= 9; ++tag) {
            // Integer division gives three chests to a row. Tag 5 has row 7 / 3 = 2 and column 5 -
            // 3 = 2, so it stands at (445, 510) on the wide stage and at (339, 510) on the narrow
            // one.
            const int row = (tag + 2) / 3;
            const int column = tag - 3 * (row - 1);
            EXPECT_EQ(chest(tag).getPosition(),
                      (Vector2D{(column - 1) * 180 + 265 + x, (row - 1) * 210 + 300.0}));
        }
        const Vector2D panelAt{width / 2, 1136.0 / 2 + 400};
        EXPECT_EQ(scene().pLayer.child("KeyPanel").worldPosition(), panelAt);
        const auto iconAt = [](const std::string& path) {
            return scene().uiLayer.child(path).worldPosition();
        };
        EXPECT_EQ(iconAt("RuneCounters/Image_1"), (Vector2D{width / 2 - 25, 1136 - 25}));
        EXPECT_EQ(iconAt("RuneCounters/Image_2"), (Vector2D{width / 2 - 25, 1136 - 55}));
        EXPECT_EQ(iconAt("DiamondCounter/Panel_5/Image_2"), (Vector2D{width - 196, 1136 - 47}));

        // The key sets off as the touch ends.
        Flights flights;
        // The touch is sent by hand and the layer is looked at before the first step, since the
        // key's starting point would be lost once it has moved.
        const Vector2D chestAt = chest(5).worldBounds().center();
        touch(TouchPhase::began, chestAt);
        touch(TouchPhase::ended, chestAt);
        flights.look(scene().eLayer);
        for (int frame = 0; frame < 5 * 60 && !isOpen(Dialog::showPet); ++frame) {
            step();
            flights.look(scene().eLayer);
        }
        const auto [keyFrom, keyTo] = flights.of("battle/map_element_007.png");
        EXPECT_LT((keyFrom - (panelAt + Vector2D{-74, -38})).getLength(), 0.5);
        // Its last frame falls short of the end, on the way there.
        const Vector2D way = chest(5).child("Button_1").worldPosition() - Vector2D{30, 0} - keyFrom;
        const Vector2D gone = keyTo - keyFrom;
        // The cross product divided by the length of the way is the distance from the straight
        // line, and the dot product divided by the squared length is the share of the way covered.
        // For a way of (100, 0) and a last sight at (90, 0.5), these are 0.5 and 0.9, and both
        // checks pass.
        EXPECT_LT(std::abs(way.crossProd(gone)) / way.getLength(), 1);
        EXPECT_GT(way.dotProd(gone) / way.getLengthSQ(), 0.8);
    }
}

TEST_F(KeySceneTest, APrizeFliesToThePointOfItsTotal) {
    enterWith(1007, 0);
    const double width = stageWidth();
    // The first six ends are the counter icons' points from the test above: on a stage 852 wide,
    // goods 114 land at (401, 1111) and goods 120 at (656, 1089).
    const struct {
        int goods;
        Vector2D end;
    } landings[] = {{114, {width / 2 - 25, 1136 - 25}},
                    {116, {width / 2 - 25, 1136 - 25}},
                    {118, {width / 2 - 25, 1136 - 55}},
                    {119, {width / 2 - 25, 1136 - 55}},
                    {120, {width - 196, 1136 - 47}},
                    {121, {width - 196, 1136 - 47}},
                    {122, {42, 1136 - 32}},
                    {123, {40, 1136 - 35}},
                    {124, {0, 0}}};
    const FlyToModel prizes(scene());
    for (const auto& [goods, end] : landings) {
        SCOPED_TRACE(goods);
        // A slow flight, so that its last frame lands close to its end.
        flyPrize(prizes, {.type = goods, .num = 1},
                 {.from = {width / 2, 500}, .riseTime = 0.1, .moveTime = 10});
        // A fresh record for each prize, or goods that share a picture would keep the path of the
        // one before.
        Flights flights;
        // 660 steps outlast the 10.1 seconds of rise and flight, so the last sight is the end of
        // the flight and not a point on the way.
        for (int frame = 0; frame < 11 * 60; ++frame) {
            step();
            flights.look(scene().eLayer);
        }
        const std::string picture = goodsData().at(goods).frame();
        ASSERT_TRUE(flights.saw(picture));
        EXPECT_LT((flights.of(picture).second - end).getLength(), 3);
    }
}

TEST_F(KeySceneTest, TheItemDialogsGoodsLeaveTheChestAndSettleAtTwiceTheirSize) {
    enterWith(1007, 0);
    const Vector2D chestAt{200, 400};
    dialogManager().open(Dialog::itemInfo, {.goods = Config::DIANMOND_ID3, .starPoint = chestAt});
    const Node& place = dialog().child("nodeItem");
    ASSERT_EQ(place.getChildren().size(), 1);
    const auto& item = dynamic_cast<const Sprite&>(*place.getChildren().front());
    EXPECT_EQ(item.getPictureName(), goodsData().at(Config::DIANMOND_ID3).frame());
    // The goods first grow over the chest, from nothing to their own size in about half a second,
    // and then travel to their place while doubling. The second check of the same point proves
    // that growth and travel do not overlap.
    EXPECT_LT((item.worldPosition() - chestAt).getLength(), 1e-6);
    EXPECT_EQ(item.getScale(), 0);
    run(0.5);
    EXPECT_NEAR(item.getScale(), 1, 0.05);
    EXPECT_LT((item.worldPosition() - chestAt).getLength(), 1e-6);
    run(0.85);
    EXPECT_EQ(item.getScale(), 2);
    // This position is relative to nodeItem, so zero means that the goods have reached their place
    // in the dialog.
    EXPECT_LT(item.getPosition().getLength(), 1e-6);
}

TEST_F(KeySceneTest, TheFirstKeyGivesTheRedHeroAndThenTheWayBack) {
    enterWith(1002, 1);
    EXPECT_EQ(tips(), std::vector<std::string>{"A key to open the chest, 6 off by opening .."});
    EXPECT_FALSE(returnButton().isShowing());
    const auto& openAll = dynamic_cast<const Control&>(panel("Button_2"));
    EXPECT_TRUE(openAll.isBright()) << "tinted, not greyed";
    EXPECT_EQ(openAll.getColor(), (Rgba{117, 117, 117}));
    // The button looks disabled but still counts as bright, so a real tap is needed to show that
    // it opens nothing.
    tap(panel("Button_2"));
    EXPECT_EQ(opened(), 0);

    tap(chest(5));
    ASSERT_TRUE(runUntil([] { return isOpen(Dialog::showPet); }, 1));
    press("bg/Button_1");
    EXPECT_TRUE(isOpen(Dialog::showPet)) << "the card is not there yet";
    EXPECT_EQ(collectFor(2), 1);
    EXPECT_FALSE(panel("Button_1").isShowing());

    const std::vector<std::string> path{"node_returnBtn_base", "Button_1"};
    // The way back is looked up by a path of names from the scene and not by the helper; the path
    // must exist, as its result is dereferenced unchecked.
    tap(*scene().GetChildByScene(path));
    EXPECT_TRUE(runUntil([] { return isOn(Scene::City); }, 5));
    restart();
    EXPECT_TRUE(roleDataManager().hasCacheRoleDataByID(1061));
    EXPECT_EQ(saved(Config::KEY), 0);
}

TEST_F(KeySceneTest, AKeyLeftUnspentWhileTheMapHasNoWayHereLeadsBackHereAtStart) {
    save(Config::Events, {{"city", 2}});
    const struct {
        int point;
        int keys;
        bool leadsHere;
    } cases[] = {{1002, 0, false}, {1001, 1, false}, {1007, 1, false}, {1006, 2, true}, {1002, 1, true}};
    // The order matters at the end: the last case must lead into the key room, because the taps
    // below continue there with its level 1002 and its single key.
    for (const auto& [point, keys, leadsHere] : cases) {
        SCOPED_TRACE(fmt::format("{} with {} keys", point, keys));
        save(Config::POINT, point);
        save(Config::KEY, keys);
        restart();
        EXPECT_EQ(isOn(Scene::Key), leadsHere);
    }

    tap(chest(1));
    EXPECT_EQ(collectFor(4), 1);
    EXPECT_TRUE(roleDataManager().hasCacheRoleDataByID(1061));
    tap(returnButton());
    ASSERT_TRUE(runUntil([] { return isOn(Scene::City); }, 5));
    EXPECT_EQ(scene().findChild("clouds"), nullptr) << "the first entry of a run builds the map at once";
}

TEST_F(KeySceneTest, WithNothingToDrawTheKeyIsKeptAndTheRoomCanBeLeft) {
    // 1061 is the hero that a key gives at level 1002, so owning it beforehand leaves the draw
    // with nothing.
    roleDataManager().addRole(1061);
    enterWith(1002, 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Three seconds let earlier tips fade, so that the list holds the new one alone. The
        // second round shows that a failed draw leaves the chest ready to be tried again.
        run(3);
        tap(chest(1));
        run(0.5);
        EXPECT_EQ(tips(), std::vector<std::string>{"List is Empty"});
    }
    EXPECT_TRUE(returnButton().isShowing());
    EXPECT_EQ(opened(), 0);
    restart();
    EXPECT_EQ(saved(Config::KEY), 2);
}

TEST_F(KeySceneTest, AOneKeyOpenStopsWhenNothingIsLeftAndGivesNoKey) {
    enterWith(1007, 1);
    // The group of this level holds one hero and nothing else.
    save(Config::POINT, 1004);
    // The first chest takes the group's only hero and the next finds the list empty, which ends
    // the run after one opening. The key in hand stays, as this button does not spend it.
    tap(panel("Button_2"));
    EXPECT_EQ(collectFor(1), 1);
    EXPECT_EQ(tips(), std::vector<std::string>{"List is Empty"});
    EXPECT_EQ(opened(), 1);
    EXPECT_EQ(saved(Config::KEY), 1);
    EXPECT_TRUE(returnButton().isShowing());
}

TEST_F(KeySceneTest, KeysCostExactlyTheirPriceAndAreSoldOnlyToEmptyHands) {
    // One diamond below the price of 100: the shop opens and nothing is taken.
    save(Config::DIAMOND, 99);
    enterWith(1007, 0);
    tap(chest(1));
    EXPECT_EQ(tips(), std::vector<std::string>{"Key is not Enough!"});
    run(0.5);
    tap(panel("Button_1"));
    EXPECT_TRUE(isOpen(Dialog::shop));
    EXPECT_EQ(saved(Config::DIAMOND), 99);

    // With 200 diamonds a second purchase could be paid for, yet the second tap buys nothing
    // because three keys are already in hand: 200 - 100 = 100 diamonds and 3 keys remain. With 100
    // diamonds the price is met exactly.
    for (const int diamonds : {100, 200}) {
        save(Config::DIAMOND, diamonds);
        enterWith(1007, 0);
        tap(panel("Button_1"));
        tap(panel("Button_1"));
        expectCountersToShowTheSave();
        EXPECT_FALSE(returnButton().isShowing());
        restart();
        EXPECT_EQ(saved(Config::DIAMOND), diamonds - 100);
        EXPECT_EQ(saved(Config::KEY), 3);
    }
}

TEST_F(KeySceneTest, EachChestTakesOneKeyAndAFinishedPageMakesWayForAFreshOne) {
    enterWith(1007, 20);
    for (const int page : {1, 2}) {
        for (int tag = 1; tag <= 9; ++tag) {
            tap(chest(tag, page));
            // The repeated tap must not cost a key: two pages of nine chests use 18 of the 20 keys
            // and leave 2.
            tap(chest(tag, page));
            collectFor(5);
        }
    }
    EXPECT_EQ(saved(Config::KEY), 2);
    EXPECT_EQ(opened(), 18);
    // After the second page the first layer is back in view with its chests closed, so the two
    // layers take turns and the third page is again named 1.
    EXPECT_EQ(chest(1).getParent()->getPosition(), Vector2D{});
    EXPECT_TRUE(chest(9).isFree() && !chest(9).isOpen());
    expectCountersToShowTheSave();
}

TEST_F(KeySceneTest, OneKeyOpensTheRestOfThePageOnceHoweverOftenItIsPressed) {
    enterWith(1050, 3);
    for (const int tag : {2, 5}) {
        tap(chest(tag));
        collectFor(4);
    }
    // Two chests were opened with keys, so seven remain and the total must be 9. One key of the
    // three is left and is still there after the restart.
    tap(panel("Button_2"));
    tap(panel("Button_2"));
    collectFor(15);
    EXPECT_EQ(opened(), 9);
    EXPECT_EQ(chest(1, 2).getParent()->getPosition(), Vector2D{});
    EXPECT_GT(saved(Config::YELLOW), 0);
    expectCountersToShowTheSave();

    const int yellow = saved(Config::YELLOW);
    restart();
    EXPECT_EQ(saved(Config::YELLOW), yellow);
    EXPECT_EQ(saved(Config::KEY), 1);
}

TEST_F(KeySceneTest, ALargePrizeIsSavedAtOnceAndCountedOnlyWhenItArrives) {
    const auto worth = [] {
        return saved(Config::YELLOW) + saved(Config::BLUE) + saved(Config::DIAMOND) +
               saved(Config::LIMITPOWER);
    };
    int before = 0;
    // A visit may bring a prize that opens no item dialog, so the room is entered afresh up to 100
    // times. Earlier visits may have raised the totals, which is why their sum is taken anew
    // before each tap.
    for (int visit = 0; visit < 100 && !isOpen(Dialog::itemInfo); ++visit) {
        enterWith(1007, 2);
        before = worth();
        tap(chest(1));
        run(0.3);
        // While the first chest shakes.
        tap(chest(2));
        run(0.5);
    }
    ASSERT_TRUE(isOpen(Dialog::itemInfo));
    // One of two keys is gone: the tap on the second chest came too early to spend the other.
    EXPECT_EQ(saved(Config::KEY), 1);
    EXPECT_GT(worth(), before);

    const std::string shown = shownTotals();
    run(3);
    press("imgBg/closeButton");
    // Closing the dialog only sends the prize on its way. The labels still show the old totals
    // although the save has held the new ones since before, and they catch up within the 1.3
    // seconds that follow.
    EXPECT_EQ(shownTotals(), shown);
    run(1.3);
    EXPECT_NE(shownTotals(), shown);
    expectCountersToShowTheSave();
}

TEST_F(KeySceneTest, AKeyInTheAirHasBoughtItsHeroAndKeepsTheNextKeyBack) {
    enterWith(1002, 2);
    tap(chest(1));
    // A second key would find another hero here.
    save(Config::POINT, 1004);
    tap(chest(2));
    // No chest has opened yet, so whatever the restart finds was stored while the key was still
    // flying: the first hero is owned, one key of two is spent, and the second tap has drawn
    // nothing.
    ASSERT_EQ(opened(), 0);
    restartAfterKill();
    EXPECT_EQ(saved(Config::KEY), 1);
    EXPECT_TRUE(roleDataManager().hasCacheRoleDataByID(1061));
    EXPECT_FALSE(roleDataManager().hasCacheRoleDataByID(1181));
}

} // namespace
} // namespace quillmora
