/*
 * Checks the player's save from its text coding up to whole entries. Values go in through
 * `saveData` or `saveJson` and are read back, often after an engine restart that forces them to
 * come from the key-value store. Other tests write damaged text straight into that store and check
 * that only the affected entry falls back to its default.
 */
#include "game/manager/SharedManager.h"

#include "game/manager/Base64.h"
#include "platform/storage/KeyValueStore.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

using Base64::from_base64;
using Base64::to_base64;
using SharedManagerTest = EngineTest;

// Spells the expected text by positions in the alphabet, so the bit layout is checked apart from
// the letters used.
std::string symbolsAt(std::initializer_list<std::size_t> positions) {
    std::string symbols;
    for (const std::size_t position : positions)
        symbols += Base64::alphabet[position];
    return symbols;
}

TEST(Base64Test, KeepsTheStoredForm) {
    // The last byte, 0x31, stands alone and gives 12 and 16, followed by a zero symbol and a
    // single `_`. Two left-over bytes, as in "20", also end in one `_`, so the two lengths cannot
    // be told apart when decoding.
    EXPECT_EQ(to_base64("1001"), symbolsAt({12, 19, 0, 48, 12, 16, 0}) + "_");
    EXPECT_EQ(to_base64("20"), symbolsAt({12, 35, 0}) + "_");
    EXPECT_EQ(to_base64("ab?"), symbolsAt({24, 22, 8, 63}));
    EXPECT_EQ(to_base64("point"), "Jrb1KBT_") << "a changed alphabet loses every player's save";
}

TEST(Base64Test, GivesEveryByteBackWithAZeroAfterALoneLastOne) {
    std::string text;
    for (int byte = 255; byte >= 0; --byte) {
        text += static_cast<char>(byte);
        // The text grows by one byte a round, so all three remainders occur. At lengths 1, 4, 7
        // and so on the zero symbol decodes to an extra zero byte.
        EXPECT_EQ(from_base64(to_base64(text)), text.size() % 3 == 1 ? text + '\0' : text);
    }
    EXPECT_EQ(from_base64("_"), "");
    EXPECT_THROW(from_base64("ab!d"), Error);
}

TEST_F(SharedManagerTest, ANewPlayerHasTheDefaults) {
    SharedManager& save = sharedManager();
    EXPECT_EQ(save.readData(Config::POINT), 1001);
    EXPECT_EQ(save.readData(Config::DIAMOND), 20);
    EXPECT_EQ(save.readData(Config::playName), "nil");
    EXPECT_EQ(save.readData(Config::Storage).at(Config::TOOL_BRUSH), 3);
    EXPECT_EQ(save.readJson("brisolt"), R"({"id":6,"num":25,"time":0,"times":8})");
    EXPECT_EQ(save.readData(1100), Config::POINT_DATA_DUALFT);
    EXPECT_EQ(save.readData(1101), Config::POINT_DATA_DUALFT);
}

TEST_F(SharedManagerTest, ANameOutsideTheSaveGivesTheDefaultThatTheCallerNames) {
    SharedManager& save = sharedManager();
    constexpr PointRecord asked{3, true};
    EXPECT_EQ(save.readData(1101, asked), asked);
    // 1100 has a value in the save, which wins over the caller's default.
    EXPECT_EQ(save.readData(1100, asked), Config::POINT_DATA_DUALFT);
    EXPECT_EQ(save.readData(SaveEntry<int>{"nosuch"}, 7), 7);
    save.saveData(Config::DIAMOND, 0);
    // A stored 0 is a value, not a missing entry.
    EXPECT_EQ(save.readData(Config::DIAMOND, 7), 0);
}

