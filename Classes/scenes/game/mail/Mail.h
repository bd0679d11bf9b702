/*
 * Declares the mailbox from the inside out: a cell that lays out one mail, a list that shows one
 * tab's mails, and the screen that holds the list and its tabs. The list is its cells' delegate,
 * so a tap to collect goes from the cell to the list and on to the server. The cell's height
 * follows its text, and the list reads it back through getHeight to size the rows. Delegates are
 * held weakly, while nodes and the mail array are held by counted references.
 */
#pragma once

#include <map>

#include "components/DLayer.h"
#include "components/ListView.h"

class NavigationDelegate;
namespace engine {
class MenuItem;
class NineSlice;
class TtfLabel;
}  // namespace engine
namespace mail {
class MailInfo;
}

class MailListViewCell;

class MailListViewCellDelegate {
public:
    virtual ~MailListViewCellDelegate() = default;
    // Receives the cell whose attachments are to be collected; the mail is taken from the cell,
    // which must have one.
    virtual void MailListViewCellPickUp(MailListViewCell* cell) = 0;
};

// One mail: a player's or the system's frame, its text, and the buttons to take its attachments, reply or delete.
class MailListViewCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/mail/mailCell";
    // The height the layout is drawn for, from which updateCellView shifts its parts; also the row
    // height when no mail is found.
    static constexpr float kDesignHeight = 210;

    bool init();
    float getHeight() const { return m_height; }
    void setDelegate(MailListViewCellDelegate* delegate) { m_delegate = delegate; }
    mail::MailInfo* getMailInfo() const { return m_mail; }
    void setMailInfo(mail::MailInfo* mail);
    void updateCellView();
    // The list sets this button's callback and row tag on each fill.
    engine::MenuItem* getAwardButton() const { return m_pMenuItemAward; }

private:
    void bind(LayoutBinder& layout) override;
    void callBackLeft();
    void callBackCenter();
    void callBackRight();

    float m_height = kDesignHeight;
    WeakRef<MailListViewCellDelegate> m_delegate;
    Watched<mail::MailInfo> m_mail{this};
    RefPtr<engine::Node> m_root;
    RefPtr<engine::MenuItem> m_pMenuItemAward, m_pBtnAttach;
    RefPtr<engine::TtfLabel> m_pTTFContent, m_pCollected;
    RefPtr<engine::Node> m_pNodeUser, m_pNodeSystem, m_pNodePve, m_pNodeAttach, m_pNodeAgreed, m_pNodeRemoved,
        m_pNodeReply, m_pNodeBottom;
    RefPtr<engine::NineSlice> m_pS9SBack;
};

// The mails of one tab, measured once each.
class MailListView : public DLayer, public MailListViewCellDelegate {
public:
    static MailListView* create(engine::Size size) { return engine::make<MailListView>(size); }
    bool init(engine::Size size);

    void setType(unsigned type);
    void setEmptyNote(engine::Node* note) { m_emptyNote = note; }
    void updateMailList();
    void onEnter() override;
    void MailListViewCellPickUp(MailListViewCell* cell) override;

private:
    void fillCell(MailListViewCell* cell, unsigned index);
    engine::Size sizeOf(unsigned index);
    void onAwardBut(engine::MenuItem* item);

    unsigned m_type = 0;  // 0 system, 1 friends
    RefPtr<engine::Array> m_list;
    RefPtr<ListView<MailListViewCell>> m_table;
    RefPtr<MailListViewCell> m_measure;
    RefPtr<engine::Node> m_emptyNote;          // shown over a tab without mail
    std::map<unsigned, engine::Size> m_sizes;  // by mail id
};

// The mailbox: the system's mails and the friends' mails on two tabs, each marked while it holds news.
class Mail : public DLayer, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/mail/mail";

    static Mail* create(NavigationDelegate* delegate) { return engine::make<Mail>(delegate); }
    bool init(NavigationDelegate* delegate);

    void updateView();
    void updateNew();
    void onEnter() override;
    void onExit() override;
    // Names the cell's layout as well, because each cell loads it in its own init.
    std::vector<std::string> layoutsAhead() const override { return {kLayout, MailListViewCell::kLayout}; }

private:
    void bind(LayoutBinder& layout) override;
    void switchTab(engine::MenuItem* tab);
    void closeCallBack();

    // Held weakly: once the delegate is gone, the close button does nothing.
    WeakRef<NavigationDelegate> m_delegate;
    RefPtr<MailListView> m_list;
    RefPtr<engine::Node> m_pContainer, m_pNodeNewSystem, m_pNodeNewFriend, m_pEmpty;
    RefPtr<engine::MenuItem> m_pCloseBut, m_pBtnSystem, m_pBtnUser;
};
