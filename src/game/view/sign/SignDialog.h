#pragma once

#include "game/data/GoodsData.h"
#include "game/data/RewardTables.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// The daily sign-in: a week of rewards, one to a calendar day.
class SignDialog : public DialogBase {
public:
    SignDialog() : SignDialog("SignDialog.csb", " ") {}

protected:
    /// `statusGap` stands between the words of the status line until the player signs.
    SignDialog(const std::string& layout, std::string_view statusGap)
        : DialogBase(layout), statusGap(statusGap) {}

    void onEnter() override;
    void onExit() override;
    /// Grants a day's reward and pops its tick.
    void saveData(const SignRow& row, bool isSign);

private:
    void showDay(const SignRow& row);
    void showState(std::string_view gap);
    void signHandler();
    /// Announces the reward once its tick has popped.
    void updateData(const SignRow& row, bool isSign);
    /// The child of a day's card whose name is the prefix and the day.
    template <class T = Node>
    T& dayPart(std::string_view prefix, int day) const {
        return child<T>(fmt::format("Card_{0}/{1}{0}", day, prefix));
    }

    std::string_view statusGap;
    /// Granted, but not yet announced to the counters.
    std::vector<Reward> untold;
};

} // namespace quillmora
