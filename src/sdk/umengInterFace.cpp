/*
 * Packs the content of a share into one text for the host and opens the share panel. `screen` runs
 * the whole path in order: it captures the picture, hands over its path and then opens the panel.
 */
#include "sdk/umengInterFace.h"

#include "game/const/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/host/HostBridge.h"
#include "platform/render/Renderer.h"
#include "sdk/DPayCenter.h"

namespace quillmora::umengInterFace {

void setShareContent(const std::string& image, const Callback& onShared) {
    if (!dPayCenter().isOpenUmeng)
        return;
    const bool isMain = image == mainShareImage;
    // The flag is written as 1 or 0, so the text ends in "_1" only for the main picture.
    const std::string text =
        fmt::format("《Quillmora》是一款连线消除+战斗玩法的休閒游戏!_Quillmora_{}_{}_{:d}",
                    BuildSettings::shareLink, image, isMain);
    HostCallback answer = ignoreAnswer;
    // The answer holds a copy of the callback, since the caller's own may be gone when the host
    // replies.
    if (isMain && onShared)
        answer = [onShared](const std::string&) { onShared(); };
    hostBridge().call({"setShareValue", {text, 0, answer}});
}

void openUmeng() {
    if (dPayCenter().isOpenUmeng)
        hostBridge().call({"openShare", {"dhasda", 0, ignoreAnswer}});
}

void screen() {
    if (!dPayCenter().isOpenUmeng)
        return;
    const std::string picture = device().writablePath + "/share.png";
    if (Renderer* renderer = environment().renderer)
        guarded([&] { renderer->captureScreen(picture); });
    setShareContent(picture);
    openUmeng();
}

} // namespace quillmora::umengInterFace
