#pragma once

#include "game/view/base/BaseScene.h"

#include <map>

namespace quillmora {

/// A room off the world map, with the counters on top and a button that leads back.
class RoomScene : public BaseScene {
public:
    Node* GetChildByScene(std::span<const std::string> names) override;

protected:
    void addCountersAndReturnButton(const std::string& returnSound);
    /// Lets the tutorial find the node under the name of the layout file that it was built from.
    Node& registerLayout(const std::string& file, Node& node);
    Node& layoutNode(const std::string& file) const { return *layouts.at(file); }

private:
    std::map<std::string, Node*> layouts;
};

} // namespace quillmora
