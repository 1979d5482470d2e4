/*
 * Checks how picture names turn into frames, textures and pixels. Most tests write small pictures
 * and sheets, put sprites on the scene, then compare frame sizes, colours read back from the drawn
 * stage, or logged errors. A name can come from a sheet, a plain file or a copy under update/, and
 * the tests fix which one wins.
 */
#include "platform/render/TextureCache.h"

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "support/PictureTest.h"

#include <gmock/gmock.h>

namespace quillmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TextureCacheTest = PictureTest;

TEST_F(TextureCacheTest, SheetFrameComesBeforeAFileOfItsName) {
    // At density 2, the rect of 20 by 10 pixels gives a frame of 10 by 5 units, the size expected
    // below.
    addFile("sheet.plist", "sheet size=40,40 density=2\n  frame quarters.png rect=20,0,20,10\n");
    textureCache().addSpriteFrames("sheet.plist", addQuarters("sheet.png"));
    const Node& sprite = scene.add<Sprite>(addQuarters()).setPosition({50, 50});
    EXPECT_EQ(sprite.getContentSize(), (Size{10, 5}));
    EXPECT_THAT(colorsAt({{50, 50}}), ElementsAre(green));

    // With the sheet gone, the same name finds the plain file again, which is 40 by 40.
    textureCache().removeSpriteFrames("sheet.plist");
    EXPECT_EQ(textureCache().frame("quarters.png").size, (Size{40, 40}));
}

TEST_F(TextureCacheTest, MissingPictureIsNamedAndDrawsNothing) {
    scene.add<Sprite>("nowhere.png");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nowhere.png")));
    EXPECT_THAT(colorsAt({{0, 0}}), ElementsAre(black));
    EXPECT_THROW(textureCache().addSpriteFrames("nowhere.plist", "nowhere.png"), Error);
}

TEST_F(TextureCacheTest, OnlyARendererDecodesAndADamagedUpdateIsPassedOver) {
    // Fifty bytes are too few for the whole picture, yet asking for its frame logs nothing. The
    // error appears once render() has run and a sprite uses the picture.
    addFile("update/quarters.png", readFile(writablePath() + addQuarters()).substr(0, 50));
    EXPECT_EQ(textureCache().frame("quarters.png").size, (Size{40, 40}));
    EXPECT_THAT(takeErrors(), ElementsAre());

    textureCache().removeUnusedTextures();
    render();
    scene.add<Sprite>("quarters.png");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("update/quarters.png")));
    EXPECT_THAT(colorsAt({{10, 10}}), ElementsAre(green));
}

TEST_F(TextureCacheTest, AnUpdateWinsOverTheCopyDecodedAhead) {
    addFile("sheet.plist", "sheet size=40,40\n  frame corner.png rect=0,0,20,20\n");
    Bitmap(40, 40, red).save(writablePath() + "sheet.png");
    render();
    // The red copy is decoded under its full path before the green update exists, so a cache that
    // trusted the name alone would draw red.
    environment().renderer->getDecoder().decodeAhead({writablePath() + "sheet.png"});
    addFile("update/sheet.plist", readFile(writablePath() + "sheet.plist"));
    Bitmap(40, 40, green).save(writablePath() + "update/sheet.png");

    textureCache().addSpriteFrames("sheet.plist", "sheet.png");
    scene.add<Sprite>("corner.png").setPosition({50, 50});
    EXPECT_THAT(colorsAt({{50, 50}}), ElementsAre(green));
}

TEST_F(TextureCacheTest, DropsOnlyWhatNothingShows) {
    scene.add<Sprite>(addQuarters("kept.png"));
    scene.add<Sprite>(addQuarters("dropped.png")).removeFromParent();
    step();
    textureCache().removeUnusedTextures();
    EXPECT_EQ(textureCache().textureCount(), 1);
}

TEST_F(TextureCacheTest, SpriteFollowsItsPictureUnlessItHasABox) {
    Bitmap(10, 20).save(writablePath() + "small.png");
    EXPECT_EQ(Sprite(addQuarters()).displayFrame("small.png").getContentSize(), (Size{10, 20}));
    // setFit() keeps the 40 by 40 box of the first picture, as an explicit setContentSize() does
    // below.
    EXPECT_EQ(Sprite("quarters.png").setFit().displayFrame("small.png").getContentSize(), (Size{40, 40}));
    Sprite sized("quarters.png");
    sized.setContentSize({7, 7});
    EXPECT_EQ(sized.displayFrame("small.png").getContentSize(), (Size{7, 7}));
}

} // namespace
} // namespace quillmora
