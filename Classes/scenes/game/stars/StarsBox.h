#pragma once

#include "components/LayoutOwner.h"
#include "components/Observing.h"
#include "engine/scene/Node.h"
#include "model/stars/StarInfo.h"

// One slot of a constellation: locked with the level that opens it, open and empty, or holding a star whose level
// it follows.
class StarsBox : public OnStage<engine::Node>, public LayoutOwner {
public:
    static StarsBox* create() { return engine::make<StarsBox>(); }

    // Null lets the star go and leaves the picture as it was; `isOpen` then shows the slot's state.
    void setData(stars::StarCurInfo* star);
    stars::StarCurInfo* getData() const { return m_star; }
    void upDataView();
    void isOpen(bool open);
    void setLockLv(unsigned level);
    engine::Node* getCanImg() const { return m_pCanImg; }

private:
    void bind(LayoutBinder& layout) override;

    Watched<stars::StarCurInfo> m_star{this};
    RefPtr<engine::Node> m_pLock, m_pCan, m_pUser, m_pIcon, m_pQ1, m_pQ2, m_pQ3, m_pCanImg, m_pGrade;
    RefPtr<engine::Label> m_pLevel, m_pLockTTF;
};
