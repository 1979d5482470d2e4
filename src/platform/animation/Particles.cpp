#include "platform/animation/Particles.h"

#include "platform/animation/Emitter.h"
#include "platform/animation/Timeline.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/render/TextureCache.h"

#include <limits>

namespace quillmora {
namespace {

/// Gives each emitter a seed of its own without drawing on the game's generator.
struct ParticleSeeds {
    Random random{1};
};

} // namespace

Particles::Particles(std::string file)
    : file(std::move(file)), ticker(scheduler().every(0, [this] { advance(); })),
      random(service<ParticleSeeds>().random.between(0, 1'000'000)) {
    try {
        emitter = Emitter::load(this->file);
    } catch (const Error& error) {
        logError("{}", error.what());
        emitter = std::make_shared<Emitter>();
    }
    picture = textureCache().frame(emitter->picture);
    reset();
}

void Particles::stop() {
    emitsUntil = std::min(emitsUntil, age);
}

void Particles::reset() {
    particles.clear();
    age = 0;
    emitsUntil = emitter->duration < 0 ? std::numeric_limits<double>::infinity() : emitter->duration;
    drawnAge = 0;
    drawnSource.reset();
}

Particles& Particles::setAutoRemove(bool removes) {
    autoRemove = removes;
    return *this;
}

void Particles::advance() {
    if (!isRunning())
        return;
    age += stepSeconds;
    if (autoRemove && hasElapsed(age, emitsUntil + emitter->longestLife()))
        removeFromParent();
}

/// Those born since the last drawing are spread along the way that the emitter has come.
void Particles::catchUp(Vector2D source) {
    if (!drawnSource)
        for (int i = 0; i < emitter->burst; ++i)
            emit(0, source);
    const double earliest = std::max(drawnAge, age - emitter->longestLife());
    const double latest = std::min(age, emitsUntil);
    for (auto n = std::llround(std::floor(earliest * emitter->rate)) + 1; n <= latest * emitter->rate; ++n) {
        const double birth = n / emitter->rate;
        emit(birth, mix(drawnSource.value_or(source), source, (birth - drawnAge) / (age - drawnAge)));
    }
    std::erase_if(particles,
                  [this](const Particle& particle) { return age - particle.birth >= particle.life; });
    drawnAge = age;
    drawnSource = source;
}

void Particles::emit(double birth, Vector2D source) {
    const Vector2D area = emitter->area;
    const double direction = toRadians(emitter->angle.draw(random));
    particles.push_back({.birth = birth,
                         .life = emitter->life.draw(random),
                         .source = source,
                         .offset = {random.real(-area.x, area.x), random.real(-area.y, area.y)},
                         .velocity = Vector2D::polar(direction, emitter->speed.draw(random)),
                         .size = emitter->size.draw(random),
                         .spin = emitter->spin.draw(random)});
}

void Particles::draw(Canvas& canvas, const DrawState& state) {
    if (!picture)
        return;
    catchUp(state.transform.origin);
    const double turn = emitter->spin.end.value_or(emitter->spin.middle) - emitter->spin.middle;
    for (const Particle& particle : particles) {
        const double time = age - particle.birth;
        const double share = time / particle.life;
        const double scale =
            mix(particle.size, emitter->size.end.value_or(particle.size), share) / picture.size.width;
        const Pose pose{particle.offset + particle.velocity * time + emitter->gravity * (time * time / 2),
                        particle.spin + turn * share,
                        {scale, scale},
                        mix(emitter->startColor, emitter->endColor, share)};
        Transform space = state.transform;
        if (!emitter->follows)
            space.origin = particle.source;
        canvas.drawFrame(picture, space * pose.transform(), {picture.size.center() * -1, picture.size},
                         {state.tint * pose.tint, emitter->blend});
    }
}

std::unique_ptr<Node> Particles::cloneKind() const {
    auto copy = std::make_unique<Particles>(file);
    copy->setAutoRemove(autoRemove);
    return copy;
}

} // namespace quillmora
