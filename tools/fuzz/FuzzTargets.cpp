/*
 * Hands one input to one of five readers of outside data and tells whether it was refused. An
 * Error or a logged error counts as a refusal, while a broken promise leaves feed as another
 * exception and so reaches the fuzzer. Saves, versions and replies go straight to their readers
 * and are mostly checked by a round trip. Modules and outlines are also written to the scratch
 * folder and loaded by a fresh engine, which the constructor starts for the first time.
 */
#include "fuzz/FuzzTargets.h"

#include "game/data/LevelMap.h"
#include "game/data/MonsterData.h"
#include "game/data/Tables.h"
#include "game/manager/Base64.h"
#include "game/manager/SaveValue.h"
#include "game/manager/VersionFile.h"
#include "game/view/serverInterface/ServerReply.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Particles.h"
#include "platform/core/Outline.h"
#include "platform/host/Desktop.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/storage/DataModule.h"
#include "platform/ui/Layout.h"

#include <algorithm>

namespace quillmora {
namespace {

using Seeds = std::vector<std::string>;

// Ties a module's name to the game's own loader that reads it. Several names may share one loader.
struct UpdatableModule {
    const char* name;
    void (*load)();
};

constexpr UpdatableModule updatableModules[] = {
    {"game.map.map1014", [] { levelMap("map1014"); }}, {"game.data.MonsterData", [] { monsterData(); }},
    {"game.data.ColorData", loadUpdatableTables},      {"game.data.ItemIndexData", loadUpdatableTables},
    {"game.data.ServerCodeData", loadUpdatableTables},
};

// Throws a std::logic_error and not an Error, since feed would take an Error for a refused input
// and the broken promise would go unseen.
void require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(promise);
}

/// The first line says what the rest stands for.
std::pair<std::string_view, std::string_view> splitHeading(std::string_view input) {
    // Only the first line break counts: "pet1\n[]" gives "pet1" and "[]". Both parts are views
    // into the input and last no longer than it does.
    const std::size_t end = input.find('\n');
    if (end == std::string_view::npos)
        throw Error("the input has no heading");
    return {input.substr(0, end), input.substr(end + 1)};
}

void feedSave(std::string_view input) {
    // This takes the whole input, before the heading is looked for, so an input without one still
    // tries the codec. The decoded text may be longer than the input, but must begin with it.
    require(Base64::from_base64(Base64::to_base64(input)).starts_with(input), "the codec loses nothing");
    const auto [name, text] = splitHeading(input);
    // An Error from this first reading means that the input was bad, and goes on to feed as a
    // refusal.
    const std::string written =
        toJsonText(fromJsonText(name, name == "encoded" ? Base64::from_base64(text) : text));
    // The text is now the game's own writing, so a refusal here breaks a promise and must not pass
    // for bad input.
    try {
        fromJsonText(name, written);
    } catch (const Error&) {
        require(false, "an entry that was written can be read");
    }
}

void feedVersion(std::string_view text) {
    const Version newest = VersionFile::read(text, {.number = 1}).newest;
    // Only the number has to survive being stored and read back.
    require(Version::fromStored(newest.toStored()).number == newest.number, "the version can be stored");
}

void feedReply(std::string_view bytes) {
    MessageReader reader(RECVBUFFERSIZE * 2);
    // The bytes come in two parts, 5 and 6 of 11, so that the reader has to keep an unfinished
    // message between calls. The second part is fed only if the first gave no message.
    std::optional<Message> message = reader.feed(bytes.substr(0, bytes.size() / 2));
    if (!message)
        message = reader.feed(bytes.substr(bytes.size() / 2));
    if (!message)
        throw Error("the message is not whole");
    require(unpackValues(packValues(message->values)) == message->values, "packing loses nothing");
    // Built for what its constructor does with the message, then dropped at once.
    ServerReply{*message};
}

// Steps 20 frames and draws two of them, numbers 1 and 11, so that both updating and drawing meet
// the input.
void watchBriefly() {
    Canvas canvas(stageSize());
    for (int frame = 0; frame < 20; ++frame) {
        Engine::current().step();
        if (frame % 10 == 1)
            drawStage(canvas);
    }
}

// Each seed is an entry's name, a line break and its JSON, as feedSave splits them. The "encoded"
// one holds Base64 instead. The packaged defaults add a seed for each of their fields.
Seeds saveSeeds() {
    const std::string date =
        R"("date":{"year":2025,"month":6,"day":16,"hour":24,"min":0,"sec":0,"isdst":false})";
    Seeds seeds{"encoded\n" + Base64::to_base64("250"),
                "1001\n" + toJsonText(PointRecord{3, true}),
                "pet1\n" + toJsonText(PetRecords{{1, 1001, true}}),
                "items\n" + toJsonText(ItemCounts{{65, 2}}),
                "friendInfo\n" + toJsonText(FriendRecords{{"Ann", 12, 30}}),
                "sign\n{\"day\":1,\"time\":5," + date + "}"};
    const DataValue defaults = packageDataModule("game.data.UserData");
    for (const DataValue& field : defaults["1"].entries())
        seeds.push_back(field.key() + "\n" + toJsonText(fromDefault(field)));
    return seeds;
}

Seeds replySeeds() {
    using Record = WireValue::Record;
    const Record ann{{"nickname", "Ann"}, {"cur_stage", 1012}, {"star", 30}};
    return {framesOf(Message{1, {Record{{"err", 7}}}}),
            framesOf(Message{1, {Record{{"type", 1}, {"userid", "100001"}}}}),
            framesOf(Message{2, {Record{{"type", 3}, {"friends", Record{{"100002", ann}}}}}})};
}

} // namespace

