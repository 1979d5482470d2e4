/*
 * Turns points into flying stars and adds them to the score on arrival. updateScore and
 * scoreMovesLeft launch the stars through sendStar, whose callback ends in addScore, the one place
 * where the score changes, the bar moves and stars light up. Until a star lands, getScore and
 * getStar do not include its points.
 */
#include "game/view/battle/panel/StarBar.h"

#include "game/audio/Audio.h"
#include "game/const/Csbs.h"
#include "game/const/Picture.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/util/Display.h"
#include "game/util/Functions.h"
#include "game/util/Tween.h"
#include "platform/ui/Layout.h"

namespace quillmora {
namespace {

/// The light stops short of the last star.
constexpr double fullest = 0.96;

// Types count from 1, and those above 5 share the last tint. Type 0 would wrap around to a huge
// index, and at() would throw.
Rgba starTint(int type) {
    static constexpr std::array<Rgba, 5> tints{
        {{255, 175, 243}, {255, 186, 175}, {175, 255, 179}, {175, 230, 255}, {255, 243, 175}}};
    return tints.at(std::min<std::size_t>(type, tints.size()) - 1);
}

// Loads the layout while the members are being initialised, because the references bar and light
// need their nodes to exist by then.
LoadingBar& build(Node& root) {
    loadLayoutInto(root, Csbs::NODE_BATTLE_STAR_CSB);
    return root.child<LoadingBar>("LoadingBar");
}

} // namespace

StarBar::StarBar(BaseScene& scene, const ScoreRules& rules)
    : flights(scene), rules(rules), bar(build(*this)), light(bar.child("imgLight")) {
    setStarLoc();
}

void StarBar::updateScore(int len, int type, Vector2D from) {
    sendStar(from, starTint(type), 0,
             [self = Weak(*this), points = rules.base * ScoreRatio(len)] { self->addScore(points); });
}

// Without moves no star would arrive to call endWin, so it is called directly. With three moves
// the stars leave after 0, 0.2 and 0.4 seconds, and the third one ends the win.
void StarBar::scoreMovesLeft(int moves, Vector2D from) {
    if (moves == 0)
        endWin();
    for (int move = 0; move < moves; ++move)
        sendStar(from, StarFlight::usualTint, 0.2 * move, [self = Weak(*this), isLast = move + 1 == moves] {
            self->addScore(self->rules.step);
            if (isLast)
                self->endWin();
        });
}

int StarBar::getStar() const {
    // A ratio of 1.2 has no exact binary form, so a sum that is due a star may fall just short of it.
    return static_cast<int>(
        std::ranges::count_if(rules.star, [this](int due) { return scoreVar + 1e-6 >= due; }));
}

// The limits are inclusive: with 3, 5 and 8, a length of 3 gives 1, 5 gives 1.2, 8 gives 1.5 and 9
// gives 2.
double StarBar::ScoreRatio(int len) const {
    const auto [plain, good, great] = rules.multiple;
    return len <= plain ? 1 : len <= good ? 1.2 : len <= great ? 1.5 : 2;
}

// Places the first two stars at their share of the last threshold. With thresholds 200, 500 and
// 1000 and a bar 400 wide, they stand 80 + 5 and 200 from the bar's x. The last star stays where
// the layout has it.
void StarBar::setStarLoc() {
    for (const int number : {1, 2}) {
        const double share = static_cast<double>(rules.star.at(number - 1)) / rules.star.back();
        const double x = bar.getPosition().x + share * bar.getContentSize().width + (number == 1 ? 5 : 0);
        child(fmt::format("imgStar{}", number)).setPositionX(x);
        child(fmt::format("socket{}", number)).setPositionX(x);
    }
}

void StarBar::sendStar(Vector2D from, Rgba tint, double delay, Callback onArrive) {
    const double scale = random_range(50, 100) / 100.0;
    flights.spriteMoveEaseOut(Picture::RES_PARTICLE_STAR_PNG,
                              {.from = from,
                               .to = getStarBarPoint(),
                               .spread = 88,
                               .scale = 0,
                               .riseScale = scale + 0.3,
                               .endScale = scale,
                               .tint = tint,
                               .delay = delay},
                              std::move(onArrive));
}

// The bar is capped, the score is not: 1200 points of 1000 still draw as 0.96. The light's second
// scale peaks in the middle, 1.1 at a share of 0.5 against 0.64 at 0.96.
void StarBar::addScore(double points) {
    scoreVar += points;
    const double share = std::min(scoreVar / rules.star.back(), fullest);
    bar.setPercent(share * 100);
    light.setPositionX(share * bar.getContentSize().width).setScales({1, 0.6 + std::min(share, 1 - share)});
    if (litStars == getStar())
        return;
    // One arrival may pass several thresholds; each star lights in turn, but the listener is
    // called once, with the final number.
    while (litStars < getStar())
        lightStar(++litStars);
    if (onLit)
        onLit(litStars);
}

// Adds what is missing to the first threshold: 150 points of 200 gain 50, and a higher score gains
// 0.
void StarBar::endWin() {
    addScore(std::max(0.0, rules.star.front() - scoreVar));
}

void StarBar::lightStar(int number) {
    Node& star = child(fmt::format("imgStar{}", number)).setOpacity(255);
    star.addChildWithAnchor(display::createEffect(Prefix::PREOPE_STAR_NAME, "Animation1"));
    audio().playSound(Sound::SOUND_STARLEVEL);
    tween::scaleBock(star, 0.1, 1.5, 1);
}

} // namespace quillmora
