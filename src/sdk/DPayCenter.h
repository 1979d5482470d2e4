#pragma once

#include "game/data/ShopTables.h"
#include "platform/core/EventDispatcher.h"

namespace quillmora {

/// What tailors a build; the data module `sdk.DPayCenter` holds them.
struct BuildFlags {
    /// The channel, whose rows of the pack catalogue are the only ones that count.
    std::string platform;
    /// The world map offers the two first gifts.
    bool isIosPrice = false;
    /// Sharing.
    bool isOpenUmeng = false;
    /// The friends button, and the settings with the account and the nickname.
    bool isFriends = false;
    /// The one-key sign-in, and the product that opens a locked level.
    bool isSign = false;
    /// The title of the exit dialog.
    std::string app_name;
};

/// The build flags, and the one way in which a product is handed to the player.
class DPayCenter : public BuildFlags {
public:
    /// The battle adds the moves when it hears this.
    static constexpr EventName<> movesGranted{"updDataMoves"};

    /// The font size of a tip that announces goods.
    static constexpr int grantTipSize = 28;

    DPayCenter() { loadFlags(); }

    /// The battles of this run in which a line was accepted.
    int gameNumber = 0;

    /// Reads the flags afresh, so that a copy that an update has just brought takes effect.
    void loadFlags();

    /// Grants the product and calls `onDone` before it returns. When the grant needs a row that the
    /// channel lacks, that is logged, nothing changes, and `onFail` is called instead.
    void pay(int productId, const Callback& onDone = {}, const Callback& onFail = {}) const;
    /// Null when the channel has no such product.
    const ShopRow* getShopDataById(int productId) const;
    /// Grants the goods and gives back the tip that announces them.
    static std::string getToolsDataAndUpdate(const std::vector<Reward>& goods, const std::string& des);

    /// Starts a video; its reward comes as an event of the host.
    static void brisoltHandler();
    /// Asks the host to end the app.
    static void GameExitsHandler();

private:
    /// False when the product's row is needed and missing.
    bool updataPlay(int productId) const;
    static void isDiamondSaveData();
};

DPayCenter& dPayCenter();

} // namespace quillmora
