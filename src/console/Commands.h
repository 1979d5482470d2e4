#pragma once

namespace quillmora {

class Interpreter;

/// Gives the console's commands their reach into the game.
void defineCommands(Interpreter& interpreter);

} // namespace quillmora
