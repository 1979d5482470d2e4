#pragma once

#include "game/view/battle/algorithm/ElementLayerData.h"
#include "platform/scene/Node.h"

namespace quillmora {

class BoardViews;

/// The tutorial's guide: while a step is current, a line must begin along its path, which a finger
/// traces.
class Newbie final : public Node {
public:
    using GuidePath = ElementLayerData::GuidePath;

    Newbie(std::vector<GuidePath> guideData, const BoardViews& views);

    /// Null when no step is current.
    const GuidePath* getPath() const { return count < guideData.size() ? &guideData[count] : nullptr; }
    bool isNewbie() const { return getPath() != nullptr; }
    /// Whether the cell may join a line of so many cells; any may when no step is current.
    bool isNewbieGrid(std::size_t length, MapCell cell) const;
    /// Whether a line of so many cells may be released.
    bool isComplete(std::size_t length) const { return !isNewbie() || length >= getPath()->size(); }

    /// Removes the finger; the step stays current until `next`.
    void clear();
    /// Starts the next step, if the finger of this one has been cleared.
    void next();
    /// Dims the pieces off the current path, or none when no step is current.
    void dimOthers() const;

private:
    void start();

    std::vector<GuidePath> guideData;
    const BoardViews& views;
    std::size_t count = 0;
    Node* sprite = nullptr;
};

} // namespace quillmora
