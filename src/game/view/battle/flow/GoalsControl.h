#pragma once

#include "game/const/Scene.h"
#include "game/data/Goal.h"
#include "game/data/GoodsData.h"

namespace quillmora {

class BaseScene;
class GoalsPanel;
class MovesPanel;
class SpeakElves;
class StarBar;
struct BattleDialogParam;

/// How a battle stands after a turn that did not win it.
struct ToolHintData {
    int moves;
    const Goals& data;
    SpeakElves& speakElves;
};

/// The goals, the moves and the loot of a battle, and the two decisions that end it.
class GoalsControl {
public:
    GoalsControl(BaseScene& scene, const TollgateRow& tollgate, GoalsPanel& goalsUi, MovesPanel& movesUi,
                 StarBar& starbar);

    /// One of the goods, or one monster, is done with. An id without a goal changes nothing.
    void updataGolas(int id);
    void updataMoster() { updataGolas(Goal::monster); }
    /// As the inventory adds goods, so that no file can make a count wrap round.
    void updataGetGoods(Reward drop);
    /// The bonus spends its moves without the warnings.
    void updataMoves(bool isBonus = false);

    /// At the end of a turn: sends `OnBattleWin`, with whether the level is won.
    void chenkGoadls();
    /// When a turn starts without a move: offers more, once until they are taken.
    void collectedFailure();

    const Goals& getGoals() const { return data; }
    const Loot& getGoods() const { return loot; }
    int getMoves() const { return moves; }
    bool isWon() const { return win; }

private:
    void collectedWin();
    void pauseBattle() const;
    /// A battle does not end behind a dialog: a countdown would run out unseen, and a win could still be
    /// given up with only half of it saved.
    void afterDialogs(const Callback& ending) const;
    void OnUpDataMoves();
    BattleDialogParam dialogParam() const;
    std::string failureReason() const;

    int levelId;
    GoalsPanel& goalsUi;
    MovesPanel& movesUi;
    StarBar& starbar;
    SpeakElves& speakElves;

    Goals data;
    Loot loot;
    int moves;
    bool win = false;
    /// From running out of moves until a continue.
    bool faiule = false;
    bool moveSpeakBool = false;
};

} // namespace quillmora
