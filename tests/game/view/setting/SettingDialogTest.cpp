/*
 * Drives the two settings dialogs and the name confirmation box through taps and typed keys, then
 * checks what was saved and sent. Both dialogs work on the same saved switches, so a change made
 * in one must appear in the other. A nickname passes from the edit box through the confirmation to
 * a server request, and is saved when the reply arrives, not when it is sent.
 */
#include "game/audio/Audio.h"
#include "platform/ui/EditBox.h"
#include "support/OnlineTest.h"

namespace quillmora {
namespace {

class SettingDialogTest : public OnlineTest {
protected:
    // Requests succeed unless a test sets another reply.
    SettingDialogTest() { replyWith({}); }

    static bool shows(std::string_view path) { return dialog().child(path).isShowing(); }
    static EditBox& box() { return dialog().child<EditBox>("Image_base/editorName"); }

    void offerName(const std::string& name, std::string_view answer = "Button_sucess") {
        tap(box());
        // Nine backspaces are enough to empty the box, since it holds at most nine characters.
        type(std::string(9, '\b') + name);
        press("Button_sure");
        // The confirmation box has to finish popping in before its buttons are pressed.
        run(popInSeconds);
        press(answer);
    }
};

TEST_F(SettingDialogTest, TheSwitchesOfBothDialogsSurviveARestart) {
    open(Dialog::Settings);
    press("Button_5");
    EXPECT_EQ(speaker().music(), "");
    EXPECT_TRUE(shows("Button_5/music_2") && !shows("Button_6/sound_2"));
    press("Button_6");
    press("closeButton");
    EXPECT_FALSE(isOpen(Dialog::Settings));

    restart();
    enterBlankScene();
    open(Dialog::Setting);
    // The music went off in one dialog and is found off in the other, so the state comes from
    // storage and not from the dialog that set it.
    EXPECT_TRUE(shows("Button_5/music_2") && shows("Button_6/sound_2"));
    press("Button_5");
    // Switching music back on resumes the current track without a change of scene.
    EXPECT_EQ(speaker().music(), audio().currentBGM);
    EXPECT_EQ(std::pair(saved(Config::bgm), saved(Config::sound)), std::pair(1, 0));
}

TEST_F(SettingDialogTest, ANicknameIsCheckedConfirmedAndChosenOnce) {
    open(Dialog::Setting);
    EXPECT_EQ(textAt("Text_2"), "100001");
    const Node& frame = dialog().child("Image_2");
    EXPECT_EQ(box().getContentSize(), frame.getContentSize());
    EXPECT_LT((box().worldPosition() - frame.worldPosition()).getLength(), 1e-6);
    // "nil" counts as empty because it is also what playName holds before a name is chosen.
    // "admin" is refused, but "admin1234" passes below, so containing the word is not enough to be
    // refused.
    for (const auto& [name, tip] : {std::pair{"", "Nickname is empty, please re-enter"},
                                    {"admin", "Sensitive words, please re-enter"},
                                    {"nil", "Nickname is empty, please re-enter"}}) {
        offerName(name);
        EXPECT_EQ(tips().back(), tip);
    }
    offerName("Vanil", "Button_canel");
    EXPECT_TRUE(shows("Button_motify") && !shows("Button_sure"));
    settle();
    EXPECT_TRUE(requests.empty());

    // Cut to nine characters on entry. The backspaces that follow must change nothing, as the box
    // is locked once the name is on its way.
    offerName("admin1234 and more");
    tap(box());
    type("\b\b\b\b");
    settle();
    EXPECT_EQ(requests, (std::vector<Message>{{5, {2, "100001", "admin1234"}}}));
    EXPECT_EQ(saved(Config::playName), "admin1234");
    // The first pass looks at the dialog that sent the name, the second at one opened afresh,
    // which has to learn of the lock from the saved name.
    for (int opening = 0; opening < 2; ++opening) {
        tap(box());
        EXPECT_FALSE(box().isEditing() || shows("Button_motify") || shows("Button_sure"));
        EXPECT_EQ(box().getText(), "admin1234");
        press("closeButton");
        open(Dialog::Setting);
    }
}

TEST_F(SettingDialogTest, ARefusedNameMayBeSentAgainAndALateReplyStillSavesIt) {
    open(Dialog::Setting);
    replyWith({{"err", 9}});
    offerName("Vanil");
    settle();
    EXPECT_EQ(saved(Config::playName), "nil");
    // A refusal leaves the name unsaved and the box open for another try.
    EXPECT_TRUE(shows("Button_sure"));

    replyWith({});
    offerName("Vanil");
    // The dialog and its scene are gone before the reply comes, so saving the name must not depend
    // on either of them.
    press("closeButton");
    enterBlankScene();
    settle();
    EXPECT_EQ(saved(Config::playName), "Vanil");
}

TEST_F(SettingDialogTest, TheConfirmationBoxWithoutItsSettingsDialogOnlyCloses) {
    for (const char* answer : {"Button_sucess", "Button_canel"}) {
        open(Dialog::messageBox);
        press(answer);
        EXPECT_FALSE(isOpen(Dialog::messageBox));
        // An answer given without a settings dialog must not linger and act on the next one
        // opened.
        open(Dialog::Setting);
        press("closeButton");
    }
    settle();
    EXPECT_EQ(requests, std::vector<Message>{});
}

} // namespace
} // namespace quillmora
