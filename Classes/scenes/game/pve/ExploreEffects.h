#pragma once

#include "components/DEffectLayer.h"

namespace pve {
struct MapInfo;
}
namespace settlement {
struct SettlementInfoPve;
struct WonderInfo;
}  // namespace settlement
namespace sp {
class Armature;
}

// Base of the effects of a run: plays one UI animation in the middle of the screen, and ends with it.
class ExploreEffectBase : public DEffectNode {
protected:
    // False, with a logged error, when the animation is missing.
    bool play(const std::string& animation, engine::Node* parent = nullptr);
    void replaceBone(const char* bone, engine::Node* display);

    RefPtr<sp::Armature> m_armature;

private:
    void onComplete();
};

// The party walks into the stage's picture.
class ExploreEffect : public ExploreEffectBase {
public:
    static ExploreEffect* create(pve::MapInfo* stage) { return engine::make<ExploreEffect>(stage); }
    bool init(pve::MapInfo* stage);
    // Lines the picture up with the stage's background, which may have moved.
    void setOffset(engine::Point offset, float scale);

private:
    RefPtr<engine::Node> m_picture;
};

// The stage's foe steps out.
class ExploreBattleEffect : public ExploreEffectBase {
public:
    static ExploreBattleEffect* create(pve::MapInfo* stage) { return engine::make<ExploreBattleEffect>(stage); }
    bool init(pve::MapInfo* stage);
};

// Coins and experience of a walk.
class ExploreResultEffect : public ExploreEffectBase {
public:
    static ExploreResultEffect* create(settlement::SettlementInfoPve* run) {
        return engine::make<ExploreResultEffect>(run);
    }
    bool init(settlement::SettlementInfoPve* run);
};

// An event met on the way.
class DropWonderEffect : public ExploreEffectBase {
public:
    static DropWonderEffect* create(settlement::WonderInfo* wonder) { return engine::make<DropWonderEffect>(wonder); }
    bool init(settlement::WonderInfo* wonder);
};

// Plays the events of a run one after another on the game's effect layer. `onEnd` follows the last one that can be
// played, or comes at once when none can.
void playWonders(const ArrayOf<settlement::WonderInfo>& wonders, Callback<DEffectNode*> onEnd);