FuzzTargets::FuzzTargets(std::string scratchFolder) : folder(std::move(scratchFolder)) {
    // The readers that never restart the engine run under this one, with an empty file in the
    // scratch folder.
    restartWith("nothing", "");
}

// Any name other than the first four is taken for an outline, so callers check the name first.
bool FuzzTargets::feed(std::string_view target, std::string_view input) {
    // The log callback of the running engine adds to this, so it has to start from zero for each
    // input.
    loggedErrors = 0;
    try {
        if (target == "save")
            feedSave(input);
        else if (target == "module")
            feedModule(input);
        else if (target == "version")
            feedVersion(input);
        else if (target == "reply")
            feedReply(input);
        else
            feedOutline(input);
    } catch (const Error&) {
        return false;
    }
    // A reader may log an error and carry on instead of throwing, and that is a refusal too.
    return loggedErrors == 0;
}

Seeds FuzzTargets::seedsOf(std::string_view target) const {
    if (target == "save")
        return saveSeeds();
    if (target == "reply")
        return replySeeds();
    if (target == "version")
        return {R"(return { now = 2, [2] = { version = "1.0.2", res = { "res/ui01.png", "src/a.lua" } } })"};

    // A module's seed begins with its name, because feedModule picks the loader by that heading.
    // The outlines are whole files, without a heading.
    Seeds seeds;
    const std::string& package = environment().packagePath;
    if (target == "module")
        for (const UpdatableModule& module : updatableModules)
            seeds.push_back(
                fmt::format("{}\n{}", module.name, readFile(package + "src/" + dataModuleFile(module.name))));
    else
        for (const char* file :
             {"ui02.plist", "particle/particle_kuang.plist", "effect/effect_002/effect_002.csb",
              "LoadScene.csb", "FriendDialog.csb", "Node_tianjiahaoyou.csb", "bagDialog.csb"})
            seeds.push_back(readFile(package + "res/" + file));
    return seeds;
}

// The order matters: the old engine goes before its file does, and the new file is in place before
// the next engine starts. The log callback holds this object's address, so the object must not
// move while the engine lives.
void FuzzTargets::restartWith(const std::string& file, std::string_view content) {
    engine.reset();
    removeFile(updatedFile);
    updatedFile = folder + file;
    require(writeFile(updatedFile, content), "the scratch folder can be written");
    engine.emplace(Environment{
        .packagePath = packageBesideProgram(),
        .log = [this](Severity severity, std::string_view) { loggedErrors += severity == Severity::error; }});
    std::vector<std::string> paths = Files::pathsBelow(environment().packagePath);
    // The scratch folder comes first in the search, so its file hides the packaged one of the same
    // name.
    paths.insert(paths.begin(), folder);
    files().setSearchPaths(std::move(paths));
}

void FuzzTargets::feedModule(std::string_view input) {
    const auto [name, text] = splitHeading(input);
    // Evaluated before the table is searched, so text under an unknown heading is still tried,
    // though no engine is restarted for it.
    evaluateDataModule(text, "module");
    for (const UpdatableModule& module : updatableModules) {
        if (module.name != name)
            continue;
        restartWith(dataModuleFile(name), text);
        module.load();
    }
}

/// What the outline is taken for goes by its first word.
void FuzzTargets::feedOutline(std::string_view text) {
    const Outline outline = Outline::parse(text, "outline");
    // An outline without children has an empty kind and is loaded as a layout.
    const std::string kind = outline.children.empty() ? "" : outline.children.front().kind;
    const std::string file = "fuzzed.csb";
    // The armature branch below asks for "fuzzed", this name without its ending, so the two must
    // change together.
    restartWith(file, text);
    if (kind == "sheet")
        return textureCache().addSpriteFrames(file, "ui02.png");

    auto scene = std::make_unique<Node>();
    if (kind == "armature") {
        scene->add<Armature>("fuzzed").play(0);
    } else if (kind == "emitter") {
        scene->add<Particles>(file);
    } else {
        // The restart left nothing cached, so these sheets are loaded anew each time, ahead of the
        // layout that may use their frames.
        textureCache().addSpriteFrames("ui01.plist", "ui01.png");
        textureCache().addSpriteFrames("ui02.plist", "ui02.png");
        playTimeline(scene->addChild(loadLayout(file)), file, true);
    }
    director().replaceScene(std::move(scene));
    watchBriefly();
}

} // namespace quillmora
