/*
 * Bakes small sources written by each test and compares the resulting files, pixels and fault
 * reports with what is expected. A test writes its sources through Bakery, calls bake(), and then
 * reads the package by asset name or searches report(). Several tests bake more than once in the
 * same folders, so that a later bake meets what an earlier one left behind.
 */
#include "platform/core/Outline.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "support/Bakery.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quillmora {
namespace {

constexpr Rgba red{255, 0, 0};
constexpr Rgba blue{0, 0, 255};

class BakeTest : public testing::Test, public Bakery {
protected:
    bool isBaked(const std::string& name) const { return std::filesystem::exists(package() + name); }
    Bitmap picture(const std::string& name) const { return Bitmap::load(package() + name); }
    std::string text(const std::string& name) const { return readFile(package() + name); }

    // A gradient with a single stop paints one flat colour, so a test can recolour a picture
    // through a definitions file alone and compare its pixels exactly.
    void defineInk(const std::string& source, const std::string& color) const {
        draw(source, R"(<linearGradient id="ink"><stop stop-color=")" + color + R"("/></linearGradient>)");
    }
};

// The name tile is defined twice: red for the armatures, and as an empty rect inside whole.svg.
// Red at x=3 shows that imp.svg kept its own. The ink that wink uses comes from art/defs.svg,
// which drawings outside art/ see as well.
TEST_F(BakeTest, AReferenceDrawsAnotherFileWithThatFilesOwnDefinitions) {
    defineInk("art/defs.svg", "blue");
    draw("armatures/defs.svg", R"svg(<defs><rect id="tile" width="4" height="8" fill="red"/></defs>)svg");
    draw("armatures/imp.svg", R"svg(<g id="body"><use href="#tile"/></g>
                                    <g id="wink" display="none"><rect x="4" width="4" height="8" fill="url(#ink)"/></g>)svg");
    draw("art/whole.svg", R"(<defs><rect id="tile"/></defs><use href="@armatures/imp.svg"/>)");
    draw("art/part.svg", R"(<use href="@armatures/imp.svg#wink"/>)");
    ASSERT_TRUE(bake()) << report();

    EXPECT_EQ(picture("whole.png").at(3, 0), red);
    EXPECT_EQ(picture("whole.png").at(4, 0), (Rgba{255, 0, 0, 0})) << "hidden, with the colour bled into it";
    EXPECT_EQ(picture("part.png").at(0, 0).a, 0);
    // A hidden group shows when it is referred to by its id, although whole.png leaves it out.
    EXPECT_EQ(picture("part.png").at(4, 0), blue);
}

// An opacity of 0.4 gives an alpha of 0.4 * 255 = 102. Straight alpha keeps the red at 255, where
// a premultiplied pixel would have 102 there too.
TEST_F(BakeTest, AFrameOfASheetHasStraightAlphaAndItsOwnEdgeAroundIt) {
    draw("art/kit/a.svg", R"(<rect width="8" height="8" fill="red" opacity="0.4"/>)");
    draw("art/kit/b.svg", R"(<rect width="8" height="8" fill="blue"/>)");
    ASSERT_TRUE(bake()) << report();

    const Bitmap sheet = picture("kit.png");
    const Outline index = Outline::parse(text("kit.plist"), "kit.plist").children.at(0);
    ASSERT_EQ(index.children.size(), 2);
    for (const Outline& frame : index.children) {
        const auto rect = frame.list("rect");
        const Rgba expected = frame.name == "kit/a.png" ? Rgba{255, 0, 0, 102} : blue;
        // Along the diagonal of an 8 pixel frame, 0 is its first pixel, while -1 and 8 lie just
        // outside its two corners. Those must repeat the edge, or neighbours on the sheet could
        // blend in when it is scaled.
        for (const int offset : {-1, 0, 8})
            EXPECT_EQ(sheet.at(std::stoi(rect[0]) + offset, std::stoi(rect[1]) + offset), expected)
                << frame.name;
    }
    EXPECT_FALSE(isBaked("kit/a.png"));
}

// The ink reaches the sheet through a chain: defs.svg colours base.svg, user.svg draws base.svg,
// and the sheet kit packs user.svg.
TEST_F(BakeTest, OnlyWhatChangedIsBakedAgainAndNothingLingers) {
    defineInk("art/far/defs.svg", "red");
    draw("art/far/base.svg", R"svg(<rect width="8" height="8" fill="url(#ink)"/>)svg");
    draw("art/kit/user.svg", R"(<use href="@art/far/base.svg"/>)");
    draw("art/other/bystander.svg", "");
    ASSERT_TRUE(bake()) << report();
    ASSERT_TRUE(bake());
    // With nothing changed, a bake succeeds and has nothing to report.
    EXPECT_EQ(report(), "");

    defineInk("art/far/defs.svg", "blue");
    ASSERT_TRUE(bake());
    // The three are base, user and the sheet kit. The bystander is the fourth and uses no ink from
    // that folder.
    EXPECT_EQ(report(), "Baked 3 of 4 assets\n");
    EXPECT_EQ(picture("kit.png").at(4, 4), blue);

    // The bystander was baked while this file did not exist, so its absence must count as
    // something the bake depended on. The unclosed element then makes the bystander fail.
    write("art/other/defs.svg", "<svg>");
    EXPECT_FALSE(bake()) << "a new file of definitions counts";
    EXPECT_FALSE(bake()) << "a fault is not forgotten";

    // The broken defs.svg stays, but no drawing is left that would read it, so the bake succeeds
    // again.
    remove("art/other/bystander.svg");
    remove("art/kit/user.svg");
    ASSERT_TRUE(bake()) << report();
    EXPECT_FALSE(isBaked("other/bystander.png"));
    // A sheet that has lost its last picture is still written, one pixel in size and without
    // frames.
    EXPECT_EQ(text("kit.plist"), "sheet size=1,1 density=1\n");
}

// Yes keeps the picture from Green, takes its size from Card and its text from Ask, the nearest
// line winning. No turns from Green to Red and so changes only its picture. Note matches no child
// of Card and is added after the others.
TEST_F(BakeTest, PiecesAreExpandedAndTheirChildrenChangedByName) {
    write("layouts/pieces/kit.layout", R"(
Green is=Button picture=green.png size=200,80
Red is=Green picture=red.png
Card is=Panel size=50%,100%-20
  Green Yes size=100,40 text=Yes
  Green No
)");
    write("layouts/Ask.layout", R"(
Card Root tag=3
  Button Yes text=Sure
  Red No
  Text Note
)");
    ASSERT_TRUE(bake()) << report();
    EXPECT_EQ(text("Ask.csb"), R"(Panel Root size=50%,100%-20 tag=3
  Button Yes picture=green.png size=100,40 text=Sure
  Button No size=200,80 picture=red.png
  Text Note
)");
}

// Each case pairs a faulty source with the text that must follow its path in the report: the line,
// where there is one, and the reason. The sources are all baked together, so one fault must not
// keep the others from being reported.
TEST_F(BakeTest, ABadSourceStopsTheBakeWithItsPlaceAndTheReason) {
    struct Case {
        std::string source;
        std::string content;
        std::string fault;
    };
    const std::string svg = R"(<svg width="8" height="8">)";
    const Case cases[] = {
        {"art/torn.svg", svg + "\n<g></svg>", ":2: "},
        {"art/sizeless.svg", "<svg/>", ": a picture needs a width and a height"},
        {"art/loose.svg", svg + "\n<rect fill='url(#gone)'/></svg>", ":2: nothing has the id '#gone'"},
        {"art/lost.svg", svg + "<use href='@art/gone.svg'/></svg>", ":1: there is no file 'art/gone.svg'"},
        {"armatures/orphan.armature", "bone a parent=b", ":1: there is no bone 'b'"},
        {"armatures/ring.armature", "bone a parent=a", ":1: the bone 'a' carries itself"},
        {"armatures/bare.armature", "bone a skin=coat", ":1: bare/bare has no part 'coat'"},
        {"armatures/unarmed.armature", "bone a skin=axe.png", ":1: there is no picture 'axe.png'"},
        {"armatures/unrigged.armature", "include gone", ":1: there is no rig 'gone'"},
        {"armatures/muddled.armature", "movement m length=1\n  track a\n    key 1\n    key 0",
         ":4: keys stand in order"},
        {"armatures/late.armature", "movement m length=1\n  event end at=2", ":2: an event needs"},
        {"layouts/Kind.layout", "Node\n  Buton", ":2: 'Buton' is neither a kind nor a piece"},
        {"layouts/Word.layout", "Sprite text=Hello", ":1: Sprite has no attribute 'text'"},
        {"layouts/Share.layout", "Node at=50%x,0", ":1: 'x' is not a number"},
        {"layouts/Track.layout", "Node\n  timeline length=1\n    track A\n      key 0",
         ":3: there is no child 'A'"},
        {"layouts/Ring.layout", "Ring", ":1: 'Ring' is made of itself"},
        {"layouts/Twin.layout", "Node A\nNode B", ": it must have one top line"},
        {"particles/plain.particle", "spark", ": it must have one top line, of the kind 'emitter'"},
        {"particles/odd.particle", "emitter picture=torn.png\n  weight 3", ":2: unknown kind 'weight'"},
    };
    // Ring.layout needs this piece, which names itself as its own base.
    write("layouts/pieces/kit.layout", "Ring is=Ring");
    for (const Case& each : cases)
        write(each.source, each.content);
    EXPECT_FALSE(bake());
    for (const Case& each : cases)
        EXPECT_NE(report().find("assets/" + each.source + each.fault), std::string::npos)
            << each.source << " in:\n"
            << report();
}

// The outline puts the pictures of art/kit and the parts of the armatures in crew on one sheet.
// The body's colour is read from that sheet, which shows whether a change to the armature's
// drawing has reached it.
TEST_F(BakeTest, ArmaturesShareASheetWithPicturesAndFollowTheirChanges) {
    write("art/sheets.outline", "sheet kit folders=kit armatures=crew");
    draw("art/kit/a.svg", R"(<rect width="8" height="8" fill="red"/>)");
    const auto drawImp = [this](const std::string& color) {
        draw("armatures/crew/imp.svg",
             R"(<g id="body"><rect width="4" height="4" fill=")" + color + R"("/></g>)");
    };
    drawImp("blue");
    write("armatures/crew/imp.armature", "bone body");
    const auto bodyColor = [this] {
        const Outline index = Outline::parse(text("kit.plist"), "kit.plist").children.at(0);
        const auto body = std::ranges::find(index.children, "crew/imp/imp/body.png", &Outline::name);
        const auto rect = body->list("rect");
        // One pixel in from the frame's corner, well inside the 4 by 4 body.
        return picture("kit.png").at(std::stoi(rect[0]) + 1, std::stoi(rect[1]) + 1);
    };
    ASSERT_TRUE(bake()) << report();
    EXPECT_EQ(bodyColor(), blue);
    EXPECT_EQ(Outline::parse(text("crew/imp/imp.csb"), "imp.csb").children.at(0).text("sheet"), "kit");
    // This would be the armature's own sheet, which is not made when it shares one.
    EXPECT_FALSE(isBaked("crew/imp/imp0.png"));

    drawImp("red");
    ASSERT_TRUE(bake()) << report();
    EXPECT_EQ(bodyColor(), red);

    // Parts drawn at another density would have the wrong size on the common sheet, so the
    // mismatch is a fault and is not scaled away.
    write("armatures/crew/imp.armature", "density 2\nbone body");
    EXPECT_FALSE(bake());
    EXPECT_NE(report().find("crew/imp.armature has a density of 2, but shares the sheet kit"),
              std::string::npos)
        << report();
}

// Both drawings are empty, so it is the room claimed by the 1100 given to each that overflows the
// sheet, not anything painted.
TEST_F(BakeTest, ASheetThatOverflowsStopsTheBake) {
    draw("art/kit/a.svg", "", 1100);
    draw("art/kit/b.svg", "", 1100);
    EXPECT_FALSE(bake());
    EXPECT_NE(report().find("sheet kit do not fit"), std::string::npos) << report();
}

} // namespace
} // namespace quillmora
