/*
 * Builds the parameter that a scene or dialog expects from the loose JSON fields of a console
 * command. The path picks the type of the parameter, and the helpers fetch each field under one or
 * more names or fall back on the save, the team, the tables or a constant. Ids of levels, heroes,
 * goods and tools are looked up in their tables on the way, which is where a wrong one fails.
 */
#include "console/ScreenParams.h"

#include "GameInstance.h"
#include "game/const/Dialog.h"
#include "game/const/Scene.h"
#include "game/data/ShopTables.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"

#include <nlohmann/json.hpp>

namespace quillmora {
namespace {

using nlohmann::json;
using Names = std::initializer_list<const char*>;

/// The first of these fields that was given, or null. "a/b" is the field b of the table a.
json fieldOf(const json& fields, Names names) {
    // Each name becomes a JSON pointer: a/b is looked up as /a/b. When several names are given,
    // their order here decides, so levelId 5 beside id 9 yields 5. Fields that are null themselves
    // contain nothing.
    for (const std::string name : names)
        if (const json::json_pointer place("/" + name); fields.contains(place))
            return fields[place];
    return nullptr;
}

template <class Value>
Value valueOf(const json& fields, Names names, Value otherwise) {
    const json value = fieldOf(fields, names);
    // A field given as null counts as left out; one of the wrong type throws.
    return value.is_null() ? otherwise : value.get<Value>();
}

Vector2D pointOf(const json& fields, const char* name) {
    const json point = fieldOf(fields, {name});
    return {valueOf(point, {"x"}, stageWidth() / 2), valueOf(point, {"y"}, stageHeight() / 2)};
}

/// By default the level last chosen, or else the current one.
const TollgateRow& levelOf(const json& fields) {
    const int chosen = global().selChapterId;
    // A save that stands beyond LAST_POINT is taken as standing at it before the level is looked
    // up.
    const int current = std::min(sharedManager().readData(Config::POINT), Config::LAST_POINT);
    return tollgateData().at(valueOf(fields,
                                     {"levelId", "id", "Id", "point", "tollgate/id", "winData/tollgate/id"},
                                     chosen != 0 ? chosen : current));
}

/// By default the first fighter of the team, or else the first hero of all.
int heroOf(const json& fields) {
    // The types are tried from 1 upwards, and the search ends at the first that has a fighter in
    // the team.
    const RoleRow* usual = nullptr;
    for (int type = 1; !usual && type <= Config::DATA_PETTYPE_COUNT; ++type)
        usual = roleDataManager().getEmbattled(type);
    return roleData().at(valueOf(fields, {"id", "roleID"}, usual ? usual->id : HeroParam{}.id)).id;
}

WinParam winParam(const json& fields) {
    constexpr int allStars = 3;
    // The stars are held between 0 and 3: 7 becomes 3, and -2 becomes 0.
    WinParam param{.levelId = levelOf(fields).id,
                   .scoreVar = valueOf(fields, {"scoreVar", "winData/tollgate/scoreVar"}, 0),
                   .starNum = std::clamp(valueOf(fields, {"starNum"}, allStars), 0, allStars)};
    const json loot = fieldOf(fields, {"getGoods", "winData/getGoods"});
    // The keys are goods ids written as text: "12" with the value 5 stands for five of goods 12.
    // Loot that was left out is null and has no items, and a negative count becomes 0.
    for (const auto& entry : loot.items())
        param.getGoods[goodsData().at(std::stoi(entry.key())).id] = std::max(entry.value().get<int>(), 0);
    return param;
}

/// By default the level's own gate, judged by the save.
GateParam gateParam(const json& fields, bool asksForStars) {
    const TollgateRow& level = levelOf(fields);
    const RoleCondition heroes = level.condition.value_or(RoleCondition{1, 1});
    const int num = valueOf(fields, {"num"}, asksForStars ? level.star.value_or(1) : heroes.count);
    const int lv = valueOf(fields, {"lv"}, heroes.level);
    // The gate is judged by the num and lv in force, so the fields change the outcome too: with 12
    // stars in the save, a num of 10 is met and one of 20 is not. A given isMet overrules the
    // result.
    const bool holds = asksForStars ? sharedManager().readData(Config::Star).count >= num
                                    : roleDataManager().getRoleCondition(RoleCondition{num, lv});
    return {level.id, valueOf(fields, {"isMet", "bool"}, holds), num, lv};
}

} // namespace

std::any screenParam(std::string_view path, const json& fields) {
    const auto is = [path](auto... screens) { return ((path == screens.path) || ...); };
    const auto text = [&](const char* name) { return valueOf(fields, {name}, std::string()); };
    const bool isTween = valueOf(fields, {"isTween"}, true);

    if (is(Scene::Load))
        return LoadParam{GameInstance::startUp};
    if (is(Scene::Battle))
        return BattleParam{levelOf(fields).id};
    if (is(Scene::CollectedWin))
        return winParam(fields);
    if (is(Scene::CollectedFailure))
        return FailureParam{levelOf(fields).id};
    if (is(Dialog::giveUp, Dialog::outOfMoves))
        return BattleDialogParam{goalsOf(levelOf(fields)), levelOf(fields).id};
    if (is(Dialog::buyToolItem))
        return BuyToolItemParam{toolShopData().at(valueOf(fields, {"index"}, Config::TOOL_BRUSH)).id};
    if (is(Dialog::Embattle))
        return EmbattleParam{levelOf(fields).id, isTween};
    if (is(Dialog::drowth, Dialog::buyLevel, Dialog::buyPet, Dialog::petInfo))
        return HeroParam{heroOf(fields)};
    if (is(Dialog::showPet))
        return ShowPetParam{heroOf(fields), isTween, pointOf(fields, "startPoint")};
    if (is(Dialog::itemInfo))
        return ItemInfoParam{
            goodsData().at(valueOf(fields, {"goods/widgetID", "goods"}, Config::YELLOW_ID3)).id,
            pointOf(fields, "starPoint")};
    if (is(Dialog::tollgate, Dialog::tollgatestar))
        return gateParam(fields, is(Dialog::tollgatestar));
    // Only a num of 1 leads to the tools; a missing one counts as 0 and shows the diamonds.
    if (is(Dialog::shop))
        return ShopParam{valueOf(fields, {"num"}, 0) == 1 ? ShopTab::tools : ShopTab::diamonds};
    if (is(Dialog::alert))
        return AlertParam{text("title"), text("text"), text("okText")};
    // Any other path, even an unknown one, gets an empty parameter and no error from here.
    return {};
}

} // namespace quillmora
