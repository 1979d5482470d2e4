#pragma once

#include "platform/core/EventDispatcher.h"

namespace quillmora {

/// The module path by which a scene is entered, and the type of what it is entered with.
template <class Param = NoData>
struct SceneName {
    std::string_view path;
};

struct LevelMap;
struct TollgateRow;

struct LoadParam {
    /// The second half of start-up, which follows the hot update.
    Callback startUp = [] {};
};

struct BattleParam {
    /// The battle works on its own copy of this level's record.
    int levelId = 0;
    /// A record and a map to play in place of the level's own, for trying them out.
    std::shared_ptr<const TollgateRow> tollgate;
    std::shared_ptr<const LevelMap> map;
};

/// What a battle has won: the count of each goods id.
using Loot = std::map<int, int>;

struct WinParam {
    int levelId = 0;
    int scoreVar = 0;
    Loot getGoods;
    int starNum = 0;
    /// The part of the loot that the battle saved with the progress, which the scene does not hand out
    /// again.
    Loot savedGoods;
};

struct FailureParam {
    int id = 0;
};

namespace Scene {

inline constexpr SceneName<LoadParam> Load{"game.view.scene.LoadScene"};
inline constexpr SceneName<> Drama{"game.view.scene.DramaScene"};
inline constexpr SceneName<> City{"game.view.scene.CityScene"};
inline constexpr SceneName<BattleParam> Battle{"game.view.scene.BattleScene"};
inline constexpr SceneName<WinParam> CollectedWin{"game.view.scene.CollectedWinScene"};
inline constexpr SceneName<FailureParam> CollectedFailure{"game.view.scene.CollectedFailureScene"};
inline constexpr SceneName<> Key{"game.view.scene.KeyScene"};
inline constexpr SceneName<> Pet{"game.view.scene.PetScene"};
inline constexpr SceneName<> Login{"game.view.scene.LoginScene"};
inline constexpr SceneName<> Test{"game.view.scene.TestScene"};

} // namespace Scene
} // namespace quillmora
