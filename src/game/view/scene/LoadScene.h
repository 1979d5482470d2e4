#pragma once

#include "game/const/Scene.h"
#include "game/manager/HotUpdate.h"
#include "game/view/base/BaseScene.h"

#include <optional>

namespace quillmora {

/// The first scene of every launch: it applies the hot update and hands over to start-up's second
/// half. The sprite sheets and the updatable tables are not loaded yet.
class LoadScene final : public BaseScene {
public:
    explicit LoadScene(LoadParam given);

private:
    void showLayout();
    void showProgress(int barCount, int barCountMax);
    void finish() const;

    LoadParam param;
    Weak<Node> imgBar;
    std::optional<HotUpdate> update;
};

} // namespace quillmora
