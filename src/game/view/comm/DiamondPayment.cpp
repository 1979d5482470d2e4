/*
 * Works out the balance before anything is taken: 30 diamonds pay a price of 30 and leave 0, while
 * a price of 31 opens the shop.
 */
#include "game/view/comm/DiamondPayment.h"

#include "game/manager/DialogManager.h"
#include "game/manager/Inventory.h"

namespace quillmora {

std::optional<int> takeDiamondsOrOpenShop(int price) {
    const int left = inventory::held(inventory::diamonds) - price;
    if (left < 0) {
        openDiamondShop();
        return std::nullopt;
    }
    inventory::addQuietly(inventory::diamonds, -price);
    return left;
}

} // namespace quillmora
