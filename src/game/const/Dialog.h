#pragma once

#include "game/data/Goal.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Vector2D.h"
#include "platform/core/Weak.h"

#include <string>

namespace quillmora {

/// The module path by which a dialog is opened, and the type of what it is opened with.
template <class Param = NoData>
struct DialogName {
    std::string_view path;
};

class DialogBase;
inline constexpr EventName<const DialogBase*> EVENT_CLOSE_DIALOG{"CLOSE_DIALOG"};

struct AlertParam {
    /// Empty for the usual one.
    std::string title;
    std::string text;
    /// Empty for the usual one.
    std::string okText;
    Callback okFun;
    Callback closeFun;
};

struct EmbattleParam {
    int Id = 0;
    bool isTween = true;
};

struct BattleDialogParam {
    /// As they stand now.
    Goals data;
    /// The level.
    int id = 0;
};

struct BuyToolItemParam {
    /// The goods on sale.
    int index = 0;
    /// Takes the number bought. Without it they go straight into the bag.
    std::function<void(int)> addItem;
};

class Node;

struct GateParam {
    /// The locked level.
    int point = 0;
    /// The condition held when the level was tapped.
    bool isMet = false;
    /// The heroes or the stars asked for.
    int num = 0;
    /// The level that the heroes must have.
    int lv = 0;
    /// The lock on the level's button.
    Weak<Node> image;
};

enum class ShopTab { diamonds, tools };

struct ShopParam {
    ShopTab num = ShopTab::diamonds;
};

struct HeroParam {
    /// A row of `roleData()`; by default the first.
    int id = 1001;
    /// When the growth dialog is closed by its button.
    Callback funCloseCallBack;
};

struct ShowPetParam {
    int id = HeroParam{}.id;
    /// False: the hero flies in from `startPoint`, a place in the window, before the card shows.
    bool isTween = true;
    Vector2D startPoint;
    Callback funCloseCallBack;
};

struct ItemInfoParam {
    /// One of the large prizes of the chests; by default the yellow runes.
    int goods = 116;
    /// Where its chest is in the window.
    Vector2D starPoint;
    /// Hears where the item is in the window.
    std::function<void(Vector2D)> funCloseCallBack;
    static constexpr bool isTween = false;
};

namespace Dialog {

// The world map
inline constexpr DialogName<EmbattleParam> Embattle{"game.view.embattle.EmbattleDialog"};
inline constexpr DialogName<GateParam> tollgate{"game.view.city.TollgateDialog"};
inline constexpr DialogName<GateParam> tollgatestar{"game.view.city.TollgateStarDialog"};

// The battle
inline constexpr DialogName<BattleDialogParam> outOfMoves{"game.view.battle.OutOfMovesDialog"};
inline constexpr DialogName<BattleDialogParam> giveUp{"game.view.battle.GiveUpDialog"};
inline constexpr DialogName<BuyToolItemParam> buyToolItem{"game.view.battle.BuyToolItemDialog"};

// Heroes and chests
inline constexpr DialogName<HeroParam> drowth{"game.view.pet.DrowthDialog"};
inline constexpr DialogName<HeroParam> buyLevel{"game.view.pet.BuyLevelDialog"};
inline constexpr DialogName<HeroParam> buyPet{"game.view.pet.BuyPetDialog"};
inline constexpr DialogName<HeroParam> petInfo{"game.view.pet.PetInfoDialog"};
inline constexpr DialogName<ShowPetParam> showPet{"game.view.key.ShowPetDialog"};
inline constexpr DialogName<ItemInfoParam> itemInfo{"game.view.key.DialogItemInfo"};

// Stores and rewards
inline constexpr DialogName<ShopParam> shop{"game.view.diamondShop.shopDialog"};
inline constexpr DialogName<> power{"game.view.power.PowerDialog"};
inline constexpr DialogName<> brisolt{"game.view.brisolt.BrisoltDialog"};
inline constexpr DialogName<> playPack{"game.view.bag.playerPack"};
inline constexpr DialogName<> sign{"game.view.sign.SignDialog"};
inline constexpr DialogName<> signs{"game.view.sign.SignDialogs"};
inline constexpr DialogName<> star{"game.view.star.StarExDialog"};
inline constexpr DialogName<> showPoint{"game.view.star.showPointDialog"};
inline constexpr DialogName<> fristGift{"game.view.gift.FristGiftDialog"};
inline constexpr DialogName<> fristGiftStar{"game.view.gift.FristGiftDialogStar"};
inline constexpr DialogName<> fristGiftTool{"game.view.gift.FristGiftDialogTool"};
inline constexpr DialogName<> fristGiftTop{"game.view.gift.FristGiftDialogTop"};

// Settings, friends and messages
inline constexpr DialogName<> Setting{"game.view.setting.SettingDialog"};
inline constexpr DialogName<> Settings{"game.view.setting.SettingDialogs"};
inline constexpr DialogName<> friends{"game.view.friend.FriendDialog"};
inline constexpr DialogName<> friendadd{"game.view.friend.FriendAdd"};
inline constexpr DialogName<> messageBox{"game.view.messagebox.messageBoxDialog"};
inline constexpr DialogName<> GameExit{"game.view.messagebox.GameExit"};
inline constexpr DialogName<> GameScore{"game.view.messagebox.GameScore"};

inline constexpr DialogName<AlertParam> alert{"game.view.comm.AlertDialog"};

} // namespace Dialog
} // namespace quillmora
