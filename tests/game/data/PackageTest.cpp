/*
 * Walks the shipped tables and checks that what a row names exists: files, pictures, sounds and
 * rows of other tables. The expect helpers record a failure without stopping the test, so that one
 * run can list many gaps. SCOPED_TRACE adds the row's id to failures whose own message lacks it.
 */
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/data/LevelMap.h"
#include "game/data/MonsterData.h"
#include "game/data/RewardTables.h"
#include "game/data/RoleData.h"
#include "game/data/ShopTables.h"
#include "game/data/SkillData.h"
#include "game/data/TollgateData.h"
#include "game/data/WidgetTables.h"
#include "game/data/WorldMapTables.h"
#include "platform/render/TextureCache.h"
#include "platform/storage/DataModule.h"
#include "support/Fixture.h"

#include <set>

namespace quillmora {
namespace {

/// Follows the references of the shipped tables that reading them does not already check.
class PackageTest : public EngineTest {
protected:
    PackageTest() {
        // Pictures packed in these sheets can be found by name only once the sheets are loaded, so
        // this comes before the checks.
        for (const std::string sheet : {"ui01", "ui02"})
            textureCache().addSpriteFrames(sheet + ".plist", sheet + PNG);
    }

    static void expectFile(const std::string& name) { EXPECT_TRUE(files().exists(name)) << name; }

    static void expectPicture(const std::string& name) {
        EXPECT_TRUE(textureCache().hasPicture(name)) << name;
    }

    // An empty name is a field that the row leaves out.
    static void expectSound(const std::string& name) {
        // An unknown name looks up as empty text, so a misspelt sound fails while one left out
        // passes.
        EXPECT_TRUE(name.empty() || !Sound::lookup(name).empty()) << name;
    }

    // The folder "role/" and the name "cat" ask for "role/cat/cat" with the CSB ending. An empty
    // name asks for nothing.
    static void expectArmature(std::string_view folder, const std::string& name) {
        if (!name.empty())
            expectFile(fmt::format("{0}{1}/{1}{2}", folder, name, CSB));
    }

