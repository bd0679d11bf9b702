/*
 * Declares a message popup that is set up from outside after create: name, addressee, type and, if
 * wanted, a delegate. It is also the delegate of its own input field.
 */
#pragma once

#include "components/DEditBox.h"
#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "model/mail/MailModel.h"
#include "scenes/game/friends/FriendsViewDelegate.h"
#include "utils/JsonView.h"

class MyTextFieldTTF;
namespace engine {
class TtfLabel;
}

class DButton;

// A short message to another player: friend mail to a friend, or a guild message to a guild mate.
class FriendsMessageView : public DPopup, public LayoutOwner, public DEditBoxDelegate {
public:
    static constexpr const char* kLayout = "ui/ccb/friends/friendsSendMail";
    // Bytes of UTF-8, not characters: 90 plain letters, but only 30 characters of three bytes.
    static constexpr unsigned kMaxBytes = 90;

    static FriendsMessageView* create() { return engine::make<FriendsMessageView>(); }
    bool init();

    void setName(const std::string& name);
    unsigned getUserID() const { return m_userID; }
    // 0 means no addressee, and then nothing is sent.
    void setUserID(unsigned id) { m_userID = id; }
    mail::MailType getType() const { return m_type; }
    void setType(mail::MailType type) { m_type = type; }
    FriendsViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(FriendsViewDelegate* delegate) { m_delegate = delegate; }

    void editBoxReturn(DEditBox* box) override;

private:
    void bind(LayoutBinder& layout) override;
    void callBackClose();
    void callBackSend();
    void showSendReady();
    void onSent(JsonView args, JsonView reply);

    // Weak, so the popup does not keep its delegate alive; once that is gone, closing falls back
    // to closePopup.
    WeakRef<FriendsViewDelegate> m_delegate;
    unsigned m_userID = 0;
    mail::MailType m_type = mail::kMailTypeFriend;
    RefPtr<MyTextFieldTTF> m_input;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::TtfLabel> m_pTTFName;
    RefPtr<DButton> m_pSend;
};
