#pragma once

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "model/otherformation/FormationInfo.h"
#include "scenes/game/formation/HeroDetails.h"
#include "scenes/game/formation/LineUpPager.h"

class GundamEngineerFView;
class OtherStarsFormation;
class StarsFormation;

// A hero page of another line-up.
class OtherFormationWarriorInfoView : public engine::Node, public LayoutOwner {
public:
    static OtherFormationWarriorInfoView* create(unsigned pageIndex) {
        return engine::make<OtherFormationWarriorInfoView>(pageIndex);
    }
    bool init(unsigned pageIndex);
    void setWarriorInfo(otherFormation::WarriorPropInfo* hero);
    unsigned getWid() const { return m_hero ? m_hero->wid : 0; }
    unsigned getPid() const { return m_pageIndex; }

private:
    void bind(LayoutBinder& layout) override { m_look.bind(layout); }

    unsigned m_pageIndex = 0;
    RefPtr<otherFormation::WarriorPropInfo> m_hero;
    HeroPageLook m_look;
};

// The gundam page of another line-up: the gundam that its engineers drive.
class OtherFormationGundamInfoView : public engine::Node, public LayoutOwner {
public:
    static OtherFormationGundamInfoView* create() { return engine::make<OtherFormationGundamInfoView>(); }
    bool init();
    void setFormationInfo(otherFormation::FormationInfo* snapshot);

private:
    void bind(LayoutBinder& layout) override;

    GundamPageLook m_look;
    RefPtr<engine::MenuItem> m_pTouchMenu;
    RefPtr<engine::Node> m_pZoom;
};

// Another player's or a robot's line-up, read-only, page by page: the heroes with what they wear, then the gundam
// with the engineers. A snapshot that is missing or older than an hour is fetched, and the pages follow its reply.
class OtherFormationView : public DPopup, public LayoutOwner, public LineUpPager {
public:
    static OtherFormationView* create() { return engine::make<OtherFormationView>(); }
    bool init();
    void onEnter() override;
    void onExit() override;

    void setFormationInfo(otherFormation::FormationInfo* snapshot) { m_snapshot = snapshot; }
    void setOtherID(unsigned uid);
    otherFormation::FormationInfo* getFormationInfo() const { return m_snapshot; }
    void updateFormation();

    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    bool isShowable() const;
    void showFormations();
    void updateView() override;
    void updateInfo();
    void updateEngineers(GundamEngineerFView& view);
    unsigned heroOfPage(engine::Node* page) const override;
    unsigned heroCount() const;
    void fillHead(FormationListViewCell* cell, unsigned index);
    void touchHead(FormationListViewCell* cell, unsigned index);
    void equipAlchemyCallBack() { m_details.boxes.swap(*this); }
    void reset();

    RefPtr<otherFormation::FormationInfo> m_snapshot;
    RefPtr<engine::Node> m_layoutRoot, m_host;
    SubView<GundamEngineerFView> m_engineers;
    RefPtr<OtherFormationGundamInfoView> m_gundamPage;
    RefPtr<StarsFormation> m_starsPage;
    SubView<OtherStarsFormation> m_stars;
    HeroDetails m_details;
    RefPtr<engine::Node> m_pWarriorListContainer, m_pWarriorInfoContainer;
};
