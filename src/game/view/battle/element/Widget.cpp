/*
 * Draws a piece and moves its view to wherever the piece's cell is now. The data changes cells
 * first; a fall, a glide or a leap then catches up, reading the target from `data->element`. A
 * fall is stepped by its caller: `setGravity` aims, `onEnterFrame` advances until it returns true,
 * and `reset` ends it.
 */
#include "game/view/battle/element/Widget.h"

#include "platform/action/Actions.h"

namespace quillmora {
namespace {

constexpr double glideSeconds = 0.2;
constexpr double halfLeapSeconds = 0.2;

} // namespace

Widget::Widget(std::shared_ptr<WidgetData> piece)
    : data(std::move(piece)), eliminate(add<Goods>(data->eliminate)) {
    setPosition(data->element->center());
    updatePang();
}

void Widget::setOpacity(int value) {
    eliminate.setOpacity(value);
    if (pang)
        pang->setOpacity(value);
}

// The lit state is read before the goods are reset, so that it can be put back afterwards.
void Widget::updateEliminate(bool saveState) {
    const bool wasLit = eliminate.isLit();
    eliminate.reset(data->eliminate);
    if (saveState && wasLit)
        light();
}

void Widget::updatePang() {
    if (data->pang && pang) {
        pang->reset(*data->pang);
    } else if (data->pang) {
        pang = &add<Goods>(*data->pang);
    } else if (pang) {
        pang->removeFromParent();
        pang = nullptr;
    }
}

void Widget::bubble() {
    // A second squash on top of a running one would have two actions pulling at the same scale.
    if (isBubbling() || !data->isColour())
        return;
    bubbleAction =
        runAction(sequence(scaleToEx(0.07, {1.2, 0.8}), scaleToEx(0.09, {0.9, 1.1}),
                           scaleToEx(0.12, {1.1, 0.95}), scaleToEx(0.11, {0.93, 1.13}),
                           scaleToEx(0.12, {1.05, 0.97}), scaleToEx(0.13, {0.95, 1.03}), scaleTo(0.15, 1)));
}

void Widget::setGravity() {
    direction = data->element->center() - getPosition();
    direction.normalize();
    falling = true;
}

bool Widget::onEnterFrame() {
    speed += Gracity;
    const Vector2D target = data->element->center();
    const Vector2D next = getPosition() + direction * speed;
    // Only the height is compared, and the last step is cut to the target, so a fast fall cannot
    // overshoot its cell.
    const bool hasArrived = next.y <= target.y;
    setPosition(hasArrived ? target : next);
    return hasArrived;
}

void Widget::reset() {
    falling = false;
    speed = Velocity;
}

void Widget::glide() {
    travel = runAction(moveTo(glideSeconds, data->element->center()));
    bubble();
}

void Widget::leapOnto(Widget* victim, Callback onLanded) {
    const Vector2D target = data->element->center();
    // Held weakly, because the victim may be gone before the landing; without a victim the
    // reference is empty and nothing is removed.
    const auto land = [this, victim = victim ? Weak(*victim) : Weak<Widget>()] {
        setLocalZOrder(0);
        if (victim)
            victim->removeFromParent();
    };
    // Raised above its neighbours for the flight; `land` puts it back before `onLanded` runs.
    setLocalZOrder(1);
    travel = runAction(
        sequence(spawn(moveTo(halfLeapSeconds, mix(getPosition(), target, 0.5)), scaleTo(halfLeapSeconds, 2)),
                 spawn(moveTo(halfLeapSeconds, target), scaleTo(halfLeapSeconds, 1)), call(land),
                 call(std::move(onLanded))));
}

} // namespace quillmora