TEST_F(SharedManagerTest, EveryShapeOfEntryOutlastsARestart) {
    // The texts have sorted keys and no spaces, as `readJson` writes them, so they can be compared
    // exactly. 4102444800 does not fit a signed 32-bit number.
    const std::map<std::string, std::string> entries{
        {"point", "1101"},
        {"powerTime", "4102444800"},
        {"playName", R"("玩家?>~")"},
        {"1007", R"({"isOpen":true,"star":2})"},
        {"star", R"({"count":31,"starID":3})"},
        {"isFrist", R"({"frist":0,"fristStar":1})"},
        {"items", R"({"65":9,"67":1})"},
        {"events", R"({"city":4})"},
        {"friendInfo", R"([{"checkPoint":7,"name":"Ann","starCount":12}])"},
        {"pet2", R"({"1":{"embattle":false,"id":1083,"type":2},"2":{"embattle":true,"id":1061,"type":2}})"},
    };
    for (const auto& [name, json] : entries)
        sharedManager().saveJson(name, json);
    const SavedTime date = wallClock() + 3600;
    sharedManager().saveData(Config::Sign, {.day = 3, .date = date, .time = -30});
    restartEngine();

    for (const auto& [name, json] : entries)
        EXPECT_EQ(sharedManager().readJson(name), json);
    EXPECT_EQ(sharedManager().readData(1007), (PointRecord{2, true}));
    EXPECT_EQ(sharedManager().readData(Config::Sign).date, date);
    // Both the name and the value are stored in coded form.
    EXPECT_EQ(keyValueStore().getString(to_base64("point")), to_base64("1101"));
}

TEST_F(SharedManagerTest, AChangeToTheLiveValueIsStoredOnlyByASave) {
    // `readData` gives access to the live value here, so the change is visible at once but is lost
    // on a restart.
    sharedManager().readData(Config::Events)["city"] = 2;
    EXPECT_EQ(sharedManager().readJson("events"), R"({"city":2})");
    restartEngine();
    EXPECT_TRUE(sharedManager().readData(Config::Events).empty());
}

TEST_F(SharedManagerTest, ADamagedEntryIsKeptAsideAndTheOthersSurvive) {
    // Some texts cannot be decoded, others decode to broken JSON, and others are valid JSON with
    // an unfit value, such as 1e40 for a whole number or a hero of type 1 under `pet2`.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"diamond", "not base64!"},
        {"key", ""},
        {"power", to_base64("{")},
        {"yellow", to_base64(R"("many")")},
        {"relive", to_base64("1e40")},
        {"point", to_base64("7")},
        {"name", to_base64("12")},
        {"1003", to_base64(R"({"star":4,"isOpen":false})")},
        {"star", to_base64("[]")},
        {"items", to_base64(R"({"brush":1})")},
        {"events", to_base64(std::string(50'000, '[') + std::string(50'000, ']'))},
        {"sign", to_base64(R"({"day":1,"time":0,"date":5})")},
        {"pet1", to_base64(R"({"1":{"type":1,"id":9999}})")},
        {"pet2", to_base64(R"({"1":{"type":2,"id":1001}})")},
    };
    sharedManager().saveData(Config::BLUE, 77);
    for (const auto& [name, stored] : cases) {
        // The default has to be read before the damaged text goes in, as it is what the entry must
        // return to.
        const std::string defaultJson = sharedManager().readJson(name);
        keyValueStore().setString(to_base64(name), stored);
        restartEngine();

        EXPECT_EQ(sharedManager().readJson(name), defaultJson);
        // Exactly one error a round also shows that entries damaged in earlier rounds are not
        // reported again.
        EXPECT_EQ(takeErrors().size(), 1U) << name;
        EXPECT_EQ(keyValueStore().getString("damaged." + name + ".1"), stored);
        EXPECT_EQ(sharedManager().readData(Config::BLUE), 77);
    }
}

TEST_F(SharedManagerTest, AWrongValueFromTheConsoleChangesNothing) {
    EXPECT_THROW(sharedManager().saveJson("diamond", "[1]"), Error);
    EXPECT_THROW(sharedManager().saveJson("gold", "1"), Error);
    EXPECT_EQ(sharedManager().readData(Config::DIAMOND), 20);
}

} // namespace
} // namespace quillmora
