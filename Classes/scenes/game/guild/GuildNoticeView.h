/*
 * Declares the announcement popup, which is its own edit box delegate so that it can trim the text
 * when editing ends.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/MyTextFieldTTF.h"
#include "utils/JsonView.h"

class DButton;

// The guild's announcement: every member reads it, the president and the assistants change it.
class GuildNoticeView : public DLayer, public LayoutOwner, public DEditBoxDelegate {
public:
    // With three-byte characters that makes 30; one ASCII letter before 30 of them is 91 bytes,
    // and the cut keeps 88.
    static constexpr std::size_t kLongestText = 90;  // bytes

    static GuildNoticeView* create() { return engine::make<GuildNoticeView>(); }
    bool init();
    void onEnter() override;
    void editBoxReturn(DEditBox* box) override;

private:
    void bind(LayoutBinder& layout) override;
    void callBackEnter();
    void sendCallBack(JsonView args, JsonView reply);
    void callBackClose() { removeFromParent(); }

    RefPtr<DButton> m_pEnter, m_pCancel;
    RefPtr<engine::Node> m_pContainer, m_pMessage;
    RefPtr<MyTextFieldTTF> m_text;
};
