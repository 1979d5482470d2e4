#pragma once

#include "game/data/RoleData.h"
#include "platform/scene/Node.h"

namespace quillmora {

/// One hero's card in the heroes scene: a silhouette until it is owned.
class PetSlot final : public Node {
public:
    /// `onGrowthClosed` is heard when the growth dialog that it opened is closed.
    PetSlot(const GropPhotoRow& group, Callback onGrowthClosed);

    /// The row of its level; the first one while it is not owned.
    int heroId() const { return id; }
    /// `onGrowthClosed` is heard when the growth dialog that the slot opens is closed by its button.
    void showOwned(const RoleRow& hero, Callback onGrowthClosed = {});
    void markUpgradable(bool isUpgradable) { child("Node_1/Image_3").setVisible(isUpgradable); }

private:
    void showOffer(const GropPhotoRow& group);
    void setButton(const std::string& title, Rgba titleColor, int frameType);

    int id = 0;
};

} // namespace quillmora
