#pragma once

#include "game/view/base/BaseScene.h"
#include "platform/render/Sprite.h"

namespace quillmora {

/// Shows the logo. Only the developer console leads here.
class LoginScene final : public BaseScene {
public:
    LoginScene() { bgLayer.add<Sprite>("ui/picture/logo.jpg").stageCenter(); }
};

} // namespace quillmora
