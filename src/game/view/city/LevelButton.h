#pragma once

#include "game/data/TollgateData.h"
#include "platform/scene/Node.h"

/// Dresses and wires a level's button on the world map, for each of its three states.
namespace quillmora::levelButton {

/// `isJustWon` takes the finger away and pops the stars in one by one.
void showPassed(Node& button, const TollgateRow& level, bool isJustWon);
/// Gives back the finger that points at it. `isJustReached` lifts the seal first.
Node& showCurrent(Node& button, const TollgateRow& level, bool isJustReached);
void showFuture(Node& button);

} // namespace quillmora::levelButton
