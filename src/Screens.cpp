#include "Screens.h"

#include "game/manager/DialogManager.h"
#include "game/manager/SceneManager.h"
#include "game/view/comm/AlertDialog.h"
#include "game/view/power/PowerDialog.h"
#include "game/view/scene/CityScene.h"
#include "game/view/scene/DramaScene.h"
#include "game/view/scene/LoginScene.h"
#include "game/view/scene/TestScene.h"

namespace quillmora {

void registerScreens() {
    auto& scenes = sceneManager().factory();
    scenes.add<CityScene>(Scene::City);
    scenes.add<DramaScene>(Scene::Drama);
    scenes.add<LoginScene>(Scene::Login);
    scenes.add<TestScene>(Scene::Test);

    auto& dialogs = dialogManager().factory();
    dialogs.add<AlertDialog>(Dialog::alert);
    dialogs.add<PowerDialog>(Dialog::power);
}

} // namespace quillmora
