/*
 * Keeps a map from layout file names to nodes, so that a path of names can be resolved within a
 * room. The map holds plain pointers and the layers own the nodes, so a registered node has to
 * stay in the scene.
 */
#include "game/view/comm/RoomScene.h"

#include "game/const/Csbs.h"
#include "game/const/ResPath.h"
#include "game/view/comm/Counters.h"
#include "game/view/comm/PowerBar.h"
#include "game/view/comm/ReturnButton.h"

namespace quillmora {

Node* RoomScene::GetChildByScene(std::span<const std::string> names) {
    // Callers name the layout without its extension, which is added here. An empty path or an
    // unknown layout gives null.
    const auto found = names.empty() ? layouts.end() : layouts.find(names.front() + CSB);
    if (found == layouts.end())
        return nullptr;
    // One name means the layout's own node; the remaining names are looked up beneath it.
    return names.size() == 1 ? found->second : found->second->getChildByNameFo(names.subspan(1));
}

void RoomScene::addCountersAndReturnButton(const std::string& returnSound) {
    registerLayout(Csbs::NODE_POWER_CSB, uiLayer.add<PowerBar>());
    registerLayout(Csbs::NODE_MATERIAL_CSB, addToUILayer(createRuneCounters()));
    // Registered by its inner panel, so paths into this layout start below "Panel_5".
    registerLayout(Csbs::NODE_DIAMOND_CSB, addToUILayer(createDiamondCounter()).child("Panel_5"));
    registerLayout(Csbs::NODE_RETURN_CSB, addToDialogLayer(createReturnButton(*this, returnSound)));
}

Node& RoomScene::registerLayout(const std::string& file, Node& node) {
    layouts[file] = &node;
    return node;
}

} // namespace quillmora
