/*
 * Checks a particle emitter and writes it to the package as it was read. A property's value is the
 * name of its line, which the attribute checks do not cover, so checkProperty converts it by kind
 * and drops the result, as the call serves to fail on a bad value. Writing comes last, so a faulty
 * source does not replace the file.
 */
#include "bake/Bakers.h"
#include "bake/Grammar.h"

namespace quillmora::bake {
namespace {

void checkProperty(const Outline& line) {
    if (line.kind == "life" || line.kind == "angle" || line.kind == "speed") {
        checkLeaf(line, "vary");
        line.toNumber(line.name);
    } else if (line.kind == "size" || line.kind == "spin") {
        checkLeaf(line, "vary end");
        line.toNumber(line.name);
        // The grammar's tables give "end" no form, as it differs by kind: a number here, a color
        // below color.
        line.number("end");
    } else if (line.kind == "area" || line.kind == "gravity") {
        checkLeaf(line, "");
        line.toPair(line.name);
    } else if (line.kind == "color") {
        checkLeaf(line, "end");
        line.toColor(line.name);
        line.color("end");
    } else {
        failUnknownKind(line);
    }
}

} // namespace

void bakeParticles(Job& job, const std::string& source) {
    const Outline emitter = job.readTop(source, "emitter");
    checkAttributes(emitter, "picture blend duration rate burst follow");
    job.requirePicture(emitter.text("picture"), emitter);
    std::ranges::for_each(emitter.children, checkProperty);
    job.write("particle/" + assetName(source) + ".plist", emitter);
}

} // namespace quillmora::bake
