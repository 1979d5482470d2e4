/*
 * Bakes one emitter for each test and counts or locates its particles through the vertices they
 * draw. Steps move time on without drawing, so the tests can tell what depends on time from what
 * depends on being drawn. addEmitter has to bake and set the search paths before it adds the node
 * that reads the file.
 */
#include "platform/animation/Particles.h"

#include "platform/render/Renderer.h"
#include "platform/storage/Files.h"
#include "support/Bakery.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

class ParticlesTest : public EngineTest {
protected:
    /// Of particles that live for a second and stay where they are born.
    Particles& addEmitter(const std::string& attributes) {
        bakery.draw("art/dot.svg", "");
        bakery.write("particles/dust.particle",
                     "emitter picture=dot.png " + attributes + "\n  life 1\n  size 10");
        EXPECT_TRUE(bakery.bake()) << bakery.report();
        files().setSearchPaths({bakery.package()});
        auto& particles = runScene().add<Particles>("particle/dust.plist");
        particles.setPosition({100, 100});
        return particles;
    }

    /// The x of each particle's middle, the oldest first.
    static std::vector<long> drawn() {
        Canvas canvas(stageSize());
        drawStage(canvas);
        std::vector<long> places;
        // A particle is 10 wide, so its middle is 5 to the right of its leftmost vertex.
        for (std::span rest = canvas.getVertices(); !rest.empty(); rest = rest.subspan(6))
            places.push_back(std::lround(std::ranges::min(rest.first(6), {}, &Canvas::Vertex::x).x + 5));
        return places;
    }

    Bakery bakery;
};

TEST_F(ParticlesTest, AsManyShowAfterALongTimeUndrawnAndTheGamesDrawsAreUntouched) {
    // A copy of the shared generator, whose next number must still match at the end.
    Random expected = randomGenerator();
    Particles& dust = addEmitter("rate=10 burst=3");
    step(33);
    // 33 steps are 0.55 seconds: the burst of 3 and one particle at each tenth up to 0.5.
    EXPECT_EQ(drawn().size(), 3 + 5);
    run(100);
    EXPECT_EQ(drawn().size(), 10);
    dust.stop();
    run(0.5);
    // Only those born in the last half second before the stop are still alive.
    EXPECT_EQ(drawn().size(), 5);
    dust.reset();
    EXPECT_EQ(drawn().size(), 3);
    EXPECT_EQ(randomGenerator().real(), expected.real());
}

TEST_F(ParticlesTest, ThoseThatDoNotFollowLieAlongTheEmittersWay) {
    Particles& dust = addEmitter("rate=8 burst=1 follow=no");
    // Drawing here records the emitter at 100 before it moves.
    drawn();
    step(20);
    dust.setPositionX(180);
    // The move of 80 is spread over the third of a second since the last draw. The births at 0.125
    // and 0.25 seconds thus lie 30 and 60 along it.
    EXPECT_EQ(drawn(), (std::vector<long>{100, 130, 160}));
}

TEST_F(ParticlesTest, AnEmitterRemovesItselfAfterItsLastParticleEvenUndrawn) {
    const Weak<Particles> dust = addEmitter("rate=10 duration=0.5").setAutoRemove(true);
    // The last particle is born by 0.5 seconds and dies by 1.5, between the two checks.
    run(1.4);
    ASSERT_TRUE(dust);
    EXPECT_FALSE(dust->isEmitting());
    run(0.2);
    EXPECT_FALSE(dust);
}

TEST_F(ParticlesTest, AnAbsurdNumberOfParticlesIsRefused) {
    addEmitter("burst=1e12");
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(ParticlesTest, AMissingFileIsLoggedByName) {
    runScene().add<Particles>("particle/gone.plist");
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(takeErrors(), std::vector<std::string>{"missing file particle/gone.plist"});
}

} // namespace
} // namespace quillmora
