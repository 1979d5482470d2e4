#include "console/ScreenParams.h"

#include "game/const/Dialog.h"
#include "game/const/Scene.h"
#include "game/data/TollgateData.h"
#include "platform/core/Error.h"

#include <nlohmann/json.hpp>

namespace quillmora {

std::any screenParam(std::string_view path, const nlohmann::json& fields) {
    if (fields.empty())
        return {};
    const auto number = [&](const char* field) { return fields.value(field, 0); };
    const auto text = [&](const char* field) { return fields.value(field, ""); };

    if (path == Scene::Battle.path)
        return BattleParam{number("levelId")};
    if (path == Scene::CollectedWin.path)
        return WinParam{
            .levelId = number("levelId"), .scoreVar = number("scoreVar"), .starNum = number("starNum")};
    if (path == Scene::CollectedFailure.path)
        return FailureParam{number("id")};
    if (path == Dialog::giveUp.path || path == Dialog::outOfMoves.path)
        return BattleDialogParam{goalsOf(tollgateData().at(number("id"))), number("id")};
    if (path == Dialog::buyToolItem.path)
        return BuyToolItemParam{number("index")};
    if (path == Dialog::Embattle.path)
        return EmbattleParam{number("Id"), fields.value("isTween", true)};
    if (path == Dialog::drowth.path || path == Dialog::buyLevel.path || path == Dialog::buyPet.path ||
        path == Dialog::petInfo.path)
        return HeroParam{number("id")};
    if (path == Dialog::showPet.path)
        return ShowPetParam{number("id")};
    if (path == Dialog::itemInfo.path)
        return ItemInfoParam{number("goods")};
    if (path == Dialog::tollgate.path || path == Dialog::tollgatestar.path)
        return GateParam{number("point"), fields.value("bool", false), number("num"), number("lv")};
    if (path == Dialog::shop.path)
        return ShopParam{number("num") == 1 ? ShopTab::tools : ShopTab::diamonds};
    if (path == Dialog::alert.path)
        return AlertParam{text("title"), text("text"), text("okText")};
    throw Error("the console knows no parameter of {}", path);
}

} // namespace quillmora
