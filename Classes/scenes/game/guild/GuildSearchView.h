/*
 * Declares the search box view, which is the delegate of its own edit box: typing and the end of
 * an edit come back to it as callbacks. The outcome goes to a weakly held delegate.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "engine/widget/EditBox.h"
#include "scenes/game/guild/GuildDelegates.h"

class DButton;

// The name of a guild to look for.
class GuildSearchView : public DLayer, public LayoutOwner, public engine::EditBoxDelegate {
public:
    // Counted in UTF-8 bytes, not characters: 27 letters of ASCII fit, but only 9 characters of
    // three bytes each.
    static constexpr std::size_t kLongestName = 27;  // bytes

    static GuildSearchView* create() { return engine::make<GuildSearchView>(); }
    bool init();

    GuildSearchViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GuildSearchViewDelegate* delegate) { m_delegate = delegate; }
    void editBoxReturn(engine::EditBox* box) override;
    // The button looks ready once a name is written.
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

private:
    void bind(LayoutBinder& layout) override;
    void callBackSearch();
    void callBackClose();

    WeakRef<GuildSearchViewDelegate> m_delegate;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::EditBox> m_name;
    RefPtr<DButton> m_pEnter;
};
