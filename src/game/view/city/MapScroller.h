#pragma once

#include "game/data/WorldMapTables.h"
#include "game/view/city/MapDrag.h"

namespace quillmora {

/// The scrolling world map. It stacks segments in one tall container and places their islands and
/// fog in perspective at every position.
class MapScroller final : public Node {
public:
    struct CollectedButton {
        Node& btn;
        /// The island that carries it.
        Node& parten;
    };

    /// As large as the window.
    MapScroller();

    /// Hides the map until `setCurShowPoint`.
    void beginImport();
    /// Copies a layout's nodes in as a segment, counted from 1. `shiftSum` is how far the segments
    /// before it have pulled the map down; it comes back with this one's share added.
    double dataAnalysis(const Node& layout, double shiftSum, int segment);
    void endImport();

    /// In the order of the levels.
    const std::vector<CollectedButton>& getAllButton() const { return buttonCollected; }
    /// Scrolls to the island of the level's button, or of the last button for a level beyond them,
    /// and clears the fog up to it, for good.
    void setCurShowPoint(int point);
    /// For the tutorial: an unseen node over the first level's button as that stands now.
    Node& getChildByNameOfAll();

    /// 0 is the start of the map, and lower values show what lies further on.
    void setInnerPosition(double y);
    double getInnerPosition() const { return container.getPosition().y; }
    void setInnerContainerSize(Size extent) { container.setContentSize(extent); }
    Size getInnerContainerSize() const { return container.getContentSize(); }
    /// Without the effect everything keeps its own size, but is still placed in perspective.
    void setEffectEnabled(bool isEnabled);

private:
    struct ChildInfo {
        Node& node;
        const MapLayerRow& kind;
        /// Where it would stand in the container if the map were flat.
        double flatY = 0;
        /// Fog that has been cleared.
        bool isGone = false;
    };

    /// Gives back how far it pulled the last node of the kind down.
    double importKind(const Node& layout, const MapLayerRow& kind, int segment, double offset);
    void collectButtons(Node& island);
    void copyEarlierFog(int segment, double offset);
    Node& addChildEx(const Node& model, const MapLayerRow& kind, double offset);
    void updateItemScale();

    Node& container;
    Node& marker;
    MapDrag drag;

    std::vector<ChildInfo> childInfo;
    std::vector<CollectedButton> buttonCollected;
    /// The fog of the layouts imported so far, which every later segment repeats.
    std::vector<std::unique_ptr<Node>> Maskclode;
    bool effectEnabled = true;
    int mapCount = 1;
    /// Of the segment being imported.
    int segmentButtons = 0;
};

} // namespace quillmora
