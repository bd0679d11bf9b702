#pragma once

#include "components/DLayer.h"
#include "components/DTabView.h"
#include "components/LayoutOwner.h"
#include "scenes/game/gundam/GundamDelegate.h"

class DButton;

// The golems' screen: the owned gundams, their fragments and the materials in three tabs, with the gundam views
// opened over them and the way to decompose many at once.
class Gundam : public DLayer, public LayoutOwner, public DTabViewDelegate, public GundamDelegate {
public:
    static Gundam* create() { return engine::make<Gundam>(); }
    bool init();
    using GundamDelegate::showInfoView;
    void showInfoView(GundamViewType type, gundam::GundamInfo* gundam) {
        showInfoView(type, gundam, GundamInfoView::kTypeCloseOnly);
    }
    void showViewList();
    void onDecomposeMulti();

    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    void onEnter() override;
    // The tabs hide while a gundam view covers them, as their lists would still take touches.
    using DLayer::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;

private:
    void bind(LayoutBinder& layout) override;
    void showListsUnlessCovered();

    RefPtr<DTabView> m_tabs;
    RefPtr<engine::Node> m_pContainer, m_pTabContainer, m_pDecomposeNode;
    RefPtr<DButton> m_pRefineButton;
};
