#pragma once

#include "platform/core/Random.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Node.h"

#include <optional>

namespace quillmora {

struct Emitter;

/// Emits particles around its position from the moment it is in the running scene. They exist only
/// as they are drawn, and come from a generator of their own, so drawing never changes the game.
class Particles : public Node {
public:
    /// From a file such as "particle/particle_kuang.plist". A missing file is logged and emits nothing.
    explicit Particles(std::string file);

    /// Emits no more; the particles under way live out their time.
    void stop();
    /// Starts afresh.
    void reset();
    bool isEmitting() const { return age < emitsUntil; }
    /// Leaves the parent once the last particle has gone.
    Particles& setAutoRemove(bool removes);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    std::unique_ptr<Node> cloneKind() const override;

private:
    /// As it was born; the rest follows from its age.
    struct Particle {
        double birth = 0;
        double life = 0;
        /// Where the emitter was in the window.
        Vector2D source;
        Vector2D offset;
        Vector2D velocity;
        double size = 0;
        double spin = 0;
    };

    void advance();
    void catchUp(Vector2D source);
    void emit(double birth, Vector2D source);

    std::string file;
    std::shared_ptr<const Emitter> emitter;
    SpriteFrame picture;
    Subscription ticker;
    Random random;
    std::vector<Particle> particles;
    double age = 0;
    double emitsUntil = 0;
    bool autoRemove = false;

    /// The age and the place in the window at the last drawing; no place before the first.
    double drawnAge = 0;
    std::optional<Vector2D> drawnSource;
};

} // namespace quillmora
