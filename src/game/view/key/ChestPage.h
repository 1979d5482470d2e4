#pragma once

#include "game/view/key/Chest.h"

namespace quillmora {

/// A cabinet of nine chests, as large as the window.
class ChestPage final : public Node {
public:
    explicit ChestPage(const std::function<void(Chest&)>& onTap);

    /// Row by row from the bottom left; null when every chest is open or about to be.
    Chest* firstFreeChest() const;
    /// All nine are open.
    bool detectionBox() const;
    /// Shuts the chests and waits left of the window.
    void restPage();

private:
    std::vector<Chest*> chests;
};

} // namespace quillmora
