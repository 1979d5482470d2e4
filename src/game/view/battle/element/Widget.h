#pragma once

#include "game/view/battle/algorithm/ElementData.h"
#include "game/view/battle/element/Goods.h"

namespace quillmora {

/// The view of a piece: its goods, and its cover above them.
class Widget : public Node {
public:
    /// A fall's starting speed and what it gains, in units a step.
    static constexpr double Velocity = Config::FALL_VELOCITY / Config::FRAME_RATE;
    static constexpr double Gracity = Config::FALL_GRAVITY / Config::FRAME_RATE;

    explicit Widget(std::shared_ptr<WidgetData> piece);

    void light() { eliminate.light(); }
    void unLight() { eliminate.unLight(); }
    /// Of the goods' picture and the cover's: a picture that other goods replace comes in at full
    /// opacity.
    void setOpacity(int value);
    /// Shows the piece's goods afresh; with `saveState` a lit piece stays lit.
    void updateEliminate(bool saveState = false);
    void updatePang();
    /// The squash of a colour piece. One that is running is not disturbed.
    void bubble();
    bool isBubbling() const { return bubbleAction.isRunning(); }

    // The fall. The piece is in its next cell already while its view is on the way.

    /// Aims at the piece's cell, at the speed gathered so far.
    void setGravity();
    /// One step of the way; true on arrival.
    bool onEnterFrame();
    /// Comes to rest.
    void reset();
    bool isFalling() const { return falling; }

    /// Slides to the piece's cell.
    void glide();
    /// Jumps in an arc to the piece's cell, onto the view that stands there if any, which then goes.
    void leapOnto(Widget* victim, Callback onLanded = {});
    bool isMoving() const { return falling || travel.isRunning(); }

    const std::shared_ptr<WidgetData> data;
    Goods& eliminate;

private:
    Goods* pang = nullptr;
    ActionHandle bubbleAction;
    ActionHandle travel;

    bool falling = false;
    Vector2D direction;
    double speed = Velocity;
};

} // namespace quillmora
