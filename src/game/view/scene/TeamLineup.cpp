/*
 * Collects the heroes in the player's lineup and adds a figure for each to the given node, in type
 * order from left to right. Spacing and scale depend on how many heroes there are. With none, the
 * node is left untouched.
 */
#include "game/view/scene/TeamLineup.h"

#include "game/const/Config.h"
#include "game/manager/RoleDataManager.h"
#include "game/view/comm/Role.h"

#include <algorithm>
#include <cmath>

namespace quillmora {
namespace {

constexpr double lineWidth = 590;
constexpr double widestPlace = 160;
constexpr double heroWidth = 152;
constexpr double largestScale = 0.88;
/// How much lower a hero stands for each place away from the middle.
constexpr double bend = 16;

std::vector<const OwnedRole*> team() {
    std::vector<const OwnedRole*> heroes;
    for (int type = 1; type <= Config::DATA_PETTYPE_COUNT; ++type)
        if (const OwnedRole* hero = roleDataManager().getEmbattled(type))
            heroes.push_back(hero);
    return heroes;
}

} // namespace

bool lineUpTeam(Node& ground, std::string_view movement) {
    const std::vector<const OwnedRole*> heroes = team();
    if (heroes.empty())
        return false;

    const auto count = static_cast<double>(heroes.size());
    const double placeWidth = std::min(widestPlace, lineWidth / count);
    // Five heroes get 590 / 5 = 118 units each and a scale of 118 / 152, about 0.78. Three would
    // get 196, so the caps of 160 and 0.88 apply.
    const double scale = std::min(largestScale, placeWidth / heroWidth);
    // Places are centred on zero: three heroes stand at -1, 0 and 1, four at -1.5 to 1.5.
    double place = (1 - count) / 2;
    for (const OwnedRole* hero : heroes) {
        Role& figure = ground.add<Role>(*hero);
        // A team that moves in step looks like clockwork.
        figure.play(movement).setSpeed(1 + 0.05 * place);
        const double drop = bend * std::abs(place);
        figure.setPosition({placeWidth * place, -drop})
            .setScales({place > 0 ? -scale : scale, scale})
            .setLocalZOrder(static_cast<int>(drop));
        ++place;
    }
    return true;
}

} // namespace quillmora