    // The order of the conditions matters: cells off the board and cells holding 0 pass before
    // their id is looked up in the goods table, which has to have a row for the rest.
    static void expectOnlyType(const std::vector<int>& layer, int type) {
        for (int index = 0; const int id : layer)
            EXPECT_TRUE(!MapCell::at(index++).isOnBoard() || id == 0 || goodsData().at(id).type == type)
                << id;
    }
};

TEST_F(PackageTest, EveryNamedResourceExists) {
    // These keys are passed over, whether or not their resources exist. The choice below is made
    // by ending, because a picture may be a frame of a sheet rather than a file of its own.
    const std::set<std::string> spare{"NODE_GOALSE_ITEM_CSB", "NODE_FAILURE_CSB", "RES_LEAVES_1001_PNG",
                                      "RES_LOCK_PNG", "RES_LOGO_BG_PNG"};
    for (const char* module : {"game.data.SoundData", "game.data.CsbsData", "game.data.PictureData"}) {
        const DataValue names = packageDataModule(module);
        for (const DataValue& entry : names.entries())
            if (!spare.contains(entry.key()))
                (entry.text().ends_with(PNG) ? expectPicture : expectFile)(entry.text());
    }
}

TEST_F(PackageTest, GoodsHaveTheirLooksAndSoundsAndTheirStagesEnd) {
    for (const GoodsRow& goods : goodsData()) {
        SCOPED_TRACE(goods.id);
        expectPicture(goods.frame());
        expectPicture(goods.litFrame());
        expectArmature(Prefix::PRES_EFFECT, goods.triggerEffect);
        expectArmature("role/role_element/", goods.idle);
        for (const std::string& sound : {goods.sound, goods.click_sound, goods.fly_sound})
            expectSound(sound);

        // Follows `conver` from stage to stage until it is 0. Two changes are the most allowed: a
        // third finds `hits` at 3 and stops the test, which also keeps a row that leads back to
        // itself from looping for ever.
        const GoodsRow* stage = &goods;
        for (int hits = 1; stage->conver != 0; ++hits) {
            stage = &goodsData().at(stage->conver);
            ASSERT_LT(hits, 3);
            EXPECT_EQ(stage->sort, goods.sort);
        }
    }
}

TEST_F(PackageTest, SkillsAndTheirPiecesNameEachOther) {
    for (const SkillRow& skill : skillData()) {
        // Goes from the skill to its piece and back to a skill. The types are compared, not the
        // ids, so the piece may name another skill of the same type.
        const GoodsRow& piece = goodsData().at(skill.wigetID);
        EXPECT_EQ(skillData().at(piece.skill).type, skill.type) << skill.id;
        // A line piece turns into its counterpart through `bombConver`, and turning twice must
        // give the first piece again. The two share a type, but their skills must differ in
        // theirs.
        if (skill.type == SkillType::horizontalLine || skill.type == SkillType::verticalLine) {
            const GoodsRow& turned = goodsData().at(piece.bombConver);
            EXPECT_EQ(turned.bombConver, piece.id);
            EXPECT_EQ(turned.type, piece.type);
            EXPECT_NE(skillData().at(turned.skill).type, skill.type);
        }
    }
}

TEST_F(PackageTest, HeroesGrowInTheirOwnColourWithTheirOwnLooks) {
    for (const RoleRow& role : roleData()) {
        SCOPED_TRACE(role.id);
        // The role repeats its group's type, place and first photo, so a change in one table needs
        // the same change in the other.
        const GropPhotoRow& group = gropPhotoData().at(role.grop);
        EXPECT_EQ(std::tie(role.type, role.sort, role.photo),
                  std::tie(group.type, group.pos, group.initPhoto));
        EXPECT_EQ(goodsData().at(skillData().at(role.skill).wigetID).type, role.type);
        // A role at the top level has no next row to follow. Below that, the upgrade must stay in
        // the group, gain exactly one level and tell a different story.
        if (role.level < Config::MAX_PET_LEVEL) {
            const RoleRow& next = roleData().at(role.upgradeID);
            EXPECT_EQ(std::pair(next.grop, next.level), std::pair(role.grop, role.level + 1));
            EXPECT_NE(next.detail, role.detail);
        }
        expectArmature("role/", role.avatar);
        expectPicture(Prefix::PRES_PHOTO + role.photo + PNG);
        expectPicture(Prefix::PRES_WEAPON + role.wepon + PNG);
        // Integer division moves on to the next photo every five levels: level 4 takes entry 0 and
        // level 5 takes entry 1.
        expectPicture(Prefix::PRES_PHOTO + group.grops.at(role.level / 5) + PNG);
        for (const std::string& sound : {role.attackSound, role.skillSound, role.voice})
            expectSound(sound);
    }
}

TEST_F(PackageTest, LevelsHaveTheirSceneryMonstersAndPlaceOnTheWorldMap) {
    for (int id = Config::FIRST_POINT; id <= Config::LAST_POINT; ++id) {
        SCOPED_TRACE(id);
        const TollgateRow& level = tollgateData().at(id);
        expectFile(Prefix::PRES_SCENE_PICTURE + level.sceneID + CSB);
        expectPicture("scene/res/" + level.sceneID + "_3" + PNG);
        expectPicture("scene/res/" + level.barID + PNG);
        // One drop row or more will do, but the level must lie on exactly one page of the world
        // map. Both ends of a scope count, so pages 1 to 5 and 5 to 9 would both claim level 5.
        EXPECT_NE(std::ranges::count(widgetDropData(), level.widgetDrop, &WidgetDropRow::tollgate), 0);
        EXPECT_EQ(
            std::ranges::count_if(
                mapData(), [id](const MapRow& page) { return page.scope.a <= id && id <= page.scope.b; }),
            1);
    }
    for (const MonsterRow& monster : monsterData())
        expectArmature("role/", monster.avatar);
    EXPECT_EQ(mapIslandPosData().size(), 15);
    EXPECT_EQ(mapLayerData().at(3).name, "Imageisland");
    // This ties the chapter table to LAST_POINT: moving the last level means changing the scope of
    // that chapter or this line.
    EXPECT_EQ(chapterData().at(1013).scope.b, Config::LAST_POINT);
}

TEST_F(PackageTest, EveryLevelHasAMapWithTheRightGoodsInEachLayer) {
    for (const TollgateRow& level : tollgateData()) {
        SCOPED_TRACE(level.mapID);
        const LevelMap& map = levelMap(level.mapID);
        // The two fence layers are told apart by direction, so a fence placed in the wrong one
        // fails here even though its id is valid.
        expectOnlyType(map.bottomFences, GoodsType::horizontalFence);
        expectOnlyType(map.rightFences, GoodsType::verticalFence);
        expectOnlyType(map.covers, GoodsType::cover);
    }
}

TEST_F(PackageTest, ChestsFillAPageAndHoldEveryHero) {
    constexpr int chestsOnAPage = 9;
    std::map<int, int> uncappedDraws;
    std::set<int> heroes;
    for (const DropRow& prize : dropData()) {
        // Adds up `times` for each scope over the prizes that are not heroes and whose `excess` is
        // 0. Prizes of 4 and 5 times make 9, just enough for a page.
        if (prize.rwardType == PrizeKind::hero)
            heroes.insert(prize.type);
        else if (prize.excess == 0)
            uncappedDraws[prize.scopeType] += prize.times;
    }
    // Ranges that begin before OPEN_KEY_POINT are let off. For a scope without such prizes the map
    // yields 0, so the check fails instead of throwing.
    for (const DropTypeRow& range : dropTypeData())
        EXPECT_TRUE(range.point.a < Config::OPEN_KEY_POINT || uncappedDraws[range.scopeType] >= chestsOnAPage)
            << range.id;
    // Only the first role of a group counts here; a prize of a later level does not stand in for
    // it.
    for (const GropPhotoRow& group : gropPhotoData())
        EXPECT_TRUE(heroes.contains(firstRoleOf(group.id).id)) << group.id;
}

TEST_F(PackageTest, ShopsHaveEveryProductAndItsIcon) {
    // Exactly one row is wanted for each, so a missing product and a doubled one both fail.
    for (const int product : {5, 6, 250, 750, 1800, 4500, 10000, 300, 301, 302, 303, 304, 305, 1008})
        EXPECT_EQ(std::ranges::count(shopData(), product, &ShopRow::productId), 1) << product;
    // A pack's icon is already a full name, while that of a tool offer lacks its ending, so PNG is
    // added only there.
    for (const ShopRow& pack : shopData())
        if (pack.isDiamondPack())
            expectPicture(pack.icon);
    for (const ToolShopRow& offer : toolShopData())
        if (offer.isInToolTab())
            expectPicture(offer.icon + PNG);
    EXPECT_EQ(signData().at(7).num, 250);
}

} // namespace
} // namespace quillmora
