/*
 * Opens and closes real dialogs and watches what the manager makes of them: which one is current,
 * how dark each dimmer is, when the pop-in is over, and how buttons answer. The last test replaces
 * a dialog's layout by an updated file and checks when the packaged one is used instead. Opacities
 * are listed from the lowest dialog upwards.
 */
#include "game/const/Sound.h"
#include "platform/storage/Files.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace quillmora {
namespace {

using DialogManagerTest = GameTest;

// The manager does not fall back on the dialog beneath: after the upper one is closed nothing is
// current, though the power dialog is still open.
TEST_F(DialogManagerTest, OnlyTheLowestDialogDimsAndClosingTheUpperLeavesNoneCurrent) {
    open(Dialog::power);
    open(Dialog::alert);
    EXPECT_EQ(dimmerOpacities(), (std::vector{255, 0}));
    EXPECT_EQ(dialogManager().curDialogName(), "AlertDialog");

    tap(dialogManager().getDialogByName(Dialog::power.path)->child("closeButton"));
    EXPECT_TRUE(isOpen(Dialog::power)) << "the upper dimmer swallows the touch";

    press("closeButton");
    EXPECT_EQ(dimmerOpacities(), std::vector{255});
    EXPECT_EQ(dialogManager().curDialog(), nullptr);
    EXPECT_EQ(dialogManager().curDialogName(), "");
}

// The dialog that is left keeps its clear dimmer instead of taking over the darkness. The second
// look, a second later, makes sure that it does not fade in after all.
TEST_F(DialogManagerTest, ClosingTheLowestDialogTakesItsDarknessAlong) {
    open(Dialog::power);
    run(1);
    open(Dialog::alert);
    dialogManager().close(Dialog::power.path);
    EXPECT_EQ(dimmerOpacities(), std::vector{0});
    EXPECT_TRUE(isOpen(Dialog::alert));
    press("closeButton");

    // The shop opens a tool's purchase before it closes itself.
    open(Dialog::shop, {.num = ShopTab::tools});
    run(1);
    press("ListView_1/Panel_1/Panel_1");
    EXPECT_FALSE(isOpen(Dialog::shop));
    EXPECT_TRUE(isOpen(Dialog::buyToolItem));
    EXPECT_EQ(dimmerOpacities(), std::vector{0});
    run(1);
    EXPECT_EQ(dimmerOpacities(), std::vector{0});
}

// A second opening of the same path is ignored, so the first text stays. A change of scene frees
// the path again.
TEST_F(DialogManagerTest, APathOpensOnceInEachScene) {
    open(Dialog::alert, {.text = "first"});
    open(Dialog::alert, {.text = "second"});
    EXPECT_EQ(textAt("Text_2"), "first");

    sceneManager().changeScene(Scene::Test);
    open(Dialog::alert, {.text = "third"});
    EXPECT_EQ(textAt("Text_2"), "third");
    EXPECT_TRUE(dialog().isShowing());
}

// The pop-in takes 30 frames: after 29 it is not yet reported, after one more it is. Of the two
// dialogs just one makes the sound.
TEST_F(DialogManagerTest, ThePopInIsReportedWhenItEndsOrAtOnceWithoutOne) {
    dialogManager().open(Dialog::alert);
    step(29);
    EXPECT_FALSE(dialogManager().isActionNotRun());
    step();
    EXPECT_TRUE(dialogManager().isActionNotRun());

    dialogManager().open(Dialog::power, {}, {.isTween = false});
    EXPECT_TRUE(dialogManager().isActionNotRun());
    run(1);
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_UI_HERO_POPUP), 1);
}

TEST_F(DialogManagerTest, AButtonSoundsAtThePressAndActsOnceAfterAReleaseOnIt) {
    int answers = 0;
    const Node& button = open(Dialog::alert, {.okFun = [&] { ++answers; }}).child("Button_1");
    const Vector2D middle = button.worldPosition();

    drag(middle, {0, 0});
    run(0.1);
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_UI_MAP_CLICK), 1);
    EXPECT_EQ(button.getScale(), 1);
    EXPECT_EQ(answers, 0);

    // Two full taps with no time between them. The answer comes a moment after the release, so it
    // is still 0 here, and the second tap adds none.
    drag(middle, middle, 0);
    EXPECT_EQ(answers, 0);
    drag(middle, middle, 0);
    run(0.2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(isOpen(Dialog::alert));
}

TEST_F(DialogManagerTest, AnUpdatedLayoutThatLacksAChildGivesWayToThePackagesCopy) {
    const std::string file = "PowerDialog.csb";
    const std::string packaged = readFile(files().findAll(file).back());
    // Replaces one line of the layout, from the given text to the line's end. If the text is not
    // found, replace() throws, so a changed layout cannot make the cases meaningless unnoticed.
    const auto edited = [&](std::string_view line, std::string_view replacement) {
        std::string text = packaged;
        const std::size_t start = text.find(line);
        return text.replace(start, text.find('\n', start) - start, replacement);
    };
    const std::string countdown = "Text Text_5 ";
    struct Case {
        std::string update;
        bool isUsed;
    };
    for (const auto& [update, isUsed] :
         {Case{edited(countdown, "Text Text_5 at=400,492"), true}, Case{edited(countdown, ""), false},
          Case{edited(countdown, "Image Text_5 at=400,492"), false}}) {
        ASSERT_TRUE(writeFile(writablePath() + "res/" + file, update));
        restart();
        enterBlankScene();
        save(Config::POWER, 20);
        open(Dialog::power);

        const std::vector<std::string> errors = takeErrors();
        // Position tells the copies apart: the update puts the countdown at 400, the package at
        // 430. An update that lacks the child, or has an image in its place, must give way and be
        // named in the log.
        EXPECT_EQ(dialog().child("Text_5").getPosition().x, isUsed ? 400 : 430) << update;
        run(1);
        EXPECT_EQ(textAt("Text_5"), "10:00") << update;
        if (isUsed)
            EXPECT_THAT(errors, testing::IsEmpty());
        else
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(
                                    "res/PowerDialog.csb is passed over: it has no child 'Text_5'")));
    }
}

} // namespace
} // namespace quillmora
