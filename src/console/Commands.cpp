/*
 * Defines what the console's commands do: they read and write the save, list what is on the stage,
 * send touches, change scenes and open dialogs. Each function is wrapped so that the interpreter
 * can call it with a JSON array of arguments and gets JSON back. Commands that lead to a screen
 * let screenParam turn loose fields into that screen's parameter.
 */
#include "console/Commands.h"

#include "console/ScreenParams.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/panel/StarBar.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "game/view/scene/BattleScene.h"
#include "platform/console/Interpreter.h"
#include "platform/core/Engine.h"
#include "platform/host/FramePacer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/TouchDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"

#include <nlohmann/json.hpp>

namespace quillmora {
namespace {

using nlohmann::json;
using Name = const std::string&;

// Converts each JSON argument to the type of the parameter at the same place. The array is taken
// as a copy, because it is first resized to the number of parameters: surplus arguments are
// dropped and missing ones become null. So changeScene with a path alone gets null as its fields,
// which counts as none, while battle without a number fails, since null does not convert to an
// int.
template <class Result, class... Params, std::size_t... place>
json callWith(const std::function<Result(Params...)>& function, json arguments,
              std::index_sequence<place...>) {
    // An argument that was left out is null.
    arguments.get_ref<json::array_t&>().resize(sizeof...(Params));
    // A command without a result answers null.
    if constexpr (std::is_void_v<Result>) {
        function(arguments[place].get<std::decay_t<Params>>()...);
        return nullptr;
    } else {
        return function(arguments[place].get<std::decay_t<Params>>()...);
    }
}

template <class Result, class... Params>
Interpreter::Function converting(std::function<Result(Params...)> function) {
    return [function](const json& arguments) {
        return callWith(function, arguments, std::index_sequence_for<Params...>());
    };
}

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->getString();
    if (const auto* button = dynamic_cast<const Button*>(&node))
        return button->getTitleText();
    if (const auto* box = dynamic_cast<const EditBox*>(&node))
        return box->getText();
    return "";
}

// Lists the visible nodes below a parent, each before its own children. A hidden node takes its
// whole subtree with it. A node without a name is not listed, but its children are, under the
// prefix that it was given itself: for shop, a nameless node in it and ok in that, the paths are
// shop and shop/ok.
void listNodes(const Node& parent, const std::string& prefix, json& list) {
    for (const Node* node : parent.getChildren()) {
        if (!node->isVisible())
            continue;
        if (node->getName().empty()) {
            listNodes(*node, prefix, list);
            continue;
        }
        const std::string path = prefix + node->getName();
        const auto [origin, size] = node->worldBounds();
        list.push_back({{"path", path},
                        {"x", origin.x},
                        {"y", origin.y},
                        {"w", size.width},
                        {"h", size.height},
                        {"text", textOf(*node)}});
        listNodes(*node, path + "/", list);
    }
}

json nodes() {
    json list = json::array();
    listNodes(sceneManager().currentScene(), "", list);
    return list;
}

void touch(Name phase, double x, double y) {
    const std::map<std::string, TouchPhase> phases{
        {"began", TouchPhase::began}, {"moved", TouchPhase::moved}, {"ended", TouchPhase::ended}};
    if (!phases.contains(phase))
        throw Error("a touch is began, moved or ended");
    touchDispatcher().handle(phases.at(phase), {x, y});
}

void screenshot(Name file) {
    if (!environment().renderer)
        throw Error("nothing is being drawn");
    environment().renderer->captureScreen(file);
}

void speed(int stepsPerFrame) {
    if (stepsPerFrame < 1)
        throw Error("the speed is at least 1");
    framePacer().setSpeed(stepsPerFrame);
}

/// What the map and the team dialog leave behind on the way into a battle.
void chooseLevel(int levelId) {
    global().selChapterId = levelId;
    global().OPEN_LOCK_ID = 0;
    if (levelId == sharedManager().readData(Config::POINT))
        userAccountDataCenter().isNewBattle = true;
}

void changeScene(Name path, const json& fields) {
    // The parameter is built first, so that an id without a row throws before the level is chosen
    // or the scene changes.
    const std::any param = screenParam(path, fields);
    if (const auto* battle = std::any_cast<BattleParam>(&param))
        chooseLevel(battle->levelId);
    sceneManager().changeScene(path, param);
}

void openDialog(Name path, const json& fields) {
    // The item info always opens without the tween. For other dialogs it is on unless the fields
    // say otherwise. Fields that are no object, such as null, are not asked, because value throws
    // on them.
    const bool isTween =
        path != Dialog::itemInfo.path && (!fields.is_object() || fields.value("isTween", true));
    dialogManager().open(path, screenParam(path, fields), {.isTween = isTween});
}

void battle(int levelId) {
    changeScene(std::string(Scene::Battle.path), {{"levelId", levelId}});
}

json describe(const ElementData& cell, Vector2D centre) {
    // A widget counts before a block; a cell with neither reports 0 as its type and widgetID.
    const GoodsRow* goods = cell.widget ? &cell.widget->eliminate : cell.block ? &*cell.block : nullptr;
    return {{"x", cell.x},
            {"y", cell.y},
            {"px", centre.x},
            {"py", centre.y},
            {"type", goods ? goods->type : 0},
            {"widgetID", goods ? goods->widgetID : 0},
            {"covered", cell.widget && cell.widget->pang},
            {"hBlock", cell.isHBlock()},
            {"vBlock", cell.isVBlock()}};
}

json board() {
    const auto* scene = dynamic_cast<const BattleScene*>(&sceneManager().currentScene());
    if (!scene)
        throw Error("no battle is running");
    const ElementLayer& layer = scene->parts().elementLayer;
    json cells = json::array();
    for (const ElementData* cell : layer.data.data)
        cells.push_back(describe(*cell, layer.windowPosition(*cell)));
    return {{"ready", scene->isReady()},
            {"moves", scene->parts().goals.getMoves()},
            {"stars", scene->parts().starbar.getStar()},
            {"cells", cells}};
}

} // namespace

void defineCommands(Interpreter& interpreter) {
    // Any function will do whose parameters and result convert from and to JSON.
    const auto define = [&](const char* name, auto function) {
        // The parameter types are read off the function itself, so it must have one fixed
        // signature: an overloaded name or a lambda with auto parameters does not compile here.
        interpreter.define(name, converting(std::function(function)));
    };
    define("scene", [] { return sceneManager().currentSceneName(); });
    define("dialog", [] { return dialogManager().curDialogName(); });
    // The text is parsed so that the result is the value itself and not a string with JSON in it.
    define("read", [](Name name) { return json::parse(sharedManager().readJson(name)); });
    define("save", [](Name name, const json& value) { sharedManager().saveJson(name, value.dump()); });
    define("nodes", nodes);
    define("touch", touch);
    define("changeScene", changeScene);
    define("open", openDialog);
    define("screenshot", screenshot);
    define("speed", speed);
    define("battle", battle);
    define("board", board);
}

} // namespace quillmora
