/*
 * Keeps the tree of nodes: who owns whom, who is running, and how transforms and tints pass down
 * to the drawing. A parent owns its children, sorted by z order. Handlers may change the tree at
 * any moment, so the walks that call them go over a copy of the child list and set their own flag
 * first. A node goes through `enter`, `exit` and `cleanUp`; it may enter and exit repeatedly, but
 * cleaning up is final.
 */
#include "platform/scene/Node.h"

#include "platform/action/ActionRunner.h"
#include "platform/action/Actions.h"
#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Director.h"

#include <utility>

namespace quillmora {
namespace {

template <class Key, class Lookup>
Node* walk(const Node& start, std::span<const Key> keys, Lookup lookUp) {
    Node* found = nullptr;
    for (const Key& key : keys)
        found = std::invoke(lookUp, found ? *found : start, key);
    return found;
}

} // namespace

Node::~Node() {
    // The runner was given a reference to this node, so no action may outlive it.
    stopAllActions();
}

// The parent is set before `enter`, so handlers find the node in its place in the tree. Under a
// parent that is not running, it enters later, along with that parent.
void Node::adopt(std::unique_ptr<Node> node) {
    Node& added = *node;
    added.parent = this;
    insertByZOrder(std::move(node));
    if (running)
        added.enter();
}

void Node::insertByZOrder(std::unique_ptr<Node> node) {
    // Goes behind its equals: a new 0 among 0, 0, 5 becomes the third. Siblings of one z order
    // thus draw in the order they were added.
    const auto place = std::ranges::upper_bound(children, node->z, {}, [](const auto& c) { return c->z; });
    children.insert(place, std::move(node));
}

// `node` must be a child of this one. Its parent pointer is left to the caller, and no handler is
// called.
std::unique_ptr<Node> Node::release(const Node& node) {
    const auto place = std::ranges::find(children, &node, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*place);
    children.erase(place);
    return released;
}

std::unique_ptr<Node> Node::detach() {
    if (!parent)
        throw Error("'{}' has no parent to leave", name);
    // Out of the tree first, so that an exit handler cannot remove it a second time.
    std::unique_ptr<Node> self = std::exchange(parent, nullptr)->release(*this);
    // Exited but not cleaned up, so the caller may add the node to a tree again.
    exit();
    return self;
}

void Node::removeFromParent() {
    // Unlike `detach`, this ends the node for good. It lives until the step is over, so a node may
    // remove itself from within its own callback.
    if (parent)
        director().discard(detach());
}

void Node::removeAllChildren() {
    for (Node* node : getChildren())
        node->removeFromParent();
}

void Node::enter() {
    if (running || !alive)
        return;
    // Set before the children enter: a child that a handler adds meanwhile is missing from the
    // copied list, but `adopt` enters it.
    running = true;
    for (Node* node : getChildren())
        if (running && node->parent == this)
            node->enter();
    if (running)
        guarded([this] { onEnter(); });
}

void Node::exit() {
    if (!running)
        return;
    // Cleared first, so a second call returns at once and nodes added by the handlers do not
    // enter.
    running = false;
    for (Node* node : getChildren())
        node->exit();
    guarded([this] { onExit(); });
}

void Node::cleanUp() {
    if (!alive)
        return;
    // From here on `enter` refuses this node and a second clean-up does nothing.
    alive.reset();
    for (Node* node : getChildren())
        node->cleanUp();
    guarded([this] { onCleanup(); });
    // Comes after the handler, so whatever that started is stopped as well.
    stopAllActions();
    subscriptions.clear();
    update.cancel();
    touchListener.reset();
}

// A copy, so that a loop over it survives children being added or removed. The pointers own
// nothing.
std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> list(children.size());
    std::ranges::transform(children, list.begin(), &std::unique_ptr<Node>::get);
    return list;
}

