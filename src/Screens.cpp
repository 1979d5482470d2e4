/*
 * Fills the factories of the scene manager and the dialog manager, so that a screen can be asked
 * for by its path without the caller knowing its class. This is what lets a console command name a
 * scene or dialog as plain text. The start of the game calls it before asking for the load scene,
 * because until then no class stands behind any path.
 */
#include "Screens.h"

#include "game/manager/DialogManager.h"
#include "game/manager/SceneManager.h"
#include "game/view/bag/playPack.h"
#include "game/view/battle/BuyToolItemDialog.h"
#include "game/view/battle/GiveUpDialog.h"
#include "game/view/battle/OutOfMovesDialog.h"
#include "game/view/brisolt/BrisoltDialog.h"
#include "game/view/city/TollgateDialog.h"
#include "game/view/city/TollgateStarDialog.h"
#include "game/view/comm/AlertDialog.h"
#include "game/view/diamondShop/shopDialog.h"
#include "game/view/embattle/EmbattleDialog.h"
#include "game/view/friend/FriendAdd.h"
#include "game/view/friend/FriendDialog.h"
#include "game/view/gift/FristGiftDialog.h"
#include "game/view/gift/FristGiftDialogStar.h"
#include "game/view/gift/FristGiftDialogTool.h"
#include "game/view/gift/FristGiftDialogTop.h"
#include "game/view/key/DialogItemInfo.h"
#include "game/view/key/ShowPetDialog.h"
#include "game/view/messagebox/GameExit.h"
#include "game/view/messagebox/messageBox.h"
#include "game/view/pet/BuyLevelDialog.h"
#include "game/view/pet/BuyPetDialog.h"
#include "game/view/pet/DrowthDialog.h"
#include "game/view/pet/PetInfoDialog.h"
#include "game/view/power/PowerDialog.h"
#include "game/view/scene/BattleScene.h"
#include "game/view/scene/CityScene.h"
#include "game/view/scene/CollectedFailureScene.h"
#include "game/view/scene/CollectedWinScene.h"
#include "game/view/scene/DramaScene.h"
#include "game/view/scene/KeyScene.h"
#include "game/view/scene/LoadScene.h"
#include "game/view/scene/LoginScene.h"
#include "game/view/scene/PetScene.h"
#include "game/view/scene/TestScene.h"
#include "game/view/setting/SettingDialog.h"
#include "game/view/setting/SettingDialogs.h"
#include "game/view/sign/SignDialog.h"
#include "game/view/sign/SignDialogs.h"
#include "game/view/star/StarExDialog.h"
#include "game/view/star/showPointDialog.h"

namespace quillmora {

// A new screen needs its path constant, its include above and its line here. If it takes a
// parameter, screenParam needs a branch for the same constant as well, or else the console opens
// it with an empty one.
void registerScreens() {
    auto& scenes = sceneManager().factory();
    scenes.add<BattleScene>(Scene::Battle);
    scenes.add<CityScene>(Scene::City);
    scenes.add<CollectedFailureScene>(Scene::CollectedFailure);
    scenes.add<CollectedWinScene>(Scene::CollectedWin);
    scenes.add<DramaScene>(Scene::Drama);
    scenes.add<KeyScene>(Scene::Key);
    // The first scene of the game: startGame changes to it and hands it GameInstance::startUp as
    // its parameter.
    scenes.add<LoadScene>(Scene::Load);
    scenes.add<LoginScene>(Scene::Login);
    scenes.add<PetScene>(Scene::Pet);
    scenes.add<TestScene>(Scene::Test);

    auto& dialogs = dialogManager().factory();
    dialogs.add<AlertDialog>(Dialog::alert);
    dialogs.add<BrisoltDialog>(Dialog::brisolt);
    dialogs.add<BuyLevelDialog>(Dialog::buyLevel);
    dialogs.add<BuyPetDialog>(Dialog::buyPet);
    dialogs.add<BuyToolItemDialog>(Dialog::buyToolItem);
    dialogs.add<DialogItemInfo>(Dialog::itemInfo);
    // From the console this dialog gets a HeroParam, as do buyLevel, buyPet and petInfo.
    dialogs.add<DrowthDialog>(Dialog::drowth);
    dialogs.add<EmbattleDialog>(Dialog::Embattle);
    dialogs.add<FriendAdd>(Dialog::friendadd);
    dialogs.add<FriendDialog>(Dialog::friends);
    dialogs.add<FristGiftDialog>(Dialog::fristGift);
    dialogs.add<FristGiftDialogStar>(Dialog::fristGiftStar);
    dialogs.add<FristGiftDialogTool>(Dialog::fristGiftTool);
    dialogs.add<FristGiftDialogTop>(Dialog::fristGiftTop);
    dialogs.add<GameExit>(Dialog::GameExit);
    dialogs.add<GiveUpDialog>(Dialog::giveUp);
    dialogs.add<messageBox>(Dialog::messageBox);
    dialogs.add<OutOfMovesDialog>(Dialog::outOfMoves);
    dialogs.add<PetInfoDialog>(Dialog::petInfo);
    dialogs.add<playPack>(Dialog::playPack);
    dialogs.add<PowerDialog>(Dialog::power);
    // Setting and Settings are two paths with a class each, as are sign and signs below. The
    // constants differ by one letter, so a mix-up still compiles and opens the other dialog.
    dialogs.add<SettingDialog>(Dialog::Setting);
    dialogs.add<SettingDialogs>(Dialog::Settings);
    dialogs.add<shopDialog>(Dialog::shop);
    dialogs.add<ShowPetDialog>(Dialog::showPet);
    dialogs.add<showPointDialog>(Dialog::showPoint);
    dialogs.add<SignDialog>(Dialog::sign);
    dialogs.add<SignDialogs>(Dialog::signs);
    dialogs.add<StarExDialog>(Dialog::star);
    // Both tollgate dialogs get a GateParam from the console; the path decides whether it is
    // judged by the heroes or by the stars.
    dialogs.add<TollgateDialog>(Dialog::tollgate);
    dialogs.add<TollgateStarDialog>(Dialog::tollgatestar);
}

} // namespace quillmora
