#pragma once

#include "game/const/Scene.h"
#include "game/view/base/BaseScene.h"
#include "game/view/comm/FlyToModel.h"

namespace quillmora {

struct TollgateRow;

/// After a lost battle: a tip, two ways to grow stronger and another try. It grants and takes nothing.
class CollectedFailureScene final : public BaseScene {
public:
    explicit CollectedFailureScene(const FailureParam& param);

private:
    void onEnter() override;
    void showAdvice();
    void retry();

    const TollgateRow& tollgate;
    Node& layout;
    FlyToModel flights{*this};
};

} // namespace quillmora
