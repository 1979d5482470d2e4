/*
 * Sends icons across a scene as sequences of timed actions. Drops, stars and skill icons fly
 * straight to their goal and then call back. Battle pieces all go through `liftPiece` and differ
 * in what happens on arrival: the icon is removed, strikes, or waits in the gathering of its type.
 * A gathering leaves as one volley when none of its pieces is under way and enough wait, or any
 * number after `finishGathering`, until `resetGathering` restores the required count. Single
 * pieces and volleys both end in `strike`.
 */
#include "game/view/comm/FlyToModel.h"

#include "game/audio/Audio.h"
#include "game/const/Sound.h"
#include "game/data/SkillData.h"
#include "game/util/Functions.h"
#include "platform/action/Actions.h"
#include "platform/animation/Particles.h"
#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

#include <utility>

namespace quillmora {
namespace {

/// Every icon first hops this far up.
constexpr Vector2D hop{0, 60};
/// Above the heroes.
constexpr int pieceZOrder = 1100;
/// Between the monster and the heroes.
constexpr int volleyZOrder = 10;
/// All icons of a volley leave within this many seconds.
constexpr double volleySeconds = 0.24;
// The gap in seconds kept between two sounds of the same kind.
constexpr double soundGap = 0.05;

// Adds nothing without a count. The label hangs on the icon, so it moves, scales and disappears
// with it.
void addCount(Node& icon, std::optional<int> count) {
    if (count)
        icon.add<Label>(std::to_string(*count), 48)
            .enableShadow()
            .setPosition({icon.getContentSize().width - 15, 48});
}

Node& addIcon(BaseScene& scene, std::string_view frame, Vector2D from, double scale) {
    return scene.eLayer.add<Sprite>(frame).setPosition(from).setScale(scale);
}

// Rises by `riseHeight`, then makes for `flight.to`, with the scale changing alongside on both
// legs. The icon removes itself before `onDone` runs.
void drop(Node& icon, const DropFlight& flight, Callback onDone) {
    addCount(icon, flight.count);
    icon.setPosition(flight.from).setScale(flight.scale);
    icon.runAction(sequence(
        spawn(moveBy(flight.riseTime, {0, flight.riseHeight}), scaleTo(flight.riseTime, flight.riseScale)),
        spawn(easeIn(moveTo(flight.moveTime, flight.to), 1.5), scaleTo(flight.moveTime, flight.endScale)),
        removeSelf(), call(std::move(onDone))));
}

// Only the path is eased, starting slowly and gathering speed; the scale changes evenly over the
// same time.
TimedAction swoop(double seconds, Vector2D target, double scale) {
    return spawn(easeIn(moveTo(seconds, target), 2), scaleTo(seconds, scale));
}

// Goes to a point 100 beyond the left or the right edge, picked at random, so that the icon is out
// of sight when it is removed.
void bounceAway(Node& icon) {
    const Vector2D target{random_range(1, 10) <= 5 ? stageSize().width + 100 : -100, 650};
    icon.setScale(1).runAction(
        sequence(spawn(easeBackOut(moveTo(0.7, target)), easeBackOut(scaleTo(0.7, 0.3))), removeSelf()));
}

} // namespace

FlyToModel::FlyToModel(BaseScene& scene) : scene(scene) {
    // The starting mark for kinds that have not sounded yet: `playThrottled` measures their first
    // gap from here.
    sharedPlayed.fill(scheduler().now());
}

void FlyToModel::flyDropModel(std::string_view frame, const DropFlight& flight, Callback onDone) const {
    drop(scene.eLayer.add<Sprite>(frame), flight, std::move(onDone));
}

void FlyToModel::flyDropModelParticle(const std::string& file, const DropFlight& flight,
                                      Callback onDone) const {
    drop(scene.eLayer.add<Particles>(file), flight, std::move(onDone));
}

void FlyToModel::flyGetModel(const GoodsRow& goods, Vector2D from, Vector2D to, std::optional<int> count,
                             Callback onDone) const {
    Node& icon = addIcon(scene, goods.frame(), from, 1);
    addCount(icon, count);
    icon.runAction(sequence(spawn(moveBy(1, hop), scaleTo(1, 1.2)),
                            spawn(moveTo(1, to), scaleTo(1, 1.4), fadeTo(1, 120)), removeSelf(),
                            call(std::move(onDone))));
}

void FlyToModel::battleDropGoods(Vector2D cell, const GoodsRow& goods, int count, Callback onDone) const {
    if (goods.id == Config::DIANMOND_ID1)
        audio().playSound(Sound::SOUND_DIOMOND);
    else if (goods.id == Config::KEY_ID)
        audio().playSound(Sound::SOUND_KEY);

    Node& icon = addIcon(scene, goods.frame(), cell, 0.2);
    addCount(icon, count);
    icon.runAction(sequence(spawn(moveBy(1.5, {0, 150}), scaleTo(1.5, 1), fadeTo(1.5, 100)), removeSelf(),
                            call(std::move(onDone))));
}

void FlyToModel::spriteMoveEaseOut(std::string_view picture, const StarFlight& flight,
                                   Callback onDone) const {
    // A spread of 40 gives a drift of up to 40 to either side and of 0 to 40 upwards, never down.
    const Vector2D drift{random_range(-flight.spread, flight.spread), random_range(0, flight.spread)};
    const double rise = flight.riseTime;
    // Turns by 180 degrees on the rise and 540 on the way, 720 together, so the star arrives at
    // the angle it started with.
    addIcon(scene, picture, flight.from, flight.scale)
        .setColor(flight.tint)
        .runAction(sequence(
            delay(flight.delay),
            spawn(moveBy(rise, drift), scaleTo(rise, flight.riseScale), rotateBy(rise, 180)),
            spawn(swoop(flight.moveTime, flight.to, flight.endScale), rotateBy(flight.moveTime, 540)),
            removeSelf(), call(std::move(onDone))));
}

// Differs from the monster's skill only in the source of the picture, the goods row that the skill
// names.
void FlyToModel::battlePetSkilModel(Vector2D cell, const SkillRow& skill, Vector2D from,
                                    Callback onDone) const {
    battleMonsterSkilModel(cell, goodsData().at(skill.wigetID), from, std::move(onDone));
}

void FlyToModel::battleMonsterSkilModel(Vector2D cell, const GoodsRow& goods, Vector2D from,
                                        Callback onDone) const {
    addIcon(scene, goods.frame(), from, 0.8)
        .runAction(sequence(spawn(moveBy(0.2, hop), scaleTo(0.2, 1.4)), swoop(0.3, cell, 1), removeSelf(),
                            call(std::move(onDone))));
}

void FlyToModel::flyPetModel(const FlyingPiece& piece, Vector2D toPoint, Callback onArrive) {
    liftPiece(piece, toPoint, 0.5, [onArrive = std::move(onArrive)](FlyToModel&, const PieceIcon& icon) {
        icon.node->removeFromParent();
        onArrive();
    });
}

// Unlike in `flyPetModel`, the icon is still there when `onArrive` runs; `strike` then removes it
// or lets it bounce off.
void FlyToModel::flyMonstModel(const FlyingPiece& piece, Vector2D endPoint, Callback onArrive) {
    liftPiece(piece, endPoint, 0.6,
              [onArrive = std::move(onArrive)](FlyToModel& self, const PieceIcon& icon) {
                  self.strike(icon, onArrive);
              });
}

// Each piece replaces the volley of its type, so the latest target, count and callbacks hold for
// the icons already waiting too. The piece counts as under way from here until it lands, which
// holds the volley back for it.
void FlyToModel::flyPetMonsterModel(const FlyingPiece& piece, Volley volley) {
    Gathering& gathering = flyArrs.at(piece.goods.type);
    gathering.volley = std::move(volley);
    ++gathering.underWay;
    liftPiece(piece, gathering.volley.toPoint, 0.5, [&gathering](FlyToModel& self, const PieceIcon& icon) {
        // Only hidden, since the same node is shown again when the volley leaves.
        icon.node->setVisible(false);
        // Must come before `fireIfGathered`, which refuses while a piece is under way.
        --gathering.underWay;
        gathering.waiting.push_back(icon);
        self.fireIfGathered(gathering);
    });
}

void FlyToModel::finishGathering() {
    // Set before the loop, so the gatherings that are ready fire now, and one with pieces still in
    // the air fires when the last of them lands.
    isGatheringOver = true;
    for (Gathering& gathering : flyArrs)
        fireIfGathered(gathering);
}

void FlyToModel::resetGathering() {
    isGatheringOver = false;
}

void FlyToModel::liftPiece(const FlyingPiece& piece, Vector2D target, double seconds,
                           std::function<void(FlyToModel&, const PieceIcon&)> onArrive) {
    Node& node = scene.addToRoleLayer(std::make_unique<Sprite>(piece.goods.litFrame()), pieceZOrder);
    // A piece of the same type as `defType` is immune: it will bounce off instead of hitting.
    const PieceIcon icon{node, piece.goods.type == piece.defType};
    const Weak<FlyToModel> self = *this;
    node.setPosition(piece.from).setScale(0.6);
    // The hop takes 0.1 seconds and the swoop `seconds`, so a piece lifted with 0.5 arrives after
    // 0.6.
    node.runAction(sequence(spawn(moveBy(0.1, hop), scaleTo(0.1, 1.4)),
                            call([self] { self->playThrottled(PieceSound::collect); }),
                            swoop(seconds, target, 0.5),
                            call([self, icon, onArrive = std::move(onArrive)] { onArrive(*self, icon); })));
}

// With an `allLen` of 5, three icons waiting and two under way hold still, and five waiting with
// none under way fire. Three waiting with none under way fire only once the gathering is over. An
// empty gathering never fires, so `powerCompleteHandler` is not called for it.
void FlyToModel::fireIfGathered(Gathering& gathering) {
    const Volley& volley = gathering.volley;
    const int count = static_cast<int>(gathering.waiting.size());
    if (count == 0 || gathering.underWay > 0 || (count < volley.allLen && !isGatheringOver))
        return;

    volley.powerCompleteHandler();
    int place = 0;
    // Empties the list as the volley leaves, so that pieces landing later gather for the next one.
    for (const PieceIcon& icon : std::exchange(gathering.waiting, {})) {
        // Copies the callback, because a new piece may replace `gathering.volley` while these
        // icons are still flying.
        const auto arrive = [self = Weak(*this), icon, onArrive = volley.flyMonstModel] {
            self->strike(icon, onArrive);
        };
        // Moves the icon down from `pieceZOrder`: the first gets 11, the next 12, so later ones
        // pass over earlier ones.
        icon.node->setVisible(true).setLocalZOrder(volleyZOrder + place + 1);
        // Four icons wait 0, 0.06, 0.12 and 0.18 seconds. A larger volley leaves more densely, not
        // for longer.
        icon.node->runAction(sequence(delay(place * volleySeconds / count),
                                      spawn(moveBy(0.2, hop), scaleTo(0.2, 1)),
                                      swoop(0.2, volley.endPoint, 0.5), call(arrive)));
        ++place;
    }
}

// Reports the arrival first, then plays the sound and deals with the icon. An immune one outlives
// this call, as `bounceAway` removes it at the end of its flight.
void FlyToModel::strike(const PieceIcon& icon, const Callback& onArrive) {
    onArrive();
    playThrottled(icon.isImmune ? PieceSound::bounce : PieceSound::hit);
    if (icon.isImmune)
        bounceAway(*icon.node);
    else
        icon.node->removeFromParent();
}

void FlyToModel::playThrottled(PieceSound sound) {
    // Indexed by the value of `PieceSound`, so the order here must match that enum.
    static constexpr std::array files{Sound::SOUND_BATTLE_UNDERATTACK, Sound::SOUND_BATTLE_IMMUNITY,
                                      Sound::SOUND_BATTLE_COLLECT};
    const auto kind = static_cast<std::size_t>(sound);
    // Each kind has its own gap, so a hit does not silence a bounce. A dropped sound leaves the
    // time untouched: of hits at 0, 0.03 and 0.06 seconds, the second is dropped and the third is
    // measured from the first.
    if (!hasElapsed(scheduler().now() - lastPlayed[kind].value_or(sharedPlayed[kind]), soundGap))
        return;
    lastPlayed[kind] = scheduler().now();
    audio().playSound(files[kind]);
}

} // namespace quillmora
