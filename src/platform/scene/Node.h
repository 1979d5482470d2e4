#pragma once

#include "platform/action/ActionHandle.h"
#include "platform/action/TimedAction.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/core/Rgba.h"
#include "platform/core/Weak.h"
#include "platform/scene/TouchListener.h"

#include <span>
#include <string>

namespace quillmora {

class Canvas;

/// What a node inherits from those above it while it is drawn.
struct DrawState {
    /// From the node's own coordinates to the window's.
    Transform transform;
    /// Colour and opacity, multiplied down the tree.
    Rgba tint;
};

/// A node of the scene graph. A parent owns its children. A node's actions, listeners and updates
/// run only while it is in the running scene and end when it is removed. A removed node stays in
/// memory until the step is over, so any callback may remove anything, itself included.
class Node {
public:
    Node() = default;
    explicit Node(Size size) : size(size) {}
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    /// Makes a child in place.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addChild(std::unique_ptr<T> node) {
        T& added = *node;
        adopt(std::move(node));
        return added;
    }
    template <class T>
    T& addChild(std::unique_ptr<T> node, int zOrder) {
        node->setLocalZOrder(zOrder);
        return addChild(std::move(node));
    }
    /// Adds the child at this node's anchor point.
    template <class T>
    T& addChildWithAnchor(std::unique_ptr<T> node) {
        node->setPosition(size.at(anchor));
        return addChild(std::move(node));
    }

    /// Ends the node and all below it.
    void removeFromParent();
    void removeAllChildren();
    /// Takes the node out of its parent, to be added elsewhere; its actions and listeners wait.
    std::unique_ptr<Node> detach();

    Node* getParent() const { return parent; }
    /// In drawing order. A copy, so it may be walked while children come and go.
    std::vector<Node*> getChildren() const;
    Node* getChildByName(std::string_view childName) const;
    Node* getChildByTag(int childTag) const;
    /// Walks the names downwards; after one that is missing it starts again from this node.
    Node* getChildByNameFo(std::span<const std::string> names) const;
    Node* getChildByTagFo(std::span<const int> tags) const;

    /// The child at a path such as "Panel_1/Text_2"; an error that names it when there is no such `T`.
    template <class T = Node>
    T& child(std::string_view path) const {
        if (auto* found = dynamic_cast<T*>(findChild(path)))
            return *found;
        throw Error("'{}' has no child '{}' of the kind asked for", name, path);
    }
    Node* findChild(std::string_view path) const;

    /// A copy of the node's look and of its children, without actions, listeners or callbacks.
    std::unique_ptr<Node> clone() const;

    bool isRunning() const { return running; }
    std::weak_ptr<void> lifetime() const { return alive; }

    const std::string& getName() const { return name; }
    Node& setName(std::string newName);
    int getTag() const { return tag; }
    Node& setTag(int newTag);

    // Place and look. The position is that of the anchor, from the parent's bottom left corner.

    Vector2D getPosition() const { return position; }
    Node& setPosition(Vector2D newPosition);
    Node& setPositionX(double x) { return setPosition({x, position.y}); }
    Node& setPositionY(double y) { return setPosition({position.x, y}); }
    Vector2D getAnchorPoint() const { return anchor; }
    Node& setAnchorPoint(Vector2D newAnchor);
    Size getContentSize() const { return size; }
    Node& setContentSize(Size newSize);
    double getScale() const { return scale.x; }
    Vector2D getScales() const { return scale; }
    Node& setScale(double both) { return setScales({both, both}); }
    Node& setScales(Vector2D newScale);
    /// In degrees, clockwise.
    double getRotation() const { return rotation; }
    Node& setRotation(double degrees);
    Vector2D getSkew() const { return skew; }
    Node& setSkew(Vector2D degrees);
    int getLocalZOrder() const { return z; }
    /// Children of one z-order are drawn in the order added; those below 0 under their parent.
    Node& setLocalZOrder(int zOrder);
    bool isVisible() const { return visible; }
    /// A hidden node takes no touches, nor does any below it.
    Node& setVisible(bool isShown);
    /// In the running scene, and visible together with every node above it.
    bool isShowing() const;
    /// From 0 to 255.
    int getOpacity() const { return tint.a; }
    Node& setOpacity(double opacity);
    Rgba getColor() const { return {tint.r, tint.g, tint.b}; }
    /// Leaves the opacity as it is.
    Node& setColor(Rgba color);

    // Placement against the window: the node's anchor goes to the same point of the window.

