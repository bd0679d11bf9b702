#pragma once

#include "components/DLayer.h"
#include "components/DPageView.h"
#include "components/LayoutOwner.h"

class NavigationDelegate;
class WarriorTypeMark;
namespace sp {
class Armature;
}
namespace warrior {
class WarriorCurInfo;
}

// The line-up's heroes on the home screen, one at a time on pages that turn by themselves.
class HeroShowView : public DLayer, public LayoutOwner, public DPageViewDataSource, public engine::ScrollViewDelegate {
public:
    static HeroShowView* create() { return engine::make<HeroShowView>(); }
    bool init();

    NavigationDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(NavigationDelegate* delegate);
    // The node that speech bubbles appear in; without one the heroes are silent.
    Node* getDialogEffect() const { return m_bubbleLayer; }
    void setDialogEffect(Node* layer) { m_bubbleLayer = layer; }

    engine::Size cellSizeForTable(DPageView* view) override;
    unsigned numberOfCellsInTableView(DPageView*) override { return m_pages.size(); }
    Node* cellAtIndex(DPageView*, unsigned index) override { return m_pages.at(index); }
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void addPageView();
    void onFormationUpdate();
    void addPage(const warrior::WarriorCurInfo* hero);
    void viewCallback(engine::MenuItem* figure);
    // The page whose figure stands nearest the middle.
    unsigned nearestPage() const;
    void updateInfo();
    void speak(unsigned wid);

    WeakRef<NavigationDelegate> m_delegate;
    RefPtr<DPageView> m_pageView;
    ArrayOf<Node> m_pages;  // each tagged with its hero's id
    unsigned m_currentIndex = 0;
    RefPtr<engine::Label> m_pLevel, m_pName;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
    RefPtr<sp::Armature> m_bubble;
    RefPtr<Node> m_bubbleLayer;
};
