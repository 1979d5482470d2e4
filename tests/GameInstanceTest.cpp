#include "GameInstance.h"

#include "platform/render/Renderer.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using GameInstanceTest = GameTest;

// As the package's copy of a sheet that an update replaces, which start-up never asks for.
TEST_F(GameInstanceTest, StartUpKeepsNoPictureDecodedAhead) {
    const std::string stray = writablePath() + "stray.png";
    Bitmap(4, 4).save(stray);
    render();
    PictureDecoder& decoder = environment().renderer->getDecoder();
    std::vector<std::string> ahead = GameInstance::firstPictures(environment().packagePath);
    ASSERT_EQ(ahead.size(), 6U);
    ahead.push_back(stray);
    decoder.decodeAhead(ahead);

    restart();
    EXPECT_EQ(decoder.countAhead(), 0U);
}

} // namespace
} // namespace quillmora
