/*
 * Checks when the speech bubble renews the measures that place its text.
 */
#include "game/view/comm/SpeakElves.h"

#include "support/GameTest.h"

namespace quillmora {
namespace {

using SpeakElvesTest = GameTest;

TEST_F(SpeakElvesTest, EachEntryTakesTheBubblesMeasuresAfreshAndHidesIt) {
    auto& bubble = scene().eLayer.add<SpeakElves>();
    const auto speechStart = [&bubble] {
        bubble.speak("Hi");
        return bubble.getPosition().x;
    };
    const double before = speechStart();
    bubble.openHint("Hi", {320, 500}, 300);
    EXPECT_EQ(speechStart(), before) << "a hint leaves the remembered measures alone";

    bubble.openHint("Hi", {320, 500}, 300);
    ASSERT_TRUE(bubble.isVisible());
    // Detaching and adding the bubble again makes it enter anew. It must hide although the hint
    // was showing, and the next speech starts from the background's x plus the hint's width of
    // 300, negated.
    scene().eLayer.addChild(bubble.detach());
    EXPECT_FALSE(bubble.isVisible());
    EXPECT_EQ(speechStart(), -(bubble.child("imgbg").getPosition().x + 300));
}

} // namespace
} // namespace quillmora
