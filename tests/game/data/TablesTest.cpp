/*
 * Checks how the data modules are read, overridden by an update, and refused when they do not fit.
 * `update` writes a module into the writable folder and puts that folder first in the search path,
 * so it has to run before the load that should notice it. Refusals show in the error log or, for
 * maps, as a thrown Error.
 */
#include "game/data/Tables.h"

#include "game/const/Color.h"
#include "game/const/DirtyWord.h"
#include "game/const/ItemIndex.h"
#include "game/const/Language.h"
#include "game/const/ServerCode.h"
#include "game/const/Sound.h"
#include "game/data/LevelMap.h"
#include "game/data/MonsterData.h"
#include "game/data/RewardTables.h"
#include "game/data/RoleData.h"
#include "game/data/TollgateData.h"
#include "platform/storage/DataModule.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

class TablesTest : public EngineTest {
protected:
    /// Puts a module where an update would, ahead of the package's.
    void update(std::string_view module, std::string_view text) {
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(writeFile(writablePath() + dataModuleFile(module), text));
        files().setSearchPaths({writablePath(), environment().packagePath + "src/"});
    }

    std::string onlyError() {
        // Any count but one comes back as text such as "0 errors", which then fails the caller's
        // check of the message.
        const std::vector<std::string> errors = takeErrors();
        return errors.size() == 1 ? errors.front() : fmt::format("{} errors", errors.size());
    }
};

/// A map of `size` cells that all hold `piece`, with these properties on its second layer.
std::string mapModule(int size, int piece, std::string_view properties = "") {
    // Doubled braces become single ones in the module. The layers hold 31, the piece, 9, 8 and 24
    // in that order, so a test can tell from a number which layer it came from.
    return fmt::format(
        "local function layer(id) local data = {{}} for i = 1, {} do data[i] = id end return data end "
        "return {{ layers = {{ {{ data = layer(31) }}, {{ data = layer({}), properties = {{ {} }} }}, "
        "{{ data = layer(9) }}, {{ data = layer(8) }}, {{ data = layer(24) }} }} }}",
        size, piece, properties);
}

TEST_F(TablesTest, ConstantsReadTheirModules) {
    EXPECT_EQ(fmt::format("{}!", Language::Moves) + Language::Game_Day, "Steps!Day");
    EXPECT_EQ(Sound::lookup("POWERUSE"), "audio/sound_powerUse.mp3");
    EXPECT_EQ(Sound::lookup("SOUND_BATTLE_CONNECTING16"), "");
    EXPECT_EQ(Color::hpColor(1.2), (Rgba{123, 241, 17}));
    // Values above 1 count as 1, so 3 gives the same colour.
    EXPECT_EQ(Color::hpColor(3), Color::hpColor(1));
    EXPECT_EQ(static_cast<int>(ItemIndex::Brush), Config::TOOL_BRUSH);
    EXPECT_EQ(serverCode().AddFriend.category, 6);
}

TEST_F(TablesTest, OnlyAWholeListedWordIsDirty) {
    // Words are matched whole and by case: "badminton" merely contains "admin", and "aDmin"
    // differs from it in one capital.
    for (const char* word : {" ", "admin", "ＧＭ"})
        EXPECT_TRUE(DirtyWord::isDirtyWord(word)) << word;
    for (const char* word : {"badminton", "aDmin", ""})
        EXPECT_FALSE(DirtyWord::isDirtyWord(word)) << word;
}

TEST_F(TablesTest, AnUpdateReplacesConstantsButNotThePackagesOwnTables) {
    // Loaded once before the update, so that the second load has to replace constants that were
    // already read.
    loadUpdatableTables();
    update("game.data.SoundData", "return { SOUND_KEY = 'audio/new.mp3' }");
    update("game.data.LanguageData", "return { Moves = 'Hops' }");
    update("game.data.RoleData", "return {}");
    loadPackageTables();
    loadUpdatableTables();

    EXPECT_EQ(Sound::SOUND_KEY.text(), "audio/new.mp3");
    // The update does not mention this sound, so it keeps the package's text. Its words and its
    // empty role table are passed over altogether.
    EXPECT_EQ(Sound::SOUND_WIN.text(), "audio/sound_win.mp3");
    EXPECT_EQ(Language::Moves.text(), "Steps");
    EXPECT_EQ(roleData().size(), 300);
}

TEST_F(TablesTest, AnUpdateThatDoesNotFitThePackageIsPassedOver) {
    // Goods 999 has no row, so the update's table is dropped as a whole: the package's 30 rows are
    // read in its place, and the log names the field at fault.
    update("game.data.StarData", "return { { starNum = 1, goodsID = 999, goodsNum = 1 } }");
    EXPECT_EQ(starData().size(), 30);
    EXPECT_TRUE(onlyError().ends_with("game/data/StarData.lua: 1.goodsID names 999, which has no row"));

    // An empty table can be read, but level 1002 needs monster 2571, so the package's monsters
    // stay.
    update("game.data.MonsterData", "return {}");
    EXPECT_EQ(monsterData().at(2001).hp, 1000);
    EXPECT_TRUE(onlyError().ends_with("lacks the monster 2571 of level 1002"));
}

TEST_F(TablesTest, AMapGivesItsLayersByPositionAndItsGuideInStepOrder) {
    // The name of a property gives its step, so "step1of2" goes before "guide2". Commas,
    // semicolons and spaces may stand between cells.
    update("game.map.trial", mapModule(110, 3, "guide2 = '3;14', step1of2 = '38, 39,86'"));
    const LevelMap& map = levelMap("trial");

    EXPECT_EQ(
        std::vector({map.floor[109], map.pieces[0], map.bottomFences[0], map.rightFences[0], map.covers[0]}),
        std::vector({31, 3, 9, 8, 24}));
    // Cells count from 1 in rows of 11, with y falling from 8. Cell 38 lies 37 = 3 * 11 + 4 places
    // in, so x is 4 and y is 8 - 3 = 5.
    EXPECT_EQ(map.guide, (std::vector<std::vector<MapCell>>{{{4, 5}, {5, 5}, {8, 1}}, {{2, 8}, {2, 7}}}));
    // The second call must give the same object, not a map read anew.
    EXPECT_EQ(&map, &levelMap("trial"));
}

TEST_F(TablesTest, AnInvalidMapIsRefused) {
    // The first is one cell short of 99 and the second holds an unknown piece. The guides after
    // them leave the board, overflow a number, begin at step 2 or carry no step number.
    for (const std::string& text :
         {mapModule(98, 1), mapModule(99, 999), mapModule(99, 1, "guide1 = '1,2'"),
          mapModule(99, 1, "guide1 = '38,99999999999'"), mapModule(99, 1, "guide2 = '38,39'"),
          mapModule(99, 1, "guide = '38,39'")})
        EXPECT_THROW(readLevelMap(evaluateDataModule(text, "map")), Error) << text;
    EXPECT_THROW(levelMap("nowhere"), Error);
}

} // namespace
} // namespace quillmora
