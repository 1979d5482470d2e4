/*
 * Plays the movements of a skeleton read from a data file and draws it bone by bone. `play` only
 * sets the state; the ticker calls `advance`, which moves the clock and lets `raiseNextEvent` hand
 * out the due events one at a time. Drawing and `bonePosition` leave that state alone: they derive
 * each bone's pose from the clock at that moment and combine it with those of its carriers. `data`
 * is shared and constant, and `movement` and `previous` point into it.
 */
#include "platform/animation/Armature.h"

#include "platform/animation/ArmatureData.h"
#include "platform/animation/ArmatureStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/render/TextureCache.h"

namespace quillmora {
namespace {

/// How long a pose takes to pass into the next movement, in seconds.
constexpr double easeOverTime = 0.1;

// A bone that the movement has no track for, or any bone before the first `play`, keeps its rest
// pose.
Pose poseIn(const Movement* movement, double time, std::size_t bone, const Pose& rest) {
    const Track* track = movement ? movement->track(bone) : nullptr;
    return track ? track->poseAt(time, rest) : rest;
}

/// Each bone's place and tint, from its pose and those of the bones that carry it.
std::vector<DrawState> place(const ArmatureData& data, const DrawState& state, const auto& poseOf) {
    std::vector<DrawState> placed(data.bones.size());
    // The order matters: a bone's parent must be in `placed` before the bone is worked out.
    for (const std::size_t bone : data.parentsFirst) {
        const auto parent = data.bones[bone].parent;
        const DrawState& carrier = parent ? placed[*parent] : state;
        const Pose pose = poseOf(bone);
        placed[bone] = {carrier.transform * pose.transform(), carrier.tint * pose.tint};
    }
    return placed;
}

} // namespace

Armature::Armature(std::string path)
    : path(std::move(path)), ticker(scheduler().every(0, [this] { advance(); })) {
    try {
        data = armatureStore().load(fullPath());
    } catch (const Error& error) {
        logError("{}", error.what());
        // An empty skeleton keeps `data` from being null, so the other methods need no check.
        data = std::make_shared<ArmatureData>();
    }
}

std::string Armature::fullPath() const {
    return path + ".csb";
}

Armature& Armature::play(std::string_view movementName, std::optional<bool> loop) {
    const Movement* next = data->findMovement(movementName);
    if (!next) {
        logError("{} has no movement '{}'", fullPath(), movementName);
        return *this;
    }
    // A character passes smoothly into and out of its idling; an effect or a story cuts.
    const bool easesOver = started && next != movement && (movement->loops || next->loops);
    // `started` turns true with the first event, so a movement replaced before that is not eased
    // out of; it also implies that `movement` is set. `previousTime` must be taken before `time`
    // goes back to 0.
    previous = easesOver ? movement : nullptr;
    previousTime = time;

    movement = next;
    time = 0;
    nextEvent = 0;
    loops = loop.value_or(next->loops);
    playing = true;
    paused = false;
    started = false;
    ++plays;
    return *this;
}

Armature& Armature::play(int index, std::optional<bool> loop) {
    if (index >= 0 && index < movementCount())
        return play(data->movements[index].name, loop);
    logError("{} has no movement number {}", fullPath(), index);
    return *this;
}

void Armature::stop() {
    playing = false;
    // The clock stands still from here on, so a half-done easing would freeze between two
    // movements.
    previous = nullptr;
}

Armature& Armature::setSpeed(double newSpeed) {
    speed = newSpeed;
    return *this;
}

std::string Armature::currentMovement() const {
    return movement ? movement->name : std::string();
}

int Armature::movementCount() const {
    return static_cast<int>(data->movements.size());
}

double Armature::movementLength(std::string_view movementName) const {
    const Movement* found = data->findMovement(movementName);
    return found ? found->length : 0;
}

Armature& Armature::onMovementEvent(MovementHandler handler) {
    movementHandler = std::move(handler);
    return *this;
}

Armature& Armature::onFrameEvent(FrameHandler handler) {
    frameHandler = std::move(handler);
    return *this;
}

void Armature::changeSkin(std::string_view bone, const std::string& pictureName) {
    const auto index = data->findBone(bone);
    if (!index) {
        logError("{} has no bone '{}'", fullPath(), bone);
        return;
    }
    changedSkins.resize(data->bones.size());
    changedSkins[*index] = std::make_shared<Skin>(Skin{textureCache().frame(pictureName)});
}

Vector2D Armature::bonePosition(std::string_view bone) const {
    if (const auto index = data->findBone(bone))
        return placeBones({})[*index].transform.origin;
    logError("{} has no bone '{}'", fullPath(), bone);
    return {};
}

Rect Armature::restBounds() const {
    const auto placed = place(*data, {}, [this](std::size_t bone) { return data->bones[bone].rest; });
    std::optional<Rect> all;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Skin* skin = data->findSkin(data->bones[i].skin);
        if (!skin || placed[i].tint.a == 0)
            continue;
        const Rect part = placed[i].transform.bounds(data->bones[i].placeOf(*skin));
        // The first part is united with itself, so that an empty rectangle at the origin does not
        // stretch the bounds.
        all = part.united(all.value_or(part));
    }
    return all.value_or(Rect{});
}

