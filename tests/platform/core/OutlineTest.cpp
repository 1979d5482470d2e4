/*
 * Checks the indented text format in both directions and the messages for faulty input. Parsing
 * builds a tree of items, whose attributes are then read by type, and either stage may throw an
 * Error that says where the fault is.
 */
#include "platform/core/Outline.h"

#include <gtest/gtest.h>

namespace quillmora {
namespace {

TEST(OutlineTest, ReadsBackWhatItWrites) {
    const std::string text = "Node root at=1,2\n  Text text=\"a \\\"b\\\"\\nc\" color=#10203040\nkey 0.5\n";
    const Outline outline = Outline::parse("# A comment\n" + text, "test");
    // The comment is dropped, and everything else returns exactly, escapes and indentation
    // included.
    EXPECT_EQ(outline.write(), text);
    const Outline& label = outline.children.at(0).children.at(0);
    EXPECT_EQ(label.text("text"), "a \"b\"\nc");
    EXPECT_EQ(label.color("color"), (Rgba{16, 32, 48, 64}));
}

TEST(OutlineTest, AFaultNamesItsFileAndLine) {
    // The faulty line is always the second. Three spaces are no whole level and four skip one; 1x
    // and inf fail as numbers.
    for (const char* line : {"   odd", "    deep", "a b c", "a n=\"open", "a n=1 n=2", "a n=1x", "a n=inf"}) {
        try {
            Outline::parse(std::string("first\n") + line, "test").children.back().number("n");
            ADD_FAILURE() << line;
        } catch (const Error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("test:2: ")) << error.what();
        }
    }
}

TEST(OutlineTest, AFileThatHoldsOneThingHasOneTopLineOfItsKind) {
    const Outline sheet = Outline::parseTop("# A comment\nsheet size=4\n  frame a\n", "test", "sheet");
    EXPECT_EQ(sheet.kind, "sheet");
    EXPECT_EQ(sheet.children.size(), 1U);
    EXPECT_EQ(Outline::parseTop("Button\n", "test").kind, "Button");

    const std::vector<std::pair<std::string, std::string>> faults{
        {"", "sheet"}, {"sheet\nsheet\n", "sheet"}, {"emitter\n", "sheet"}, {"", ""}, {"Node\nNode\n", ""}};
    for (const auto& [text, kind] : faults) {
        try {
            Outline::parseTop(text, "test", kind);
            ADD_FAILURE() << text;
        } catch (const Error& error) {
            // No line number here, because the fault belongs to the file as a whole.
            EXPECT_TRUE(std::string_view(error.what()).starts_with("test: it must have one top line"))
                << error.what();
        }
    }
}

} // namespace
} // namespace quillmora
