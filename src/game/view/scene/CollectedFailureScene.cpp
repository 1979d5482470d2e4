/*
 * Turns a lost level into a result panel with a way back into the same battle. The constructor
 * silences the battle and loads the layout, and onEnter then fills in texts, handlers, counters
 * and sounds. A tap on the retry button leads to retry, which checks the stamina, locks two
 * buttons, lets the stamina fly and changes the scene when the flight calls back.
 */
#include "game/view/scene/CollectedFailureScene.h"

#include "game/audio/Audio.h"
#include "game/const/Config.h"
#include "game/const/Csbs.h"
#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/data/TollgateData.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/SceneManager.h"
#include "game/util/Display.h"
#include "game/util/Functions.h"
#include "game/util/LabelStyle.h"
#include "game/util/Tween.h"
#include "game/view/comm/Counters.h"
#include "game/view/comm/PowerBar.h"
#include "game/view/comm/ReturnButton.h"
#include "game/view/comm/StaminaFlight.h"
#include "platform/animation/Particles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "sdk/QorvSdkData.h"

namespace quillmora {
namespace {

// The number is appended to "Tips" to form the key for Language::lookup, so a larger count needs
// further entries there.
constexpr int tipCount = 5;

void circleWithGlitter(Node& button) {
    for (const int corner : {1, 3})
        tween::RepeatMoveForCircle(button.add<Particles>("particle/particle_kuang.plist"), 20,
                                   {{}, button.getContentSize()}, corner);
}

} // namespace

// The row is held by reference, so the table behind tollgateData() has to outlive the scene.
CollectedFailureScene::CollectedFailureScene(const FailureParam& param)
    : tollgate(tollgateData().at(param.id)),
      layout(addToGameLayer(display::createUI(Csbs::NODE_COLLECTEDFAILURE_CSB))) {
    // Forgetting the music makes a retried battle start its own again.
    audio().stopMusic();
    audio().currentBGM.clear();
}

void CollectedFailureScene::onEnter() {
    layout.setPositionX(offSetX());
    showAdvice();
    layout.child<Text>("Node_btn/Text_1").setString(tollgate.power);
    Color::setLableShadows(layout, {"Text_1", "Node_btn/Text_1"});
    onClick(layout.child<Button>("Node_btn/Button_1").setTitleText(Language::Again), [this] { retry(); });
    playTimeline(layout, Csbs::NODE_COLLECTEDFAILURE_CSB);

    uiLayer.add<PowerBar>();
    addToUILayer(createDiamondCounter());
    addToUILayer(createReturnButton(*this, Sound::SOUND_UI_LOTTERY_BACK));

    audio().playSound(Sound::SOUND_LOSE);
    QorvSdkData::showBanner();
    QorvSdkData::advertiseBetweenGames();
}

void CollectedFailureScene::showAdvice() {
    layout.child<Text>("Text_1").setString(
        Language::lookup(fmt::format("Tips{}", random_range(1, tipCount))));

    auto& tools = layout.child<Button>("Button_5");
    auto& heroes = layout.child<Button>("Button_6");
    onClick(tools, [] { dialogManager().open(Dialog::fristGiftTool); });
    onClick(heroes, [] { sceneManager().changeScene(Scene::Pet); }, {.url = Sound::SOUND_UI_HERO_SLIDE});
    circleWithGlitter(tools);
    circleWithGlitter(heroes);
    // The comparison is strict: losing the level numbered OPEN_ROLE_POINT itself still hides the
    // button, and its glitter with it, as that is its child.
    heroes.setVisible(tollgate.id > Config::OPEN_ROLE_POINT);
}

void CollectedFailureScene::retry() {
    if (!hasStaminaFor(tollgate.power))
        return;
    // A second tap during the flight would launch another one and ask for the battle twice.
    // Running out of stamina returns before this point, so the button then stays usable.
    layout.child<Button>("Node_btn/Button_1").setTouchEnabled(false);
    uiLayer.child<Button>("ReturnButton/Button_1").setButtonEnabled(false);
    // The callback copies the level's id and so needs nothing of the scene when the flight ends.
    flyStaminaTo(flights, layout.child("Node_btn/Image_1"),
                 {.scale = 0.8, .endScale = 0.5, .riseTime = 0.3, .moveTime = 0.5}, 0.25,
                 [id = tollgate.id] { sceneManager().changeScene(Scene::Battle, {id}); });
    QorvSdkData::hideBanner();
}

} // namespace quillmora
