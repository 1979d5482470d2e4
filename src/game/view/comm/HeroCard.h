#pragma once

#include "game/view/comm/Role.h"

namespace quillmora {

// The pictures of a hero type.
std::string typeFrame(int type);
std::string typePiece(int type);
std::string typeBackdrop(int type);

/// A portrait or a weapon's icon.
std::string photoPicture(const std::string& name);
/// The piece that carries the hero's skill on the board.
std::string skillPiece(const RoleRow& hero);

/// Fills the dialog's card "bg", a HeroCard piece, and stands the hero at "nodePetLoc" in place of any other.
Role& showHeroCard(Node& dialog, const RoleRow& hero);
/// The card's captions "Attack" and "Skill", and the attack, where the growth card has them.
void showAttackAndSkill(Node& dialog, const RoleRow& hero);
/// The hero cheers and speaks.
void greet(Role& role);

} // namespace quillmora