Node* Node::getChildByName(std::string_view childName) const {
    // Where siblings share a name, the one lowest in z order wins, and among equals the first
    // added.
    const auto found = std::ranges::find(children, childName, &Node::name);
    return found == children.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int childTag) const {
    const auto found = std::ranges::find(children, childTag, &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

Node* Node::getChildByNameFo(std::span<const std::string> names) const {
    return walk(*this, names, &Node::getChildByName);
}

Node* Node::getChildByTagFo(std::span<const int> tags) const {
    return walk(*this, tags, &Node::getChildByTag);
}

// For "a/b/c" it finds the child "a" and asks that for "b/c". The first name that is not found
// gives null.
Node* Node::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Node* first = getChildByName(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->findChild(path.substr(slash + 1)) : first;
}

// The kind makes the bare copy, the base fills in what every node has, and the children follow in
// the same order. Actions, subscriptions, updates and the touch listener are not copied, and the
// copy has no parent.
std::unique_ptr<Node> Node::clone() const {
    std::unique_ptr<Node> copy = cloneKind();
    copy->setName(name).setTag(tag).setPosition(position).setAnchorPoint(anchor).setContentSize(size);
    copy->setScales(scale).setSkew(skew).setRotation(rotation).setLocalZOrder(z).setVisible(visible);
    // Copied directly, because `setColor` would leave the opacity behind.
    copy->tint = tint;
    for (const auto& node : children)
        copy->addChild(node->clone());
    return copy;
}

Node& Node::setName(std::string newName) {
    name = std::move(newName);
    return *this;
}

Node& Node::setTag(int newTag) {
    tag = newTag;
    return *this;
}

Node& Node::setPosition(Vector2D newPosition) {
    position = newPosition;
    return *this;
}

Node& Node::setAnchorPoint(Vector2D newAnchor) {
    anchor = newAnchor;
    return *this;
}

Node& Node::setContentSize(Size newSize) {
    // The handler already sees the new size, and is not called when nothing changed.
    if (std::exchange(size, newSize) != newSize)
        onResize();
    return *this;
}

Node& Node::setScales(Vector2D newScale) {
    scale = newScale;
    return *this;
}

Node& Node::setRotation(double degrees) {
    rotation = degrees;
    return *this;
}

Node& Node::setSkew(Vector2D degrees) {
    skew = degrees;
    return *this;
}

Node& Node::setLocalZOrder(int zOrder) {
    // The node must leave the list, as its new z order would break the sorting that the search for
    // its place relies on. It goes behind its new equals, without exiting or entering.
    if (std::exchange(z, zOrder) != zOrder && parent)
        parent->insertByZOrder(parent->release(*this));
    return *this;
}

Node& Node::setVisible(bool isShown) {
    visible = isShown;
    return *this;
}

bool Node::isShowing() const {
    // Opacity does not count: a fully transparent node is still showing.
    return running && visible && (!parent || parent->isShowing());
}

Node& Node::setOpacity(double opacity) {
    tint.a = Rgba::channel(opacity);
    return *this;
}

Node& Node::setColor(Rgba color) {
    tint = {color.r, color.g, color.b, tint.a};
    return *this;
}

// The point serves as anchor and as share of the stage. On a stage of 800x600, the point (1, 0.5)
// with the gap (-10, 0) puts the middle of the node's right edge at (790, 300). The position is
// the parent's, so this holds for a parent whose coordinates match the stage's.
Node& Node::placeOnStage(Vector2D point, Vector2D gap) {
    return setAnchorPoint(point).setPosition(stageSize().at(point) + gap);
}

Transform Node::nodeToParent() const {
    Transform transform{{scale.x, 0}, {0, scale.y}, position};
    if (rotation != 0) {
        const Vector2D across = Vector2D::polar(-toRadians(rotation), 1);
        transform.xAxis = across * scale.x;
        transform.yAxis = across.getPerp() * scale.y;
    }
    if (!skew.isZero())
        transform = transform * Transform{{1, std::tan(toRadians(skew.y))}, {std::tan(toRadians(skew.x)), 1}};
    // Must come last, since it needs the finished axes to bring the anchor to `position`. A 100x50
    // node anchored at its centre, scaled by 2 and placed at (300, 200), has its origin at (300 -
    // 100, 200 - 50) = (200, 150).
    transform.origin = position - transform.turn(size.at(anchor));
    return transform;
}

Transform Node::nodeToWorld() const {
    // Worked out anew up to the top on every call, so it needs no update when an ancestor moves.
    return parent ? parent->nodeToWorld() * nodeToParent() : nodeToParent();
}

Vector2D Node::convertToWSAR(const Node& other) const {
    // Reads the other's position as an offset from this node's anchor. In a 100x50 node anchored
    // at its centre, (10, 0) becomes the local point (60, 25).
    return convertToWorldSpace(other.position + size.at(anchor));
}

ActionHandle Node::runAction(TimedAction action) {
    // Finished actions are dropped here, or the list would grow with every action run.
    std::erase_if(actions, [](const ActionHandle& handle) { return !handle.isRunning(); });
    return actions.emplace_back(service<ActionRunner>().start(*this, std::move(action)));
}

void Node::stopAllActions() {
    // Empties the list first, so that a stop which leads back to this node cannot disturb the
    // loop.
    for (const ActionHandle& handle : std::exchange(actions, {}))
        handle.stop();
}

bool Node::hasRunningActions() const {
    return std::ranges::any_of(actions, &ActionHandle::isRunning);
}

ActionHandle Node::performWithDelay(Callback callback, double seconds) {
    return runAction(sequence(delay(seconds), call(std::move(callback))));
}

ActionHandle Node::schedule(Callback callback, double interval) {
    // The delay comes first, so the first call is one interval away. Being an action, it ends with
    // `stopAllActions`.
    return runAction(repeatForever(sequence(delay(interval), call(std::move(callback)))));
}

void Node::schedulerUpdate(Callback callback, int priority) {
    // Out of the tree the callback is skipped but stays registered. It is no action, so
    // `stopAllActions` leaves it; `cleanUp` cancels it.
    const auto whileRunning = [this, callback = std::move(callback)] {
        if (running)
            callback();
    };
    update = scheduler().every(0, whileRunning, priority);
}

void Node::setTouchListener(TouchListener listener) {
    touchListener = std::make_shared<TouchListener>(std::move(listener));
}

DrawState Node::stateBelow(const DrawState& inherited) const {
    return {inherited.transform * nodeToParent(), inherited.tint * tint};
}

void Node::visit(Canvas& canvas, const DrawState& inherited) {
    // Skips the children as well, since they would inherit the transparent tint.
    if (visible && tint.a > 0)
        drawWithChildren(canvas, stateBelow(inherited));
}

void Node::drawWithChildren(Canvas& canvas, const DrawState& state) {
    // One iterator serves both loops and relies on the sorting: children at -1, 0 and 3 are drawn
    // as -1, the node itself, 0, 3. Drawing must not add or remove children, which would
    // invalidate it.
    auto next = children.begin();
    for (; next != children.end() && (*next)->z < 0; ++next)
        (*next)->visit(canvas, state);
    draw(canvas, state);
    for (; next != children.end(); ++next)
        (*next)->visit(canvas, state);
}

} // namespace quillmora
