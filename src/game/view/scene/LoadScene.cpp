/*
 * Prepares file lookup, host events and the progress bar, then starts the hot update, whose
 * handlers drive the rest. Reported files go to showProgress, and finish hands over to the
 * start-up callback.
 */
#include "game/view/scene/LoadScene.h"

#include "game/util/LabelStyle.h"
#include "game/view/serverInterface/ServerInterface.h"
#include "platform/core/Engine.h"
#include "platform/storage/Files.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "sdk/HostEvents.h"
#include "sdk/QorvSdkData.h"

namespace quillmora {
namespace {

void putUpdatesBeforePackage() {
    // The writable folders come first in the list, so an updated file is found before the packaged
    // one of the same name.
    std::vector<std::string> folders = Files::pathsBelow(device().writablePath);
    for (const std::string& folder : Files::pathsBelow(environment().packagePath))
        folders.push_back(folder);
    files().setSearchPaths(std::move(folders));
}

} // namespace

LoadScene::LoadScene(LoadParam given) : param(std::move(given)) {
    putUpdatesBeforePackage();
    answerHost();
    showLayout();
    // Created after showLayout because its progress handler needs imgBar.
    update.emplace(
        HotUpdate::Handlers{.onFile = [this](int number, int total) { showProgress(number, total); },
                            .onFinish = [this] { finish(); }});
    QorvSdkData::initAdView(AdPlace::start);
}

void LoadScene::showLayout() {
    Node& layout = addToGameLayer(loadLayout("LoadScene.csb")).stageCenter();
    // Stays hidden until a file is reported, so a launch without downloads shows no bar.
    imgBar = layout.child("imgBar").setVisible(false);
    Color::setLableShadow(imgBar->child<Text>("Text"));
}

void LoadScene::showProgress(int barCount, int barCountMax) {
    imgBar->setVisible(true);
    // The floating-point factor keeps fractions: 3 of 8 files give 37.5.
    imgBar->child<LoadingBar>("LoadingBar").setPercent(100.0 * barCount / barCountMax);
    imgBar->child<Text>("Text").setString(fmt::format("{}/{}", barCount, barCountMax));
}

void LoadScene::finish() const {
    param.startUp();
    serverinterface().MsgDoneById(ServerInterface::ACCOUNT);
}

} // namespace quillmora
