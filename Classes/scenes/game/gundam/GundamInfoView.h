#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/gundam/GundamInfo.h"

class DButton;
class GundamDelegate;

// A gundam's details: picture, name, description, level, promotion, its stats and its skill, with the buttons that
// suit where it was opened from.
class GundamInfoView : public DLayer, public LayoutOwner {
public:
    enum GundamInfoViewType : int { kTypeCloseOnly, kTypeOperate, kTypeChange };

    static GundamInfoView* create(GundamInfoViewType type);
    bool init(GundamInfoViewType type);
    GundamDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GundamDelegate* delegate) { m_delegate = delegate; }
    GundamInfoViewType getViewType() const { return m_viewType; }
    void setViewType(GundamInfoViewType type) { m_viewType = type; }
    gundam::GundamInfo* getGundamInfo() const { return m_gundam; }
    void setGundamInfo(gundam::GundamInfo* gundam);
    void updateView();

    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onCloseClick();
    void onEnhanceClick();
    void onPromoteClick();
    void onDecomposeClick();
    void confirmDecompose();
    void responseDecompose(bool ok);

    GundamDelegate* m_delegate = nullptr;
    GundamInfoViewType m_viewType = kTypeOperate;
    Watched<gundam::GundamInfo> m_gundam{this};
    RefPtr<engine::Label> m_pName, m_pDesc, m_pLevel, m_pAbility, m_pAttack, m_pDefence, m_pHp, m_pSpeed, m_pSkillZone;
    RefPtr<engine::Node> m_pPropHurt, m_pPropHeal, m_pGundamContainer, m_pUpLevel, m_pGrade;
    RefPtr<engine::Node> m_pOperate, m_pCloseOnly, m_pPromoteNode, m_pNodeChange, m_pNodeDecompose;
    RefPtr<DButton> m_pCloseBtn, m_pDecomposeBtn, m_pEnhanceBtn, m_pPromoteBtn;
};
