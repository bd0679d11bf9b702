/*
 * Declares the page on which the player marks friends, the row it shows, and the interface through
 * which a row reports a tap. The row draws a friend and its current mark, while the view keeps the
 * lasting choice as row positions and writes it back whenever it fills a row. Row and view both
 * refer to their delegates weakly, so neither keeps its listener alive.
 */
#pragma once

#include <vector>

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/friends/FriendsViewDelegate.h"

class DButton;
namespace engine {
class BitmapLabel;
class MenuItem;
class TtfLabel;
}  // namespace engine
namespace friends {
class FriendInfo;
}

class FriendsSelectViewCell;

class FriendsSelectViewCellDelegate {
public:
    virtual ~FriendsSelectViewCellDelegate() = default;
    // Called after the cell has flipped its mark; the view asks the cell for its row with getIdx.
    virtual void FriendsSelectViewCellSelected(FriendsSelectViewCell* cell) = 0;
};

// A friend with a check button.
class FriendsSelectViewCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/friends/friendsDeleteMailCell";

    void setDelegate(FriendsSelectViewCellDelegate* delegate) { m_delegate = delegate; }
    void setData(friends::FriendInfo* friendInfo);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

private:
    void bind(LayoutBinder& layout) override;
    void callBackCheck();

    WeakRef<FriendsSelectViewCellDelegate> m_delegate;
    // Mirrors the button's look for the row now shown. The view overwrites it at each fill, so the
    // choice itself must not be kept here.
    bool m_selected = false;
    RefPtr<engine::TtfLabel> m_pTTFName;
    RefPtr<engine::Node> m_pNodeAvatorContainer;
    RefPtr<engine::BitmapLabel> m_pBMFLevel;
    RefPtr<engine::MenuItem> m_pBtnCheck;
};

// Picks friends from the list: any number to delete (type 1), or the one to write to (type 2).
class FriendsSelectView : public DLayer, public LayoutOwner, public FriendsSelectViewCellDelegate {
public:
    static constexpr const char* kLayout = "ui/ccb/friends/friendsDeleteMail";

    static FriendsSelectView* create() { return engine::make<FriendsSelectView>(); }
    bool init();
    void setType(FriendsNav type);
    void setDelegate(FriendsViewDelegate* delegate) { m_delegate = delegate; }
    void updateView();

    void onEnter() override;
    void FriendsSelectViewCellSelected(FriendsSelectViewCell* cell) override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(FriendsSelectViewCell* cell, unsigned index);
    void callBackBack();
    void callBackRemove();
    void callBackMessage();

    WeakRef<FriendsViewDelegate> m_delegate;
    // Refilled by updateView; m_chosen and m_lastTouched are positions in it.
    RefPtr<engine::Array> m_friends = engine::Array::create();
    std::vector<int> m_chosen;  // in the order chosen
    // -1 until the first tap. When writing, this alone decides the receiver.
    int m_lastTouched = -1;
    FriendsNav m_type = kFriendsNavSelectMessage;
    RefPtr<ListView<FriendsSelectViewCell>> m_table;
    RefPtr<engine::Node> m_pNodeDelete, m_pNodeMail, m_pNodeContainer;
    RefPtr<DButton> m_pDBtnBack, m_pDBtnDelete, m_pDBtnSend;
    RefPtr<engine::BitmapLabel> m_pBMFCount;
    RefPtr<engine::TtfLabel> m_pTitle;
};
