/*
 * Plays turns at random: most draw a line found by a random walk on a `Sketch`, the others cancel
 * a line, spend a tool or tap a hero. `cancelLine` doubles as a check, since it compares moves,
 * pieces and gauges before and after and throws when they differ in a way it does not allow. Every
 * choice takes from the one `dice`, so adding or reordering a roll shifts the later ones for the
 * same seed.
 */
#include "playtest/battle/RandomPlayer.h"

#include "game/manager/SharedManager.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/panel/MovesPanel.h"
#include "game/view/battle/panel/SkillInfoLayer.h"
#include "game/view/battle/panel/ToolBarLayer.h"
#include "game/view/comm/Role.h"

#include <set>

namespace quillmora {
namespace {

constexpr std::array tools{Config::TOOL_BRUSH, Config::TOOL_MAGIC_BALL, Config::TOOL_BOMB};
constexpr int mostStarts = 100;

/// All that a cancelled line must leave as it was.
std::vector<int> stateOf(const Battlefield& field) {
    // Moves first, then two numbers for each cell in board order, so that two results can be
    // compared whole. An empty cell or a missing skill counts as 0.
    std::vector<int> state{field.goals.getMoves()};
    for (const ElementData* cell : field.elementLayer.data.data) {
        state.push_back(cell->widget ? cell->widget->eliminate.id : 0);
        state.push_back(cell->widget && cell->widget->skill ? cell->widget->skill->id : 0);
    }
    return state;
}

/// By colour.
std::map<int, int> chargesOf(const Battlefield& field) {
    std::map<int, int> charges;
    for (const auto& [colour, hero] : field.pets)
        charges[colour] = field.petSkillInfo.getCharge(colour);
    return charges;
}

// Adds to `full` and never removes, so over several calls it keeps each gauge that was full at any
// of them.
void noteFullGauges(const Battlefield& field, std::set<int>& full) {
    for (const auto& [colour, hero] : field.pets)
        if (field.petSkillInfo.skillIsDrop(colour))
            full.insert(colour);
}

} // namespace

void RandomPlayer::takeTurn() {
    // Each roll is made only if the one before failed: 15% cancel, 0.85 * 0.1 = 8.5% go for a
    // tool, about 2.3% for the cards, and some 74% draw.
    if (dice.chance(0.15)) {
        cancelLine();
    } else if (dice.chance(0.1)) {
        useTool();
    } else if (dice.chance(0.03)) {
        readHeroCards();
    } else {
        draw(anyStroke());
        if (dice.chance(0.1))
            pause();
    }
}

bool RandomPlayer::wantsToContinue() {
    return sharedManager().readData(Config::Relive) > 0 && dice.chance(0.25);
}

Stroke RandomPlayer::anyStroke() {
    Sketch sketch(field());
    const Cells starts = sketch.continuations();
    for (int tries = 0; tries < mostStarts && !starts.empty(); ++tries) {
        Stroke stroke;
        for (Cells next = starts; !next.empty() && (!sketch.isLongEnough() || dice.chance(0.8));
             next = sketch.continuations()) {
            sketch.extend(*dice.anyOf(next));
            stroke.push_back(*sketch.line().back());
            // The stroke keeps the steps back, while the sketch holds what stays: A, B, back to A,
            // then C gives the stroke A B A C and the line A C. The first cell is never given up.
            while (sketch.line().size() > 1 && dice.chance(0.15)) {
                sketch.stepBack();
                stroke.push_back(*sketch.line().back());
            }
        }
        if (sketch.isLongEnough())
            return stroke;
        // Emptied, the sketch is as it was when `starts` was taken, so the next try may use them
        // again.
        while (!sketch.line().empty())
            sketch.stepBack();
    }
    return hint();
}

void RandomPlayer::cancelLine() {
    const std::vector<int> before = stateOf(field());
    const std::map<int, int> charged = chargesOf(field());
    Stroke stroke = anyStroke();
    const bool isTooShort = dice.chance(0.5);
    // Cut to fewer than `shortest` cells, the stroke cannot make a line that is long enough, so a
    // normal release must drop it too.
    if (isTooShort)
        stroke.resize(dice.between(1, ElementPath::shortest - 1));
    std::set<int> full;
    // Before the first touch as well, for a gauge may be full already.
    noteFullGauges(field(), full);
    trace(stroke, [&full] { noteFullGauges(field(), full); });
    release(isTooShort ? TouchPhase::ended : TouchPhase::cancelled);
    if (stateOf(field()) != before)
        throw Error("a cancelled line has changed the board or the moves");
    // A gauge that the line filled to the top gives back all that the line had counted for it, more
    // than the top took in; any other comes back to where it was.
    for (const auto& [colour, charge] : chargesOf(field()))
        if (charge > charged.at(colour) || (charge < charged.at(colour) && !full.contains(colour)))
            throw Error("a cancelled line has moved gauge {} from {} to {}", colour, charged.at(colour),
                        charge);
}

void RandomPlayer::useTool() {
    const ToolBarLayer& bar = field().clsToolBar;
    const int tool = dice.anyOf(tools);
    if (!bar.isVisible() || bar.countOf(tool) == 0)
        return;
    game.tap(bar.buttonOf(tool));
    trace({{dice.between(Grid::firstColumn, Grid::lastColumn), dice.between(1, Grid::generationRow - 1)}});
    release();
}

void RandomPlayer::pause() {
    // Too soon for the battle to have ended, late enough for pieces to be in the air.
    game.run(dice.real(0, 0.8));
    game.tap(field().movesUi.child("Button_1"));
    game.run(GameHarness::popInSeconds + dice.real(0, 3));
    if (GameHarness::isOpen(Dialog::giveUp))
        game.press("Button_1");
}

void RandomPlayer::readHeroCards() {
    if (const Role* hero = field().petOf(dice.between(1, Config::DATA_PETTYPE_COUNT))) {
        const Vector2D chest = hero->getPosition() + Vector2D{0, 80};
        game.tap(chest);
        game.run(dice.real(0, 1));
        game.tap(chest);
    }
}

} // namespace quillmora