void Armature::advance() {
    const int thisPlay = plays;
    // Any handler may stop, pause or remove the armature, or play something else.
    const auto goesOn = [&] { return playing && !paused && isRunning() && plays == thisPlay; };
    if (!goesOn())
        return;
    time += stepSeconds * speed;
    if (time >= easeOverTime)
        previous = nullptr;
    while (goesOn() && raiseNextEvent()) {
    }
}

// Raises at most one event per call, with the start first, then due frame events, then the end of
// the movement, so that `advance` can check after each whether a handler has changed the state.
bool Armature::raiseNextEvent() {
    if (!started) {
        started = true;
        raise(MovementEvent::start);
    } else if (nextEvent < movement->events.size() && hasElapsed(time, movement->events[nextEvent].time)) {
        // Counted on before the handler runs, because a `play` in there resets `nextEvent`.
        const FrameEvent& event = movement->events[nextEvent++];
        if (const FrameHandler handler = frameHandler)
            handler(event.name);
    } else if (!hasElapsed(time, movement->length)) {
        return false;
    } else if (loops) {
        // Subtracting keeps the overshoot: 1.05 s in a loop of 1 s goes on at 0.05 s.
        time -= movement->length;
        nextEvent = 0;
        // Otherwise a loop shorter than easeOverTime would begin its easing again.
        previous = nullptr;
        raise(MovementEvent::loopComplete);
    } else {
        // Set back to the end to hold the last pose. The stop precedes the event, so that a `play`
        // in the handler is not undone.
        time = movement->length;
        stop();
        raise(MovementEvent::complete);
    }
    return true;
}

void Armature::raise(MovementEvent event) {
    // A copy, because a handler may replace itself.
    if (const MovementHandler handler = movementHandler)
        handler(event, movement->name);
}

Pose Armature::poseOf(std::size_t bone) const {
    const Pose& rest = data->bones[bone].rest;
    const Pose pose = poseIn(movement, time, bone, rest);
    if (!previous)
        return pose;
    // The earlier movement stays frozen at `previousTime`. From 350 to 10 degrees the difference
    // of 340 becomes -20, so the bone turns on from -10 to 10 instead of back through 340.
    Pose earlier = poseIn(previous, previousTime, bone, rest);
    // A whole turn that was just made is not wound back.
    earlier.rotation = pose.rotation + std::remainder(earlier.rotation - pose.rotation, 360);
    return mix(earlier, pose, time / easeOverTime);
}

// A changed skin wins over the key's, and that over the bone's own; null means that nothing is
// drawn.
const Skin* Armature::skinOf(std::size_t bone) const {
    if (!changedSkins.empty() && changedSkins[bone])
        return changedSkins[bone].get();
    const Track* track = movement ? movement->track(bone) : nullptr;
    const Key* key = track ? &track->keyAt(time) : nullptr;
    return data->findSkin(key && !key->skin.empty() ? key->skin : data->bones[bone].skin);
}

std::vector<DrawState> Armature::placeBones(const DrawState& state) const {
    return place(*data, state, [this](std::size_t bone) { return poseOf(bone); });
}

// Bones are drawn in the order of the file, so later ones cover earlier ones, whichever carries
// the other.
void Armature::draw(Canvas& canvas, const DrawState& state) {
    const std::vector<DrawState> placed = placeBones(state);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Bone& bone = data->bones[i];
        if (const Skin* skin = placed[i].tint.a > 0 ? skinOf(i) : nullptr)
            canvas.drawFrame(skin->frame, placed[i].transform, bone.placeOf(*skin),
                             {placed[i].tint, bone.blend});
    }
}

// The copy plays the current movement from its start, and only if one is under way; handlers and
// the pause are not taken along.
std::unique_ptr<Node> Armature::cloneKind() const {
    auto copy = std::make_unique<Armature>(path);
    copy->changedSkins = changedSkins;
    copy->speed = speed;
    if (playing)
        copy->play(movement->name, loops);
    return copy;
}

} // namespace quillmora
