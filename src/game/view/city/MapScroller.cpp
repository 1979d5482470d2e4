#include "game/view/city/MapScroller.h"

#include "game/const/Config.h"
#include "game/manager/Global.h"
#include "game/util/Display.h"
#include "game/util/Functions.h"
#include "game/view/city/MapPerspective.h"
#include "platform/action/Actions.h"

namespace quillmora {
namespace {

using mapPerspective::scaleHeight;

/// The lowest segment begins this far below the window.
constexpr double firstSegmentDrop = 500;
/// The share of `scaleHeight` that each segment adds to the container.
constexpr double segmentShare = 9.2 / 30;
/// The last segment closes the map with so many layers of fog.
constexpr int closingFogLayers = 3;
/// So many levels are in view at the start of the map.
constexpr int levelsAtStart = 4;
constexpr Size markerSize{90, 95};
/// Where the middle of the button lies in the marker.
constexpr Vector2D markerCentre{45, 35};

constexpr std::array hiddenButtonParts{"Image_1",     "Image_starBg1", "Image_starBg2", "Image_starBg3",
                                       "Image_star1", "Image_star2",   "Image_star3",   "Image_lock"};

/// From where it is to beyond the left edge, and then from the right edge, again and again.
void drift(Node& cloud, int level) {
    const double seconds = random_range(50, 85) - 2 * level;
    const double halfWidth = cloud.getBoundingBox().size.width / 2;
    const TimedAction crossing = moveTo(seconds, {-halfWidth, cloud.getPosition().y});
    const TimedAction comeBack = call([&cloud, halfWidth] { cloud.setPositionX(stageWidth() + halfWidth); });
    cloud.runAction(repeatForever(sequence(crossing, comeBack)));
}

} // namespace

MapScroller::MapScroller()
    : Node(stageSize()), container(add<Node>(stageSize())), marker(add<Node>(markerSize)),
      drag(*this, container, [this](double y) { setInnerPosition(y); }) {
    addChild(display::createUI("PointLayer.csb")->child("bg").clone(), -1).stageCenter();
    marker.setVisible(false);
}

void MapScroller::beginImport() {
    mapCount = 1;
    container.setVisible(false);
}

double MapScroller::dataAnalysis(const Node& layout, double shiftSum, int segment) {
    const double offset = (mapCount - 1) * stageHeight() * 4 / 5 - shiftSum -
                          mapIslandPosData().at(segment).mapOffset - firstSegmentDrop;
    segmentButtons = 0;
    randomseedFromClock();
    copyEarlierFog(segment, offset);
    for (const MapLayerRow& kind : mapLayerData())
        if (kind.level != mapPerspective::button)
            shiftSum += importKind(layout, kind, segment, offset);
    ++mapCount;
    return shiftSum;
}

double MapScroller::importKind(const Node& layout, const MapLayerRow& kind, int segment, double offset) {
    const bool isIsland = kind.level == mapPerspective::island;
    double shift = 0;
    for (int index = 0;; ++index) {
        const Node* model = layout.getChildByName(fmt::format("{}_{}", kind.name, index + 1));
        if (!model)
            return shift;
        if (isIsland)
            shift = index * mapIslandPosData().at(segment).offset.at(index);
        Node& copy = addChildEx(*model, kind, offset - shift);
        if (isIsland) {
            collectButtons(copy.setPositionX(stageWidth() / 2));
        } else if (kind.level == mapPerspective::fog) {
            copy.setOpacity(255);
            Maskclode.push_back(model->clone());
        }
    }
}

void MapScroller::collectButtons(Node& island) {
    while (Node* button = island.getChildByName(fmt::format("button_{}", segmentButtons + 1))) {
        ++segmentButtons;
        buttonCollected.push_back({*button, island});
        button->setName(fmt::format("newMapBtn{}", buttonCollected.size())).setVisible(false);
        for (const char* part : hiddenButtonParts)
            button->child(part).setVisible(false);
    }
}

void MapScroller::copyEarlierFog(int segment, double offset) {
    const int layers = segment == mapIslandPosData().size() ? closingFogLayers : 1;
    for (int layer = 0; layer < layers; ++layer) {
        double height = 0;
        for (const auto& fog : Maskclode)
            height +=
                addChildEx(*fog, mapLayerData().at(mapPerspective::fog), offset).getContentSize().height;
        offset += height;
    }
}

Node& MapScroller::addChildEx(const Node& model, const MapLayerRow& kind, double offset) {
    // Within a kind, what comes later lies further away.
    const int zOrder = (kind.level + 1) * 100 - static_cast<int>(childInfo.size());
    Node& node = container.addChild(model.clone(), zOrder);
    node.setPosition(model.getPosition() + Vector2D{offSetX(), offset});
    childInfo.push_back({node, kind, node.getPosition().y});
    if (kind.otherEffect)
        drift(node, kind.level);
    return node;
}

void MapScroller::endImport() {
    setInnerContainerSize({stageWidth(), scaleHeight() * (mapCount - 1) * segmentShare});
}

void MapScroller::setCurShowPoint(int point) {
    const int count = static_cast<int>(buttonCollected.size());
    const int shown = std::min(point - Config::FIRST_POINT + 1, count);
    const auto islandOf = [this](int number) -> Node& { return buttonCollected.at(number - 1).parten; };

    // Past the last level the island of the button lies further on than the map goes, and a map
    // left there would take a touch only along the window's bottom edge. It stops at its far end
    // instead.
    const auto withinMap = [this](double y) { return std::clamp(y, drag.farEnd(), 0.0); };
    double Y = 0;
    if (shown > levelsAtStart) {
        // Further on, each second island in turn, until one shows on the screen.
        double v = 0;
        for (int j = shown;;) {
            Node& island = islandOf(j);
            Y = withinMap(-island.getPosition().y);
            setInnerPosition(Y);
            v = island.getPosition().y + Y;
            j += 2;
            if (j > count || (v >= 0 && v <= stageHeight()))
                break;
        }
        if (v > stageHeight() / 2 && v - stageHeight() / 4 > stageHeight() * 1.5 / 4) {
            Y = withinMap(Y - stageHeight() / 4);
            setInnerPosition(Y);
        }
    } else {
        updateItemScale();
        Y = -islandOf(shown).getPosition().y;
    }

    container.setVisible(true);
    for (ChildInfo& info : childInfo)
        if (info.kind.level == mapPerspective::fog && info.node.getPosition().y <= -Y + scaleHeight() * 2 / 3)
            info.isGone = true;
    updateItemScale();
}

Node& MapScroller::getChildByNameOfAll() {
    return marker.setPosition(convertToNodeSpace(buttonCollected.at(0).btn.worldPosition()) - markerCentre);
}

void MapScroller::setInnerPosition(double y) {
    container.setPositionY(y);
    updateItemScale();
}

void MapScroller::setEffectEnabled(bool isEnabled) {
    effectEnabled = isEnabled;
    updateItemScale();
}

void MapScroller::updateItemScale() {
    const double scrolled = getInnerPosition();
    for (const auto& [node, kind, flatY, isGone] : childInfo) {
        if (!mapPerspective::hasRule(kind))
            continue;
        const auto placement = mapPerspective::place(kind, flatY + scrolled, node.getContentSize().height);
        node.setVisible(placement && !isGone);
        if (placement)
            node.setScales(effectEnabled ? placement->scale : Vector2D{1, 1})
                .setPositionY(placement->y - scrolled);
    }
}

} // namespace quillmora
