#pragma once

#include "platform/core/EventDispatcher.h"

namespace quillmora {

struct RoleRow;
struct ToolHintData;

inline constexpr EventName<> EVENT_BATTLE_MONSTER{"BATTLE_MONSTER"};

/// A hero has been bought or levelled up.
struct PetChange {
    /// Its row before.
    int id = 0;
    const RoleRow& roleData;
};

} // namespace quillmora

namespace quillmora::Event {

// Whoever changes a saved total raises its event, and every counter on show reads the save again.
inline constexpr EventName<> UPDATA_DIAMOND{"UPDATA_DIAMOND"};
inline constexpr EventName<> UPDATA_POWER{"UPDATA_POWER"};
inline constexpr EventName<> UPDATA_POWERLIMIT{"UPDATA_POWERLIMIT"};
inline constexpr EventName<> UPDATA_YELLOW{"UPDATA_YELLOW"};
inline constexpr EventName<> UPDATA_BLUE{"UPDATA_BLUE"};
inline constexpr EventName<> UPDATA_KEY{"UPDATA_KEY"};
inline constexpr EventName<PetChange> UPDATA_PETUI{"UPDATA_PETUI"};
inline constexpr EventName<const RoleRow*> UPDATA_PETBUY_UI{"UPDATA_PETBUY_UI"};
inline constexpr EventName<> UPDATA_POINT{"UPDATA_POINT"};
inline constexpr EventName<> UPDATA_STARCOUNT{"UPDATA_STARCOUNT"};
inline constexpr EventName<> UPDATA_SGIN_UI{"UPDATA_SGIN_UI"};
inline constexpr EventName<> UPDATA_FRISTGIFT_UI{"UPDATA_FRISTGIFT_UI"};
inline constexpr EventName<> UPDATA_FRISTGIFT_UI_Star{"UPDATA_FRISTGIFT_UI_Star"};
inline constexpr EventName<> UPDATA_FRISTGIFT_UI_Top{"UPDATA_FRISTGIFT_UI_Top"};
inline constexpr EventName<> UPDATA_POINT_UNLOCK{"UPDATA_POINT_UNLOCK"};
inline constexpr EventName<> UPDATA_BRISOLT_UI{"UPDATA_BRISOLT_UI"};
inline constexpr EventName<> UPDATA_Akey_RECEIVE{"UPDATA_Akey_RECEIVE"};
inline constexpr EventName<> UPDATA_Akey_OPEN{"UPDATA_Akey_OPEN"};
inline constexpr EventName<> UPDATA_RAPID_ESCALATION{"UPDATA_RAPID_ESCALATION"};

/// After every turn that did not win the battle.
inline constexpr EventName<ToolHintData> zhadan{"zhadan"};

} // namespace quillmora::Event
