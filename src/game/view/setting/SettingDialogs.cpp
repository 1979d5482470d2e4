/*
 * Fills a settings dialog that has no account or nickname: it connects the two audio switches,
 * sets the titles and contact texts, and gives the texts a shadow.
 */
#include "game/view/setting/SettingDialogs.h"

#include "game/const/BuildSettings.h"
#include "game/const/Language.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/AudioSwitches.h"
#include "game/view/comm/Banner.h"
#include "platform/ui/Text.h"

namespace quillmora {

void SettingDialogs::onEnter() {
    showBannerUntilClosed(*this, plainClick);
    wireAudioSwitches(child<Control>("Button_5"), child<Control>("Button_6"));
    child<Text>("Text_Title").setString(Language::SETTING);
    child<Text>("Text_emTitle").setString(Language::Game_E_mail);
    child<Text>("Text_Em").setString(Language::Game_Email_Number);
    child<Text>("Text_QQTitle").setString(Language::Game_QQ);
    // This text comes from the build settings, while the other labels come from Language.
    child<Text>("Text_QQ").setString(BuildSettings::contactGroup);
    Color::setLableShadows(*this, {"Text_Title", "Text_emTitle", "Text_Em", "Text_QQTitle", "Text_QQ"});
}

} // namespace quillmora
