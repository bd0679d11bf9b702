#pragma once

#include "components/LayoutOwner.h"

// The pip of one hero-trial condition: lit once it is met.
class PveHeroCondition : public engine::Node, public LayoutOwner {
public:
    static PveHeroCondition* create() { return engine::make<PveHeroCondition>(); }

    void setIsComplete(bool done);
    engine::Node* getNormalNode() const { return m_pNormal; }
    engine::Node* getDisabledNode() const { return m_pDisabled; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pNormal, m_pDisabled;
};

// One face-down box of the card draw, with the price of opening it.
class PveHeroBox : public engine::Node, public LayoutOwner {
public:
    static PveHeroBox* create() { return engine::make<PveHeroBox>(); }

    void isFree(bool free);
    engine::MenuItem* getBoxButton() const { return m_pBoxBtn; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pCount;
    RefPtr<engine::Node> m_pCost, m_pFree;
    RefPtr<engine::MenuItem> m_pBoxBtn;
};
