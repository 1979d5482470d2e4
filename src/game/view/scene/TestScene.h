#pragma once

#include "game/view/base/BaseScene.h"

namespace quillmora {

/// A place to try things out. Only the developer console leads here.
class TestScene final : public BaseScene {
public:
    TestScene();
};

} // namespace quillmora
