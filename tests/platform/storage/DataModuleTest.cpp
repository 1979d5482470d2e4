/*
 * Runs Lua data modules and checks the tables that come out, or the text of the error.
 * evaluateDataModule() takes source and a name for messages, while readDataModule() finds the file
 * by search path and hands the table to a reader. Faults are compared as text, since the message
 * has to lead a writer to the file, row and field.
 */
#include "platform/storage/DataModule.h"

#include "support/Fixture.h"

namespace quillmora {
namespace {

using DataModuleTest = EngineTest;

// Turns an Error into its text, so that a missing fault shows up as a failed comparison.
// Exceptions of other types pass through and fail the test.
std::string faultOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.what();
    }
    return "no fault";
}

TEST_F(DataModuleTest, AHostileModuleGivesAnErrorThatNamesIt) {
    // Each pair holds a source and a part of the message expected. The call to f() is a tail call,
    // which uses no stack, so the time limit has to stop it. Doubling s 13 times gives 8192
    // characters for each later entry. Twelve levels of eight references are few tables in Lua,
    // but 8^12 paths when copied out.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"while true do end", "runs too long"},
        {"local function f() return f() end f()", "runs too long"},
        {"local s = 'x' while true do s = s .. s end", "not enough memory"},
        {"local s = 'x' for i = 1, 13 do s = s .. s end local t = {} while true do t[#t + 1] = s .. #t end",
         "not enough memory"},
        {"local t = {} for i = 1, 12 do t = { t, t, t, t, t, t, t, t } end return t", "not enough memory"},
        {"local t = {} t.self = t return t", "nests too deeply"},
        {"return " + std::string(5000, '{') + std::string(5000, '}'), "overflow"},
        {"\x1bLuaT", "binary chunk"},
        {"return 7", "does not return a table"},
        {"", "does not return a table"},
        {"return {", "line:1"},
        {"return { os.execute('true') }", "global 'os'"},
        {"return { load('return 1') }", "global 'load'"},
        {"return { ('x'):rep(9) }", "index a string"},
        {"return { act = function() end }", "act is not data"},
        {"return { [{}] = 1 }", "has a key"},
        {"return { [1] = 1, ['1'] = 2 }", "stands twice"},
    };
    for (const auto& hostile : cases) {
        const std::string fault = faultOf([&] { evaluateDataModule(hostile.first, "bad.lua"); });
        EXPECT_TRUE(fault.starts_with("bad.lua:")) << fault;
        EXPECT_NE(fault.find(hostile.second), std::string::npos) << fault;
    }
}

TEST_F(DataModuleTest, EntriesComeInTheOrderOfTheirNumbersHoweverTheKeysAreWritten) {
    // Numbers come before names and sort by value, whether written as 9 or '10'. In a, the bare 5
    // takes index 1 and so precedes the 6 at '2'.
    const DataValue table =
        evaluateDataModule("return { b = 0, ['10'] = 0, [9] = 0, a = { ['2'] = 6, 5 } }", "t");
    std::string keys;
    for (const DataValue& entry : table.entries())
        keys += entry.key() + " ";
    EXPECT_EQ(keys, "9 10 a b ");
    EXPECT_EQ(table["a"].integers(), std::vector({5, 6}));
}

TEST_F(DataModuleTest, AWrongValueIsNamedByFileRowAndField) {
    // 1.5 has a fraction, 1e12 is whole but beyond a 32-bit integer, and drop starts at 2, so it
    // is no list.
    const DataValue table =
        evaluateDataModule("return { [7] = { hp = 1.5, big = 1e12, drop = { [2] = 1 } } }", "t.lua");
    const DataValue& row = table["7"];
    EXPECT_EQ(faultOf([&] { row["hp"].integer(); }), "t.lua: 7.hp must be a whole number");
    EXPECT_EQ(faultOf([&] { row["big"].integer(); }), "t.lua: 7.big must be a whole number");
    // textOr() does not fall back for a field that is present with the wrong type.
    EXPECT_EQ(faultOf([&] { row.textOr("hp"); }), "t.lua: 7.hp must be a text");
    EXPECT_EQ(faultOf([&] { row.itemsOf("drop"); }), "t.lua: 7.drop must be a list");
    EXPECT_EQ(faultOf([&] { row["name"]; }), "t.lua: 7 lacks the field name");
}

TEST_F(DataModuleTest, AnUpdatedCopyCountsUnlessItCannotBeRead) {
    files().setSearchPaths({writablePath() + "new/", writablePath() + "old/"});
    ASSERT_TRUE(writeFile(writablePath() + "old/a/b.lua", "return { size = 1 }"));
    // Writes the update, then reads "a.b", which stands for a/b.lua. The folder new/ is searched
    // first, so its copy counts when it is good.
    const auto sizeWith = [&](std::string_view update) {
        EXPECT_TRUE(writeFile(writablePath() + "new/a/b.lua", update));
        return readDataModule("a.b", [](const DataValue& table) { return table["size"].integer(); });
    };
    EXPECT_EQ(sizeWith("return { size = 2 }"), 2);
    EXPECT_EQ(sizeWith("return { size = "), 1);
    // This update is valid Lua, but the reader throws on its value. That too makes the old copy
    // count, and it accounts for the second logged error.
    EXPECT_EQ(sizeWith("return { size = 'two' }"), 1);
    EXPECT_EQ(takeErrors().size(), 2U);
}

} // namespace
} // namespace quillmora
