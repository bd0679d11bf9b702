/*
 * Places the walker and the end mark on a track drawn in the layout. There is a ready-made track
 * for each length, and setTotalStep shows one and hides the rest; that choice is what later step
 * positions are read from, so it comes before moveToNthStep.
 */
#include "scenes/game/pve/MapProgress.h"

#include "components/LayoutWidget.h"
#include "engine/action/Tween.h"

namespace {

const LayoutWidget<MapProgress> kWidget{"MapProgress", "ui/ccb/pve/mapProgress"};

constexpr float kMarkRise = 30, kWalkSeconds = 0.2f;

}  // namespace

void MapProgress::bind(LayoutBinder& layout) {
    layout.member("m_pPoint", m_pPoint);
    layout.member("m_pBoss", m_pBoss);
    layout.member("m_pFight", m_pFight);
    layout.member("m_pBossFace", m_pBossFace);
    layout.members("m_pNodeMap{}", m_nodeMaps);
    // Variant 0 has steps 0 and 1, variant 3 has steps 0 to 4, so the layout must hold 2 + 3 + 4 +
    // 5 = 14 step nodes.
    for (unsigned variant = 0; variant < kVariants; ++variant) {
        for (unsigned step = 0; step < variant + kFewestSteps; ++step)
            layout.member(fmt::format("m_pMap{}Step{}", variant, step), m_steps[variant][step]);
    }
}

engine::Node* MapProgress::stepNode(unsigned step) const {
    const auto& steps = m_steps[m_variant];
    // A step past the end gives the last one: step 9 on a track of three gives step 2. The map
    // must have been filled by bind.
    auto found = steps.find(std::min<unsigned>(step, unsigned(steps.size()) - 1));
    return found->second;
}

void MapProgress::setTotalStep(unsigned steps) {
    if (steps < kFewestSteps || steps > kMostSteps) return;
    // 4 steps select variant 2. It is set before stepNode is called below, which looks in the
    // chosen variant.
    m_variant = steps - kFewestSteps;
    for (unsigned variant = 0; variant < kVariants; ++variant) m_nodeMaps[variant]->setVisible(variant == m_variant);
    engine::Point last = stepNode(steps - 1)->getPosition() + engine::Point{0, kMarkRise};
    m_pBoss->setPosition(last);
    m_pFight->setPosition(last);
}

void MapProgress::setIsBoss(bool boss) {
    m_pBoss->setVisible(boss);
    m_pFight->setVisible(!boss);
}

void MapProgress::setBossPicture(engine::Sprite* face) {
    // Updates repeat, so the old face goes first or they would pile up.
    m_pBossFace->removeAllChildren();
    if (face) m_pBossFace->addChild(face);
}

void MapProgress::moveToNthStep(unsigned step, bool animate) {
    // A walk still under way would go on pulling the walker away from its new place.
    m_pPoint->stopAllActions();
    // Step 0 has no step before it, and step - 1 would wrap. An animated step 2 starts on step 1
    // and walks from there.
    if (animate && step > 0) {
        m_pPoint->setPosition(stepNode(step - 1)->getPosition());
        m_pPoint->runAction(engine::MoveTo::create(kWalkSeconds, stepNode(step)->getPosition()));
    } else {
        m_pPoint->setPosition(stepNode(step)->getPosition());
    }
}