    Node& stageLeft(Vector2D gap = {}) { return placeOnStage({0, 0.5}, gap); }
    Node& stageRight(Vector2D gap = {}) { return placeOnStage({1, 0.5}, gap); }
    Node& stageTop(Vector2D gap = {}) { return placeOnStage({0.5, 1}, gap); }
    Node& stageBottom(Vector2D gap = {}) { return placeOnStage({0.5, 0}, gap); }
    Node& stageCenter(Vector2D gap = {}) { return placeOnStage({0.5, 0.5}, gap); }
    Node& stageLeftTop(Vector2D gap = {}) { return placeOnStage({0, 1}, gap); }
    Node& stageRightTop(Vector2D gap = {}) { return placeOnStage({1, 1}, gap); }
    Node& stageLeftBottom(Vector2D gap = {}) { return placeOnStage({0, 0}, gap); }
    Node& stageRightBottom(Vector2D gap = {}) { return placeOnStage({1, 0}, gap); }

    // Coordinates. "World" is the window, in design units from its bottom left corner.

    Transform nodeToParent() const;
    Transform nodeToWorld() const;
    Vector2D convertToWorldSpace(Vector2D point) const { return nodeToWorld().apply(point); }
    Vector2D convertToNodeSpace(Vector2D point) const { return nodeToWorld().inverse().apply(point); }
    /// The window position of `other`'s position, taken in this node's coordinates.
    Vector2D convertToWS(const Node& other) const { return convertToWorldSpace(other.position); }
    /// The same, counted from this node's anchor.
    Vector2D convertToWSAR(const Node& other) const;
    /// Where the node's anchor is in the window.
    Vector2D worldPosition() const { return convertToWorldSpace(size.at(anchor)); }
    Rect worldBounds() const { return nodeToWorld().bounds({{}, size}); }
    /// In the parent's coordinates.
    Rect getBoundingBox() const { return nodeToParent().bounds({{}, size}); }
    /// The unscaled rectangle in the parent's coordinates, from its bottom left corner.
    Rect rectLD() const { return {position - size.at(anchor), size}; }
    /// The same with the top left corner as its origin.
    Rect rectLT() const { return {rectLD().origin + size.at({0, 1}), size}; }
    bool hitTest(Vector2D worldPoint) const { return worldBounds().contains(worldPoint); }

    // Time

    ActionHandle runAction(TimedAction action);
    void stopAllActions();
    bool hasRunningActions() const;
    ActionHandle performWithDelay(Callback callback, double seconds);
    /// Calls back for ever, first after one interval.
    ActionHandle schedule(Callback callback, double interval);
    /// Calls back once a step, in place of any earlier update; a lower priority comes first.
    void schedulerUpdate(Callback callback, int priority = 0);
    void unschedulerUpdate() { update.cancel(); }

    // Events and touches

    /// The handler takes the event's data or nothing.
    template <class Data, class Handler>
    void addEventListener(EventName<Data> event, Handler handler) {
        own(eventDispatcher().listen(event, std::move(handler), &running));
    }
    /// Ends every listener of the name, whichever node added it.
    template <class Data>
    static void removeEventListener(EventName<Data> event) {
        eventDispatcher().removeListeners(event.name);
    }
    /// Keeps the subscription until the node is removed.
    void own(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }

    /// A node has one listener. Touches are offered to the topmost drawn node first.
    void setTouchListener(TouchListener listener);
    void removeTouchListener() { touchListener.reset(); }
    bool hasTouchListener() const { return touchListener != nullptr; }

    // For the platform

    /// Draws the node and its children.
    virtual void visit(Canvas& canvas, const DrawState& inherited);

protected:
    /// When the node comes into the running scene, after its children did.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// When the node has been removed for good.
    virtual void onCleanup() {}
    virtual void onResize() {}
    virtual void draw(Canvas& /*canvas*/, const DrawState& /*state*/) {}
    /// False for a point at which the node cuts its children away.
    virtual bool showsChildrenAt(Vector2D /*worldPoint*/) const { return true; }
    /// A new node of this kind with this kind's own settings; `clone` copies the rest.
    virtual std::unique_ptr<Node> cloneKind() const { return std::make_unique<Node>(); }

    DrawState stateBelow(const DrawState& inherited) const;
    void drawWithChildren(Canvas& canvas, const DrawState& state);

private:
    friend class Director;
    friend class TouchDispatcher;

    void adopt(std::unique_ptr<Node> node);
    void insertByZOrder(std::unique_ptr<Node> node);
    std::unique_ptr<Node> release(const Node& node);
    Node& placeOnStage(Vector2D point, Vector2D gap);
    void enter();
    void exit();
    void cleanUp();

    Node* parent = nullptr;
    /// Sorted by z-order.
    std::vector<std::unique_ptr<Node>> children;
    std::string name;
    int tag = -1;

    Vector2D position;
    Vector2D anchor;
    Size size;
    Vector2D scale{1, 1};
    Vector2D skew;
    double rotation = 0;
    int z = 0;
    Rgba tint;
    bool visible = true;
    bool running = false;

    std::vector<ActionHandle> actions;
    std::vector<Subscription> subscriptions;
    Subscription update;
    std::shared_ptr<TouchListener> touchListener;
    /// Null once the node is removed.
    std::shared_ptr<void> alive = std::make_shared<char>();
};

} // namespace quillmora
