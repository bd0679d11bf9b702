#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "engine/widget/EditBox.h"
#include "scenes/game/guild/GuildDelegates.h"

class DButton;

namespace engine {
class BitmapLabel;
}

// The name of a new guild, and what founding it costs.
class GuildCreateView : public DLayer, public LayoutOwner, public engine::EditBoxDelegate {
public:
    static constexpr std::size_t kLongestName = 27;  // bytes

    static GuildCreateView* create() { return engine::make<GuildCreateView>(); }
    bool init();
    void onEnter() override;
    void update(float) override { updateCreate(); }
    // In premium points, after the player's privilege discount.
    static unsigned cost();

    GuildCreateViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GuildCreateViewDelegate* delegate) { m_delegate = delegate; }

    void editBoxReturn(engine::EditBox* box) override;

private:
    void bind(LayoutBinder& layout) override;
    void callBackCreate();
    void updateCreate();

    WeakRef<GuildCreateViewDelegate> m_delegate;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::BitmapLabel> m_pCost;
    RefPtr<DButton> m_pCreate;
    RefPtr<engine::EditBox> m_name;
};

// An edit box of the guild's dialogs: of the container's size, with no frame of its own, at the game's text size.
engine::EditBox* makeGuildTextField(engine::Node* container, engine::Color3B text, engine::Color3B placeholder,
                                    std::size_t maxLength, engine::EditBoxDelegate* delegate);
