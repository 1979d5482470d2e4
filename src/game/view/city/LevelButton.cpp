/*
 * Dresses a level's button on the map as passed, current or future, and decides what a tap opens.
 * Taps on the first two go through onChosen(), which stores the level's id globally before any
 * dialog opens. A gated current level leads to a gate dialog, and the others to the team dialog.
 * The animations for a level just won and one just reached are timed by delays alone; neither
 * waits for the other.
 */
#include "game/view/city/LevelButton.h"

#include "game/const/ResPath.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"
#include "game/util/Display.h"
#include "game/util/LabelStyle.h"
#include "game/util/Tween.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "platform/action/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quillmora::levelButton {
namespace {

constexpr const char* futurePicture = "ui/map_dian_01.png";
constexpr const char* sealedPicture = "ui/map_dian_02.png";
constexpr const char* currentPicture = "ui/map_dian_03.png";
constexpr double fingerSeconds = 0.3;
constexpr double coverFadeSeconds = 0.5;

Node& addFinger(Node& button, double height) {
    Node& finger = button.addChild(std::make_unique<Sprite>("ui/jiantou.png"));
    finger.setName("finger").setPosition({0, height});
    tween::RepeatMove(finger, 0.5, {0, 10});
    return finger;
}

/// The button's former look, laid over its present one.
Node& addCover(Node& button, const char* picture) {
    return button.child("Button_1").addChildWithAnchor(std::make_unique<Sprite>(picture)).setName("cover");
}

void onChosen(Node& button, const TollgateRow& level, Callback open) {
    Color::setLableShadow(button.child<Text>("Text_1").setString(level.pointNum));
    onClick(button.child<Button>("Button_1"), [id = level.id, open = std::move(open)] {
        global().selChapterId = id;
        open();
    });
}

void showStar(Node& button, int number) {
    button.child(fmt::format("Image_star{}", number)).setVisible(true);
    button.child(fmt::format("Image_starBg{}", number)).setVisible(true);
}

// The star's pictures are switched on only when the effect has ended. Its place is taken from the
// star's own node, which is there even while hidden.
void popStar(Node& button, int number) {
    const Callback reveal = [&button, number] { showStar(button, number); };
    button
        .addChild(display::createEffect(Prefix::PREOPE_COMPLETE_NAME, "effect_complete_02",
                                        {.onDone = reveal, .waitForEnd = true}))
        .setScale(0.25)
        .setPosition(button.child(fmt::format("Image_star{}", number)).getPosition());
}

void celebrate(Node& button, int stars) {
    addFinger(button, 50).runAction(sequence(scaleTo(fingerSeconds, 0), removeSelf()));
    addCover(button, currentPicture)
        .runAction(sequence(delay(fingerSeconds), fadeOut(coverFadeSeconds), removeSelf()));

    // The delays add up because the pops run in one sequence. Three stars start at 0.5, 0.9 and
    // 1.5 seconds: 0.3 for the finger, then 0.2, 0.4 and 0.6 more.
    std::vector<TimedAction> pops{delay(fingerSeconds)};
    for (int number = 1; number <= stars; ++number)
        pops.push_back(sequence(delay(0.2 * number), call([&button, number] { popStar(button, number); })));
    button.runAction(sequence(std::move(pops)));
}

void unseal(Node& button, Node& finger, int stars) {
    const double wait = 2 + 0.3 * stars;
    addCover(button, sealedPicture).runAction(sequence(delay(wait), fadeOut(coverFadeSeconds), removeSelf()));
    finger.setScale(0).runAction(sequence(delay(wait + coverFadeSeconds), scaleTo(fingerSeconds, 1)));
}

// A hero condition takes precedence over a star requirement when a level has both. Whether it is
// met is judged at the tap and handed over in the parameter. Holding exactly the required stars is
// enough: 30 of 30 opens the gate.
void openGate(const TollgateRow& level, Node& lock) {
    GateParam gate{.point = level.id, .image = lock};
    if (level.condition) {
        gate.isMet = roleDataManager().getRoleCondition(level.condition);
        gate.num = level.condition->count;
        gate.lv = level.condition->level;
    } else {
        gate.num = level.star.value_or(0);
        gate.isMet = sharedManager().readData(Config::Star).count >= gate.num;
    }
    dialogManager().open(level.condition ? Dialog::tollgate : Dialog::tollgatestar, gate);
}

} // namespace

void showPassed(Node& button, const TollgateRow& level, bool isJustWon) {
    // The button has nodes for three stars, so a higher saved number must not reach the lookups by
    // name.
    const int stars = std::min(sharedManager().readData(level.id).star, 3);
    if (isJustWon) {
        celebrate(button, stars);
    } else {
        for (int number = 1; number <= stars; ++number)
            showStar(button, number);
    }
    // The handler keeps a reference to the row, so the row must outlive the button.
    onChosen(button, level, [&level] { dialogManager().open(Dialog::Embattle, {.Id = level.id}); });
}

Node& showCurrent(Node& button, const TollgateRow& level, bool isJustReached) {
    const PointRecord record = sharedManager().readData(level.id);
    button.child<Button>("Button_1").loadTexture(currentPicture);
    Node& finger = addFinger(button, 100);
    if (isJustReached)
        unseal(button, finger, record.star);

    if (!record.isOpen && (level.condition || level.star)) {
        Node& lock = button.child("Image_lock").setVisible(true);
        // This handler stays in place after an unlock. A later tap still asks for the gate dialog,
        // which finds the record open and passes on to the team dialog.
        onChosen(button, level, [&level, &lock] { openGate(level, lock); });
    } else {
        onChosen(button, level, [&level] {
            userAccountDataCenter().isNewBattle = true;
            dialogManager().open(Dialog::Embattle, {.Id = level.id});
        });
    }
    return finger;
}

void showFuture(Node& button) {
    button.child<Button>("Button_1").loadTexture(futurePicture).setButtonEnabled(false);
    button.child("Text_1").setVisible(false);
}

} // namespace quillmora::levelButton
