#pragma once

#include <array>
#include <map>

#include "components/LayoutOwner.h"

// The track of a stage's runs: a walker on one of two to five steps, the last of them a fight or a boss.
class MapProgress : public engine::Node, public LayoutOwner {
public:
    static constexpr unsigned kFewestSteps = 2, kMostSteps = 5;

    static MapProgress* create() { return engine::make<MapProgress>(); }

    // Ignored outside two to five.
    void setTotalStep(unsigned steps);
    void setIsBoss(bool boss);
    // The boss's own face in its mark; none leaves the mark empty.
    void setBossPicture(engine::Sprite* face);
    // Walks from the step before, when animated.
    void moveToNthStep(unsigned step, bool animate);

private:
    static constexpr unsigned kVariants = kMostSteps - kFewestSteps + 1;

    void bind(LayoutBinder& layout) override;
    engine::Node* stepNode(unsigned step) const;

    RefPtr<engine::Node> m_pPoint, m_pBoss, m_pFight, m_pBossFace;
    std::array<RefPtr<engine::Node>, kVariants> m_nodeMaps;
    std::array<std::map<unsigned, RefPtr<engine::Node>>, kVariants> m_steps;
    unsigned m_variant = 0;
};
