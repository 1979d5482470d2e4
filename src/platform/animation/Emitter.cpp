#include "platform/animation/Emitter.h"

#include "platform/core/Engine.h"
#include "platform/core/Outline.h"
#include "platform/core/Random.h"
#include "platform/storage/Files.h"

#include <map>

namespace quillmora {
namespace {

/// In a burst or in a second. An updated file must not be able to use up the memory.
constexpr int mostParticles = 2000;

struct EmitterCache {
    std::map<std::string, std::shared_ptr<const Emitter>> byFile;
};

Emitter::Varied readVaried(const Outline& line) {
    return {line.toNumber(line.name), line.number("vary"),
            line.has("end") ? std::optional(line.number("end")) : std::nullopt};
}

void readProperty(const Outline& line, Emitter& emitter) {
    constexpr std::pair<std::string_view, Emitter::Varied Emitter::*> varied[] = {{"life", &Emitter::life},
                                                                                  {"angle", &Emitter::angle},
                                                                                  {"speed", &Emitter::speed},
                                                                                  {"size", &Emitter::size},
                                                                                  {"spin", &Emitter::spin}};
    for (const auto& [kind, member] : varied)
        if (line.kind == kind)
            emitter.*member = readVaried(line);
    if (line.kind == "area") {
        emitter.area = line.toPair(line.name);
    } else if (line.kind == "gravity") {
        emitter.gravity = line.toPair(line.name);
    } else if (line.kind == "color") {
        emitter.startColor = line.toColor(line.name);
        emitter.endColor = line.color("end", emitter.startColor);
    }
}

Emitter readEmitter(const std::string& path) {
    const Outline top = Outline::parseTop(readFile(path), path, "emitter");
    for (const char* count : {"rate", "burst"})
        if (top.number(count) < 0 || top.number(count) > mostParticles)
            top.fail(fmt::format("'{}' runs from 0 to {}", count, mostParticles));
    Emitter emitter{.picture = top.text("picture"),
                    .blend = top.text("blend") == "add" ? Blend::additive : Blend::normal,
                    .duration = top.number("duration", -1),
                    .rate = top.number("rate"),
                    .burst = static_cast<int>(top.number("burst")),
                    .follows = top.flag("follow", true)};
    for (const Outline& line : top.children)
        readProperty(line, emitter);
    return emitter;
}

} // namespace

double Emitter::Varied::draw(Random& random) const {
    return middle + random.real(-vary, vary);
}

std::shared_ptr<const Emitter> Emitter::load(const std::string& file) {
    std::shared_ptr<const Emitter>& emitter = service<EmitterCache>().byFile[file];
    if (!emitter)
        emitter = std::make_shared<const Emitter>(files().load(file, readEmitter));
    return emitter;
}

} // namespace quillmora
