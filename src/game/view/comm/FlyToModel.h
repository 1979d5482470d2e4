#pragma once

#include "game/const/Config.h"
#include "game/data/GoodsData.h"
#include "game/view/base/BaseScene.h"

#include <optional>

namespace quillmora {

struct SkillRow;

/// An icon rises where it starts and then flies to its target.
struct DropFlight {
    Vector2D from;
    Vector2D to;
    double scale = 1;
    double riseScale = 1;
    double endScale = 1;
    /// Written on the icon.
    std::optional<int> count;
    double riseHeight = 60;
    double riseTime = 0.5;
    double moveTime = 1;
};

/// A star drifts up to `spread` away and then spins to its target.
struct StarFlight {
    static constexpr Rgba usualTint{175, 255, 179};

    Vector2D from;
    Vector2D to;
    double riseTime = 0.5;
    double moveTime = 1;
    int spread = 0;
    double scale = 1;
    double riseScale = 1;
    double endScale = 1;
    Rgba tint = usualTint;
    double delay = 0;
};

/// A colour piece that leaves the board.
struct FlyingPiece {
    const GoodsRow& goods;
    Vector2D from;
    /// The colour that bounces off the monster; 0 for none.
    int defType = 0;
};

/// Where the pieces of one colour gather, and where they fly on to together.
struct Volley {
    Vector2D toPoint;
    Vector2D endPoint;
    /// How many are expected.
    int allLen = 0;
    /// When they set off from the hero.
    Callback powerCompleteHandler;
    /// As each reaches the monster.
    Callback flyMonstModel;
};

/// Everything that flies across a scene, between positions in the window. An icon belongs to the
/// scene, so it never calls back after that is gone. Each screen keeps one, since a new one holds back
/// the piece sounds that the others have not played yet.
class FlyToModel {
public:
    explicit FlyToModel(BaseScene& scene);

    // Prizes and scores

    void flyDropModel(std::string_view frame, const DropFlight& flight, Callback onDone = {}) const;
    void flyDropModelParticle(const std::string& file, const DropFlight& flight, Callback onDone = {}) const;
    /// What a monster drops.
    void flyGetModel(const GoodsRow& goods, Vector2D from, Vector2D to, std::optional<int> count = {},
                     Callback onDone = {}) const;
    /// What a piece pays, rising from its cell.
    void battleDropGoods(Vector2D cell, const GoodsRow& goods, int count, Callback onDone = {}) const;
    void spriteMoveEaseOut(std::string_view picture, const StarFlight& flight, Callback onDone = {}) const;

    // Skills onto the board

    void battlePetSkilModel(Vector2D cell, const SkillRow& skill, Vector2D from, Callback onDone) const;
    void battleMonsterSkilModel(Vector2D cell, const GoodsRow& goods, Vector2D from, Callback onDone) const;

    // Pieces off the board

    void flyPetModel(const FlyingPiece& piece, Vector2D toPoint, Callback onArrive);
    void flyMonstModel(const FlyingPiece& piece, Vector2D endPoint, Callback onArrive);
    /// The piece waits unseen at its hero until `allLen` of its colour are there.
    void flyPetMonsterModel(const FlyingPiece& piece, Volley volley);
    /// No more pieces are coming, so each colour flies on with as many as it has.
    void finishGathering();
    /// Before the next line.
    void resetGathering();

    std::weak_ptr<void> lifetime() const { return alive; }
    /// What its icons fly across.
    BaseScene& getScene() const { return scene; }

private:
    enum class PieceSound { hit, bounce, collect };

    struct PieceIcon {
        Weak<Node> node;
        bool isImmune = false;
    };

    struct Gathering {
        Volley volley;
        std::vector<PieceIcon> waiting;
        int underWay = 0;
    };

    void liftPiece(const FlyingPiece& piece, Vector2D target, double seconds,
                   std::function<void(FlyToModel&, const PieceIcon&)> onArrive);
    void fireIfGathered(Gathering& gathering);
    void strike(const PieceIcon& icon, const Callback& onArrive);
    void playThrottled(PieceSound sound);

    BaseScene& scene;
    /// By colour, from 1.
    std::array<Gathering, Config::DATA_PETTYPE_COUNT + 1> flyArrs;
    bool isGatheringOver = false;
    /// When each `PieceSound` last played, on the scheduler's clock: shared by every instance and set
    /// by each new one, until an instance plays that sound itself.
    static inline std::array<double, 3> sharedPlayed{};
    std::array<std::optional<double>, 3> lastPlayed;
    std::shared_ptr<void> alive = std::make_shared<char>();
};

} // namespace quillmora
