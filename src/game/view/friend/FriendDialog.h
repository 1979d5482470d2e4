#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

/// Ranks the player among their friends by stars, as things stood when it opened. Made-up players
/// fill out a short list.
class FriendDialog final : public DialogBase {
public:
    FriendDialog() : DialogBase("FriendDialog.csb") {}

private:
    struct Row;

    void onEnter() override;
    static std::vector<Row> rankedRows();
    void showRow(const Row& row, int rank);
};

} // namespace quillmora
