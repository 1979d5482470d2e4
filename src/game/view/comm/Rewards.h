#pragma once

#include "game/data/GoodsData.h"

namespace quillmora {

/// Grants the goods in one flush with whatever recorded the claim, so that a crash keeps both or
/// neither. Diamonds are reported to analytics with the reason.
void grantReward(Reward reward, const std::string& reason);
/// The same, but the counters learn of it only from `tellCounters`.
void grantRewardQuietly(Reward reward, const std::string& reason);
/// Raises the event of the total to which the reward adds, if it adds to one.
void tellCounters(Reward reward);

/// The tip that announces a reward; `gap` stands between its amount and its name.
void announceReward(Reward reward, std::string_view gap);

inline constexpr int rewardTipSize = 26;

} // namespace quillmora
