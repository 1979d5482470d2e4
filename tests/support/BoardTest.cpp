/*
 * Shows a board without a battle around it, turns its events into a list of names and plays lines
 * on it by touch. showBoard() must come first, since the other methods work on the board it
 * creates. Waiting is done by running the game until a condition holds.
 */
#include "support/BoardTest.h"

#include "game/view/battle/board/BoardViews.h"
#include "platform/core/Scheduler.h"

namespace quillmora {

void BoardTest::showBoard(ElementLayerData data, ToolHook tools) {
    board = &enterBlankScene().add<ElementLayer>(std::move(data), std::move(tools));
    // Adds one listener per event name given; each keeps its own copy of the name.
    const auto note = [this](auto... names) {
        (board->addEventListener(names, [this, name = names.name] { events.emplace_back(name); }), ...);
    };
    using namespace BattleEvent;
    note(OnTouchBegan, OnConnected, OnConnectBack, OnTouchEnd, NEWBIE_EVENT, UPDATE_DATA, OnDeleteOne,
         OnCONVER, OnDeleteComplete, FALL_COMPLETE, OnDropMonsterSkill, NON_THREN, OnBattleSpeak);
    // This event carries a flag, so it is noted by its outcome instead of its name.
    board->addEventListener(OnTouchEndDelete, [this](bool isRefused) {
        events.emplace_back(isRefused ? "refused" : "accepted");
    });
    board->eliminateWidget.onToolRemoved = [this] { events.emplace_back("tool removed"); };
    await(ENGINE_STOP);
    // Drops the events of the first fall, so that a test sees only its own.
    events.clear();
}

void BoardTest::play(const BoardRows& rows, ToolHook tools) {
    showBoard(boardOf(rows), std::move(tools));
    startTurn();
}

void BoardTest::startTurn() {
    board->checkThreeWidgetInAll();
    // The input opens while a shuffled or thrown piece may still be on its way.
    ASSERT_TRUE(runUntil([this] { return board->isReady() && !board->views.isAnyMoving(); }));
    EXPECT_EQ(board->findFault(), "");
}

// The first cell gets both the touch and a move, and the last position is kept for release().
void BoardTest::trace(const Places& places) {
    finger = board->windowPosition(cell(places.front().x, places.front().y));
    touch(TouchPhase::began, finger);
    for (const MapCell place : places)
        moveOnto(place);
}

void BoardTest::moveOnto(MapCell place) {
    finger = board->windowPosition(cell(place.x, place.y));
    touch(TouchPhase::moved, finger);
}

void BoardTest::removeLine(const Places& places) {
    trace(places);
    release();
    // Forgets what drawing and releasing sent, leaving the events that come during the wait.
    events.clear();
    awaitRemoval();
}

void BoardTest::fall() {
    board->activateFallEngine();
    await(BattleEvent::ENGINE_STOP);
}

double BoardTest::await(EventName<> event) {
    const double start = scheduler().now();
    bool hasCome = false;
    // Listens only from here on, so an event sent before the call is not noticed.
    const Subscription listener = eventDispatcher().listen(event, [&] { hasCome = true; });
    EXPECT_TRUE(runUntil([&] { return hasCome; })) << event.name;
    return scheduler().now() - start;
}

double BoardTest::awaitRemoval() {
    const double start = scheduler().now();
    EXPECT_TRUE(runUntil([this] { return !board->eliminateWidget.isBusy(); }));
    return scheduler().now() - start;
}

} // namespace quillmora
