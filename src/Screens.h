#pragma once

namespace quillmora {

/// Tells the scene and dialog managers which class stands behind each module path.
void registerScreens();

} // namespace quillmora
