#pragma once

#include "scenes/game/gundam/GundamDetailView.h"

class DButton;

// A gundam's details: picture, name, description, level, promotion, its stats and its skill, with the buttons that
// suit where it was opened from.
class GundamInfoView : public GundamDetailView {
public:
    enum GundamInfoViewType : int { kTypeCloseOnly, kTypeOperate, kTypeChange };

    static GundamInfoView* create(GundamInfoViewType type);
    bool init(GundamInfoViewType type);
    GundamInfoViewType getViewType() const { return m_viewType; }
    void setViewType(GundamInfoViewType type) { m_viewType = type; }
    void updateView() override;

private:
    void bind(LayoutBinder& layout) override;
    void onEnhanceClick();
    void onPromoteClick();
    void onDecomposeClick();
    void confirmDecompose();
    void responseDecompose(bool ok);

    GundamInfoViewType m_viewType = kTypeOperate;
    GundamStatLabels m_stats;
    RefPtr<engine::Label> m_pDesc, m_pSpeed, m_pSkillZone;
    RefPtr<engine::Node> m_pPropHurt, m_pPropHeal;
    RefPtr<engine::Node> m_pOperate, m_pCloseOnly, m_pPromoteNode, m_pNodeChange, m_pNodeDecompose;
    RefPtr<DButton> m_pCloseBtn, m_pDecomposeBtn, m_pEnhanceBtn, m_pPromoteBtn;
};
