#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// The counters and corner menus over the world map. Each menu is a child named as its layout file.
class CityMenus final : public Node {
public:
    explicit CityMenus(int curPoint);

private:
    Node& addMenu(const std::string& layout);
    void addLeftMenu();
    void addRightMenu(int curPoint);
    void addRewardMenu(int curPoint);
    void addGiftMenu();
};

} // namespace quillmora
