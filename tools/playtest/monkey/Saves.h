#pragma once

#include "playtest/battle/Dice.h"

#include <string>

namespace quillmora {

/// Fills the save as if so many levels had been won.
void makeUpSave(int levelsWon, Dice& dice);
/// Makes the player penniless, rich or anything between, in each kind of goods.
void makeUpPurse(Dice& dice);

/// Puts a copy of the build flags into the writable folder, each on or off. They hold from the next start.
void makeUpBuildFlags(const std::string& writablePath, Dice& dice);

} // namespace quillmora
