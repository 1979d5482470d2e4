#pragma once

#include "platform/animation/Timeline.h"
#include "platform/scene/Node.h"

namespace quillmora {

struct ArmatureData;
struct Movement;
struct Skin;

/// `complete` ends a movement that plays once, `loopComplete` each pass of one that loops.
enum class MovementEvent { start, complete, loopComplete };

/// A skeletal animation, drawn around the node's position; the node itself has no size. Its clock
/// runs while it is in the running scene. Events come from the step, never from inside `play`, and
/// their handlers may play another movement or remove the armature.
class Armature : public Node {
public:
    using MovementHandler = std::function<void(MovementEvent event, const std::string& movement)>;
    using FrameHandler = std::function<void(const std::string& event)>;

    /// The path has no suffix: "role/role_hero_009/role_hero_009". A missing file is logged and
    /// gives an armature without bones or movements.
    explicit Armature(std::string path);

    /// The name of its data file, as `ArmatureStore` knows it.
    std::string fullPath() const;

    /// Plays from the start, even after `pause`; it loops as its file says unless told otherwise. A
    /// missing movement is logged and changes nothing.
    Armature& play(std::string_view movementName, std::optional<bool> loop = {});
    /// The first movement is 0.
    Armature& play(int index, std::optional<bool> loop = {});
    /// Holds the pose, with no further events.
    void stop();
    void pause() { paused = true; }
    void resume() { paused = false; }
    /// 1 is the speed at which the movements were made.
    Armature& setSpeed(double newSpeed);

    /// A movement is under way, paused or not.
    bool isPlaying() const { return playing; }
    bool isPaused() const { return paused; }
    /// The last one played; empty before the first.
    std::string currentMovement() const;
    int movementCount() const;
    /// In seconds; 0 for a missing one.
    double movementLength(std::string_view movementName) const;

    /// Each takes the place of the earlier handler.
    Armature& onMovementEvent(MovementHandler handler);
    Armature& onFrameEvent(FrameHandler handler);

    /// Shows a picture such as "weapon/weapon_axe_01.png" on the bone, in place of its own skin.
    void changeSkin(std::string_view bone, const std::string& pictureName);
    /// Where the bone's pivot is now, in the armature's coordinates.
    Vector2D bonePosition(std::string_view bone) const;
    /// Around the parts that show at rest, in the armature's coordinates.
    Rect restBounds() const;

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    std::unique_ptr<Node> cloneKind() const override;

private:
    void advance();
    /// False when none is due.
    bool raiseNextEvent();
    void raise(MovementEvent event);
    Pose poseOf(std::size_t bone) const;
    const Skin* skinOf(std::size_t bone) const;
    std::vector<DrawState> placeBones(const DrawState& state) const;

    std::string path;
    std::shared_ptr<const ArmatureData> data;
    Subscription ticker;
    MovementHandler movementHandler;
    FrameHandler frameHandler;

    const Movement* movement = nullptr;
    double time = 0;
    double speed = 1;
    std::size_t nextEvent = 0;
    /// Counts the calls of `play`, to tell when a handler has started something else.
    int plays = 0;
    bool loops = false;
    bool playing = false;
    bool paused = false;
    bool started = false;

    /// The movement before this one and how far it had come, while the pose still eases out of it.
    const Movement* previous = nullptr;
    double previousTime = 0;

    /// By bone; empty until a skin is changed.
    std::vector<std::shared_ptr<const Skin>> changedSkins;
};

} // namespace quillmora
