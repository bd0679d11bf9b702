#pragma once

#include "components/LayoutOwner.h"
#include "components/Observing.h"

namespace pve {
struct ChapterInfo;
}

// One prestige box of a chapter: its award, the VIP level it needs, and whether it can be or was collected.
class RewardItemBox : public OnStage<engine::Node>, public LayoutOwner {
public:
    static RewardItemBox* create() { return engine::make<RewardItemBox>(); }

    // Hidden without a chapter, or when the chapter has no box of that VIP level.
    void setInfo(pve::ChapterInfo* chapter, unsigned vipLevel);
    void updateStatus();

    engine::Sprite* getGrade() const { return m_pGrade; }
    engine::Node* getContainer() const { return m_pContainer; }
    engine::MenuItem* getTouchEvent() const { return m_pTouchEvent; }
    engine::Label* getName() const { return m_pName; }
    engine::Label* getCount() const { return m_pCount; }
    engine::Label* getVipLevel() const { return m_pVipLevel; }
    engine::Node* getVip() const { return m_pVip; }
    engine::Node* getCanGet() const { return m_pCanGet; }
    engine::Node* getGotten() const { return m_pGotten; }

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<engine::Node> m_pContainer, m_pVip, m_pCanGet, m_pGotten;
    RefPtr<engine::MenuItem> m_pTouchEvent;
    RefPtr<engine::Label> m_pName, m_pCount, m_pVipLevel;
    RefPtr<pve::ChapterInfo> m_chapter;
    std::uint8_t m_vipLevel = 0;
};
