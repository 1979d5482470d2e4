#pragma once

#include "game/const/Config.h"
#include "game/const/Dialog.h"
#include "game/view/base/DialogBase.h"
#include "game/view/comm/FlyToModel.h"

#include <array>

namespace quillmora {

struct TollgateRow;
struct OwnedRole;
class HeroColumn;
class PageView;

/// Between the world map and a battle: shows the level, lets the player pick a team and starts. The
/// team is all that it saves; the battle takes the stamina.
class EmbattleDialog final : public DialogBase {
public:
    explicit EmbattleDialog(const EmbattleParam& param);

private:
    void onEnter() override;
    void initChpterPageView();
    void createItemPage(Node& page) const;
    void initPetPageView();
    void setDragLayerItem();
    bool onTouchBegan(Vector2D point);
    void onTouchMoved(Vector2D point);
    void onTouchEnded();
    /// The type whose band of the team picker the point lies in; 0 for none.
    static int getTouchType(Vector2D point);
    /// The type of the column that the finger holds; 0 for none.
    int getBeganIdnex() const;
    void saveRoleEmbattle(HeroColumn& column, int row);
    void startEnterFrame();
    void stopEnterFrame();
    void setRoleDes(const OwnedRole& hero);
    void begin();
    void starBattle();
    void closeBannerAd();
    bool isLocked() const;

    enum class Direction { none, up, down };
    /// Where the finger was last, and whether it holds the column.
    struct ColumnTouch {
        double oldY = 0;
        bool isBegan = false;
    };

    const TollgateRow& tollgate;
    /// The highest open level.
    int curPoint;
    /// For the stamina that the start pays.
    std::optional<FlyToModel> flights;
    /// The level's panel, of one page.
    PageView* pageView = nullptr;
    static constexpr int pageIndex = 0;
    /// By type, from 1.
    std::array<HeroColumn*, Config::DATA_PETTYPE_COUNT + 1> columns{};
    std::array<ColumnTouch, Config::DATA_PETTYPE_COUNT + 1> touches{};
    /// Of the last step of a drag since the last column came to rest.
    Direction dir = Direction::none;
    /// Whose skill pieces follow the drag.
    HeroColumn* currentItemLayer = nullptr;
    bool isEnterFrameRunning = false;
    /// On the scheduler's clock.
    double lastStepTime = -1;
};

} // namespace quillmora
