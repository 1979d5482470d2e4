#pragma once

#include "game/view/battle/algorithm/ElementData.h"
#include "platform/core/EventDispatcher.h"
#include "sdk/DPayCenter.h"

#include <string>

namespace quillmora {

struct FiredSkill;

/// A line under the finger, or the cells of a tool.
struct LineData {
    /// In the order drawn.
    Cells pathArr;
    /// The uncovered colour pieces off the line that its skill pieces would blast.
    Cells bomArr;
};

/// The events that carry a battle from one step of a turn to the next.
namespace BattleEvent {

// The finger

inline constexpr EventName<LineData> OnTouchBegan{"onTouchBegan"};
inline constexpr EventName<LineData> OnConnected{"connected"};
inline constexpr EventName<LineData> OnConnectBack{"connectBack"};
/// Every release that applies no tool, before the line is judged.
inline constexpr EventName<> OnTouchEnd{"onTouchEnd"};
/// For a line of three or more. False: it is being removed. True: it was refused, by the tutorial
/// or because the touch was cancelled.
inline constexpr EventName<bool> OnTouchEndDelete{"OnTouchEndDelete"};
/// A line was accepted.
inline constexpr EventName<> NEWBIE_EVENT{"newbie event"};
/// A tool is applied to these cells.
inline constexpr EventName<LineData> UPDATE_DATA{"updata data"};

// The removal

/// A piece goes, or pays for a stage that it loses. It is still in the cell.
inline constexpr EventName<ElementData> OnDeleteOne{"deleteOne"};
/// A hit changed a cover or a piece without removing it.
inline constexpr EventName<ElementData> OnCONVER{"conver one"};
/// A line's removal or a blast has ended, or a fall of the bonus. A tool that sets off no blast sends
/// none.
inline constexpr EventName<> OnDeleteComplete{"deleteComplete"};

// The rest of the turn

inline constexpr EventName<> ENGINE_STOP{"engine stop"};
/// The fall after a line is over, and sludge and chimneys have acted.
inline constexpr EventName<> FALL_COMPLETE{"fall complete"};
/// What the monster throws, perhaps an empty list. Nothing at all after a fall that followed no line.
inline constexpr EventName<std::optional<std::vector<GoodsRow>>> OnDropMonsterSkill{"OnDropMonsterSkill"};
/// The skills of the heroes whose gauges were full, perhaps none.
inline constexpr EventName<std::vector<FiredSkill>> OnDropPetSkill{"OnDropPetSkill"};
/// After each check of the goals: whether all are met.
inline constexpr EventName<bool> OnBattleWin{"OnBattleWin"};
/// No line can be drawn any more.
inline constexpr EventName<> NON_THREN{"non three"};
inline constexpr EventName<> OnUpDataMoves = DPayCenter::movesGranted;
inline constexpr EventName<std::string> OnBattleSpeak{"OnBattleSpeak"};
inline constexpr EventName<> HideSkillInfoLayer{"hideSkillInfoLayer"};
inline constexpr EventName<> PAUSE{"pause"};
inline constexpr EventName<> RESUME{"resume"};

// Reserved: nothing sends these

inline constexpr EventName<> ONPACMAN_ACTION{"PacMan action"};
inline constexpr EventName<> START_ENGINE{"start engine"};
inline constexpr EventName<> UpdateScore{"updateScore"};
inline constexpr EventName<> BgAni{"bgAni"};
inline constexpr EventName<> ShowMaskLayer{"showMaskLayer"};

} // namespace BattleEvent
} // namespace quillmora
