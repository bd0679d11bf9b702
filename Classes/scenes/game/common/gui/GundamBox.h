#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

class GundamBox;
namespace gundam {
class GundamInfo;
}

class GundamBoxDelegate {
public:
    virtual ~GundamBoxDelegate() = default;
    // `gundam` is null for an empty slot.
    virtual void showGundam(GundamBox* box, gundam::GundamInfo* gundam) = 0;
};

// A gundam's slot in a line-up: the gundam with its level and marks, an empty slot, or the lock of the gundam
// screen. Only the line-up screens hold one.
class GundamBox : public engine::Node, public LayoutOwner {
public:
    static GundamBox* create() { return engine::make<GundamBox>(); }
    // Starts decoding the pictures that the box shows for that gundam.
    static void preloadPictures(const gundam::GundamInfo* gundam);

    // An operable box shows the marks and answers taps.
    void setData(gundam::GundamInfo* gundam, bool operable);
    void updateView();
    void setEmpty(bool empty);
    GundamBoxDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GundamBoxDelegate* delegate) { m_delegate = delegate; }
    gundam::GundamInfo* getGundam() const { return m_gundam; }

    engine::MenuItem* getTouchMenu() const { return m_pTouchMenu; }
    Node* getContainer() const { return m_pContainer; }
    engine::Label* getName() const { return m_pName; }
    engine::Label* getLevel() const { return m_pLevel; }
    engine::Sprite* getDefaultEngineer() const { return m_pDefaultEngineer; }
    Node* getGrade() const { return m_pGrade; }
    Node* getUpLevel() const { return m_pUpLevel; }
    Node* getNodeLock() const { return m_pNodeLock; }
    engine::Label* getUnlockLevel() const { return m_pUnlockLevel; }
    Node* getNodeName() const { return m_pNodeName; }
    Node* getNodeEquip() const { return m_pNodeEquip; }
    Node* getCanEnhance() const { return m_pCanEnhance; }
    Node* getCanRefine() const { return m_pCanRefine; }

private:
    void bind(LayoutBinder& layout) override;
    void touchEngineerItem();

    RefPtr<engine::Sprite> m_pDefaultEngineer;
    RefPtr<Node> m_pGrade, m_pContainer, m_pUpLevel, m_pNodeLock, m_pNodeName, m_pNodeEquip, m_pCanEnhance,
        m_pCanRefine;
    RefPtr<engine::Label> m_pName, m_pLevel, m_pUnlockLevel;
    RefPtr<engine::MenuItem> m_pTouchMenu;

    WeakRef<GundamBoxDelegate> m_delegate;
    RefPtr<gundam::GundamInfo> m_gundam;
    bool m_bOperable = true;
};
