/*
 * Turns the game's usage events into a name and one text for the host. Where an event has several
 * fields they are joined by "_", and all helpers end in eventStatistics, which holds the check for
 * Android; the page helpers get there through onEvent.
 */
#include "sdk/TalkingData.h"

#include "platform/core/Engine.h"
#include "platform/host/HostBridge.h"

namespace quillmora::TalkingData {

void onTaskBegin(const std::string& task) {
    eventStatistics("task_begin", task);
}

void onTaskCompleted(const std::string& task) {
    eventStatistics("task_completed", task);
}

void onTaskFailed(const std::string& task, const std::string& reason) {
    eventStatistics("task_failed", task + "_" + reason);
}

void onPageStart(const std::string& page) {
    onEvent(page + "_state_进入");
}

void onPageEnd(const std::string& page) {
    onEvent(page + "_state_成功离开");
}

void onEvent(const std::string& text) {
    eventStatistics("on_event", text);
}

void onReward(int amount, int total, const std::string& reason) {
    // The reason goes between the numbers, unlike the order of the parameters: 5, 20 and "sign"
    // give "5_sign_20".
    eventStatistics("on_reward", fmt::format("{}_{}_{}", amount, reason, total));
}

void onPurchase(const std::string& item, int count, int price, int total) {
    eventStatistics("on_purchase", fmt::format("{}_{}_{}_{}", item, count, price, total));
}

void onUse(const std::string& item, int count) {
    eventStatistics("on_use", fmt::format("{}_{}", item, count));
}

void eventStatistics(const std::string& name, const std::string& data) {
    if (device().platform == "android")
        hostBridge().call({"eventStatistics", {name, data}});
}

} // namespace quillmora::TalkingData
