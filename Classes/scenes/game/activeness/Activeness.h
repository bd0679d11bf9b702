/*
 * Declares the screen for the day's activeness, its reward boxes and the popup that shows what a
 * box holds. Activeness holds the boxes and the task table, and is itself the ActivenessDelegate.
 * A box or a popup can thus ask for the award view to open or close without knowing the screen
 * class. Boxes and popup each keep their AwardInfo by RefPtr, but reach the delegate by WeakRef.
 */
#pragma once

#include <array>

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/Observing.h"
#include "scenes/game/common/BaseAwardListView.h"

// Forward declarations are enough here, since these classes are named only through pointers and
// reference wrappers. Code that calls into them needs their full headers.
class ActivenessTableView;
class DButton;
class DSlideView;
class NavigationDelegate;
namespace activeness {
class AwardInfo;
}
namespace engine {
class MenuItem;
class MenuItemSprite;
}  // namespace engine

// How a box and its popup reach the screen.
class ActivenessDelegate {
public:
    // Virtual, so that deleting an implementer through this interface runs its whole destructor.
    virtual ~ActivenessDelegate() = default;
    virtual void showAwardView(activeness::AwardInfo* box) = 0;
    virtual void closeAwardView() = 0;
};

// One reward box: locked, ready with its glow, or opened; a touch shows its contents in any state.
class ActivenessBox : public OnStage<engine::Node>, public LayoutOwner {
public:
    static ActivenessBox* create() { return engine::make<ActivenessBox>(); }
    bool init() { return engine::Node::init(); }

    // create() takes neither a box nor a delegate, so a new ActivenessBox has nothing to show or
    // report to until this is called.
    void setBox(activeness::AwardInfo* box, ActivenessDelegate* delegate);
    void onEnter() override;
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void onViewClick();

    RefPtr<activeness::AwardInfo> m_box;
    // Held weakly because the screen owns the boxes: two strong references would keep each other
    // alive.
    WeakRef<ActivenessDelegate> m_delegate;
    RefPtr<engine::Node> m_pBoxUnqualified, m_pBoxAvailable, m_pBoxOpened, m_pBoxAvailableEffect, m_pButton;
};

// A box's contents, with the claim button while it is not opened; enabled once its points are reached.
class ActivenessAwardView : public BaseAwardListView {
public:
    static constexpr const char* kLayout = "ui/ccb/activeness/activenessReward";

    // Gives null for a null box, so check the result before calling setDelegate on it.
    static ActivenessAwardView* create(activeness::AwardInfo* box) {
        return box ? engine::make<ActivenessAwardView>(box) : nullptr;
    }
    bool init(activeness::AwardInfo* box);
    void setDelegate(ActivenessDelegate* delegate) { m_delegate = delegate; }
    ActivenessDelegate* getDelegate() const { return m_delegate; }

    void onEnter() override;
    void updateView();

private:
    bool addChildrenBeforeList() override;
    void bind(LayoutBinder& layout) override;
    void onDrawClick();
    void onCloseClick();

    RefPtr<activeness::AwardInfo> m_box;
    WeakRef<ActivenessDelegate> m_delegate;
    RefPtr<engine::Label> m_pPoint;
    RefPtr<engine::Node> m_pButtonContainer;
    RefPtr<DButton> m_pButton;
};

// The day's activeness: the points, the four boxes on pages, and the tasks that earn points.
class Activeness : public DLayer, public LayoutOwner, public ActivenessDelegate, public BackKeyInterface {
public:
    static constexpr const char* kLayout = "ui/ccb/activeness/activeness";
    // Sizes the three arrays below alike, so an index from 0 to 3 is valid in each of them.
    static constexpr unsigned kBoxes = 4;

    static Activeness* create(NavigationDelegate* delegate) { return engine::make<Activeness>(delegate); }
    bool init(NavigationDelegate* delegate);

    void onEnter() override;
    void updateView();
    void updatePage();
    void showAwardView(activeness::AwardInfo* box) override;
    void closeAwardView() override;
    void onBackKey() override;
    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    void pageCallBack(engine::MenuItem* sender);
    void closeCallBack();
    void onPagesScrolled();

    WeakRef<NavigationDelegate> m_delegate;
    ArrayOf<activeness::AwardInfo> m_boxList{nullptr};
    std::array<RefPtr<ActivenessBox>, kBoxes> m_boxes;
    std::array<RefPtr<engine::MenuItemSprite>, kBoxes> m_pButton;
    std::array<RefPtr<engine::Node>, kBoxes> m_pEffectNode;
    RefPtr<engine::Node> m_pContainer, m_pBoxContainer;
    RefPtr<engine::Label> m_pPoint, m_pTextLeft;
    RefPtr<ActivenessTableView> m_table;
    RefPtr<DSlideView> m_slides;
    // Weak, unlike the boxes and the table, so this field does not keep a closed popup alive.
    WeakRef<ActivenessAwardView> m_popup;
    // Starts at -1, which is outside the valid indexes 0 to 3, so test it before using it on the
    // arrays.
    int m_page = -1;
};
