/*
 * Works out from the save what to spend on next, and spends nothing itself, so a caller can ask
 * again at every step. Heroes are sorted once, strongest first, and both the gate and the team
 * choice pick from that order by position.
 */
#include "playtest/campaign/HeroPlan.h"

#include "game/manager/Inventory.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"
#include "game/view/battle/flow/LineDamage.h"

namespace quillmora {
namespace {

using Deal = HeroPlan::Deal;

bool hasDiamonds(int price) {
    return inventory::held(inventory::diamonds) >= price;
}

/// The strongest first.
std::vector<OwnedRole> ownedHeroes() {
    std::vector<OwnedRole> heroes;
    for (const int colour : allColours)
        std::ranges::copy(roleDataManager().getPetsDataBuyType(colour), std::back_inserter(heroes));
    std::ranges::stable_sort(heroes, std::greater(), &RoleRow::level);
    return heroes;
}

// The first in table order that is both lacking and affordable, so a dear hero does not hold up a
// cheaper one further on.
std::optional<HeroPlan> purchase(bool ofNewColour) {
    for (const GropPhotoRow& group : gropPhotoData()) {
        const RoleRow& hero = firstRoleOf(group.id);
        const bool isLacking = ofNewColour ? !roleDataManager().getEmbattled(hero.type)
                                           : !roleDataManager().getRoleOfGrop(group.id);
        if (isLacking && hasDiamonds(hero.buyPet))
            return HeroPlan{Deal::buyHero, hero};
    }
    return {};
}

// Runes go before diamonds, and a hero at the top level gives no plan.
std::optional<HeroPlan> training(const RoleRow& hero, bool spendsDiamonds) {
    if (hero.level == Config::MAX_PET_LEVEL)
        return {};
    if (roleDataManager().isPetTrainState(hero.id))
        return HeroPlan{Deal::levelForRunes, hero};
    if (spendsDiamonds && hasDiamonds(hero.diamond))
        return HeroPlan{Deal::levelForDiamonds, hero};
    return {};
}

} // namespace

std::optional<HeroPlan> planForHeroes() {
    std::vector<OwnedRole> heroes = ownedHeroes();
    const TollgateRow* next = tollgateData().find(sharedManager().readData(Config::POINT));
    if (next && !roleDataManager().getRoleCondition(next->condition)) {
        // With a count of 3, two owned heroes lead to buying one more, while four lead to training
        // `heroes[2]`, the weakest of the best three.
        const int needed = std::max(next->condition->count, 1);
        return std::ssize(heroes) < needed ? purchase(false) : training(heroes[needed - 1], true);
    }

    if (auto plan = purchase(true))
        return plan;
    std::erase_if(heroes, [](const OwnedRole& hero) { return !hero.embattle; });
    // Erasing keeps the order, so the last hero is the weakest of the team. Diamonds go into
    // levels only once every colour is filled.
    return heroes.empty() ? std::nullopt : training(heroes.back(), heroes.size() == allColours.size());
}

} // namespace quillmora
