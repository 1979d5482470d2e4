#pragma once

#include <string>

/// Usage analytics. An event reaches the host only on Android.
namespace quillmora::TalkingData {

void onTaskBegin(const std::string& task);
void onTaskCompleted(const std::string& task);
void onTaskFailed(const std::string& task, const std::string& reason);
void onPageStart(const std::string& page);
void onPageEnd(const std::string& page);
void onEvent(const std::string& text);
/// `total` is the diamonds that the player has afterwards, here and in `onPurchase`.
void onReward(int amount, int total, const std::string& reason);
void onPurchase(const std::string& item, int count, int price, int total);
void onUse(const std::string& item, int count);

void eventStatistics(const std::string& name, const std::string& data);

} // namespace quillmora::TalkingData
