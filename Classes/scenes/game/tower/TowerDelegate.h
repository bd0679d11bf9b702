#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/tower/TowerRecords.h"
#include "scenes/game/gundam/GundamDelegate.h"

class TowerModel;
namespace otherFormation {
class FormationInfo;
}

// The tower screen, as its pages see it: they move between pages and close the popup through it.
class TowerDelegate : public GundamDelegate {
public:
    virtual void NavigateTo(tower::NavigationType type) = 0;
    virtual void ClosePopup() = 0;
    virtual void showOtherFormation(otherFormation::FormationInfo* info) = 0;
};

class TowerChildDelegate {
public:
    virtual ~TowerChildDelegate() = default;
    virtual void SetDelegate(TowerDelegate* delegate) = 0;
};

// A page of the tower: it shows the climb as it is each time it comes on stage and whenever the climb changes.
class TowerPage : public DLayer, public LayoutOwner, public TowerChildDelegate {
public:
    void SetDelegate(TowerDelegate* delegate) override { m_delegate = delegate; }
    void onEnter() override;
    virtual void UpdateInfo() {}
    void NotificationUpdate() { UpdateInfo(); }

protected:
    bool initPage(const std::string& layout);
    tower::TowerInfo* climb() const;
    // Whether the page is on stage with its screen, so that a reply may still move it.
    bool isLive() const { return isRunning() && m_delegate; }

    WeakRef<TowerDelegate> m_delegate;
    TowerModel* m_model = nullptr;
};
