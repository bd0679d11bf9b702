/*
 * Takes a guild name from a text box and hands it to the delegate, which does the searching. Each
 * text change sets the button's ready state, and finishing the edit cuts the text to the byte
 * limit. A search empties the box afterwards, so the view can be used again.
 */
#include "scenes/game/guild/GuildSearchView.h"

#include "components/BaseTips.h"
#include "components/gui/DButton.h"
#include "engine/base/Text.h"
#include "scenes/game/guild/GuildCreateView.h"
#include "utils/Lang.h"

bool GuildSearchView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildSearch")) return false;
    m_name = makeGuildTextField(m_pContainer, {255, 0, 0}, engine::kWhite, kLongestName, this);
    // Called by hand so that the button starts out not ready, in step with the empty box.
    editBoxTextChanged(m_name, "");
    m_name->setPlaceHolder(localText("GuildSearchPlaceholder"));
    return true;
}

void GuildSearchView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pEnter", m_pEnter);
    layout.menu("guild_close", &GuildSearchView::callBackClose);
    layout.menu("guild_cancel", &GuildSearchView::callBackClose);
    layout.menu("guild_enter", &GuildSearchView::callBackSearch);
}

// Whole characters only, where a byte cut would split one.
void GuildSearchView::editBoxReturn(engine::EditBox* box) {
    box->setText(engine::utf8CutBytes(box->getText(), kLongestName));
}

void GuildSearchView::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    m_pEnter->getButton()->setReady(!text.empty());
}

void GuildSearchView::callBackSearch() {
    const std::string name = m_name->getText();
    // The ready state is not relied on here: an empty name gets an alert and never reaches the
    // delegate.
    if (name.empty()) return BaseTips::sharedTips()->alert(localText("GuildNameError"));
    if (m_delegate) m_delegate->searchGuildWithName(name);
    m_name->setText("");
    editBoxTextChanged(m_name, "");
}

void GuildSearchView::callBackClose() {
    if (m_delegate) m_delegate->closeGuildSearchView();
}
