#include "platform/core/Outline.h"

#include <gtest/gtest.h>

namespace quillmora {
namespace {

TEST(OutlineTest, ReadsBackWhatItWrites) {
    const std::string text = "Node root at=1,2\n  Text text=\"a \\\"b\\\"\\nc\" color=#10203040\nkey 0.5\n";
    const Outline outline = Outline::parse("# A comment\n" + text, "test");
    EXPECT_EQ(outline.write(), text);
    const Outline& label = outline.children.at(0).children.at(0);
    EXPECT_EQ(label.text("text"), "a \"b\"\nc");
    EXPECT_EQ(label.color("color"), (Rgba{16, 32, 48, 64}));
}

TEST(OutlineTest, AFaultNamesItsFileAndLine) {
    for (const char* line : {"   odd", "    deep", "a b c", "a n=\"open", "a n=1 n=2", "a n=1x", "a n=inf"}) {
        try {
            Outline::parse(std::string("first\n") + line, "test").children.back().number("n");
            ADD_FAILURE() << line;
        } catch (const Error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("test:2: ")) << error.what();
        }
    }
}

} // namespace
} // namespace quillmora
