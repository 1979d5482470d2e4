/*
 * Pays out rewards and tells the player and the counters about them. An id that has a running
 * total adds to that total, and other ids go into the inventory as goods. The grant is written out
 * before the counters hear of it, so a listener finds the new amount; with the quiet form the
 * caller picks that moment by calling tellCounters later.
 */
#include "game/view/comm/Rewards.h"

#include "game/const/Language.h"
#include "game/manager/Inventory.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

// Ids that announceReward can name; a reward whose id is not listed here gets no tip.
const std::map<int, TextKey> goodsWords{
    {Config::DIANMOND_ID1, Language::Game_Num_Diamond}, {Config::KEY_ID, Language::Game_TheKey},
    {Config::YELLOW_ID1, Language::Game_Yellow_Rune},   {Config::BULE_ID1, Language::Game_Blue_Rune},
    {Config::TOOL_RAINBOW_BALL, Language::ToolItem63},  {Config::TOOL_MAGIC_BALL, Language::ToolItem64},
    {Config::TOOL_BRUSH, Language::ToolItem65},         {Config::TOOL_BOMB, Language::ToolItem66},
};

} // namespace

void grantReward(Reward reward, const std::string& reason) {
    grantRewardQuietly(reward, reason);
    tellCounters(reward);
}

void grantRewardQuietly(Reward reward, const std::string& reason) {
    // Reported ahead of the grant, as heldAfter works from the amount held before it and the count
    // to add.
    if (reward.id == Config::DIANMOND_ID1)
        TalkingData::onReward(reward.count, inventory::heldAfter(inventory::diamonds, reward.count), reason);
    if (const std::optional<Total> total = inventory::totalOf(reward.id))
        inventory::addQuietly(*total, reward.count);
    else
        inventory::grantGoods(reward.id, reward.count);
    sharedManager().flush();
}

// Goods without a running total have no event, so nothing happens for them.
void tellCounters(Reward reward) {
    if (const std::optional<Total> total = inventory::totalOf(reward.id))
        dipatchGlobalEvent(total->changed);
}

void announceReward(Reward reward, std::string_view gap) {
    if (const auto word = goodsWords.find(reward.id); word != goodsWords.end())
        TipsManager::ShowText(
            fmt::format("{}{}{}{}", Language::Congratulations_You_Get, reward.count, gap, word->second),
            rewardTipSize);
}

} // namespace quillmora
