#pragma once

#include "game/data/TollgateData.h"
#include "game/view/comm/FlyToModel.h"
#include "platform/ui/LoadingBar.h"

namespace quillmora {

/// Keeps the score. Points fly here as stars and count when they arrive.
class StarBar final : public Node {
public:
    StarBar(BaseScene& scene, const ScoreRules& rules);

    /// For a piece, where `len` is how many of its colour the line holds.
    void updateScore(int len, int type, Vector2D from);
    /// At a win. When the last star has arrived, the score is worth at least one star.
    void scoreMovesLeft(int moves, Vector2D from);

    double getScore() const { return scoreVar; }
    int getStar() const;
    double ScoreRatio(int len) const;
    Vector2D getStarBarPoint() const { return light.worldPosition(); }
    /// Told the stars shown each time that more of them light.
    void whenLit(std::function<void(int stars)> listener) { onLit = std::move(listener); }

private:
    void setStarLoc();
    void sendStar(Vector2D from, Rgba tint, double delay, Callback onArrive);
    void addScore(double points);
    void endWin();
    void lightStar(int number);

    FlyToModel flights;
    ScoreRules rules;
    LoadingBar& bar;
    Node& light;
    double scoreVar = 0;
    int litStars = 0;
    std::function<void(int)> onLit;
};

} // namespace quillmora
