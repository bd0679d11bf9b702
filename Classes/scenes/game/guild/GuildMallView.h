#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/guild/GuildDelegates.h"
#include "utils/JsonView.h"

class GuildHead;
class GuildModel;
namespace drop {
class Drop;
}
namespace engine {
class BitmapLabel;
}
namespace guild {
class GuildMallGoods;
}

// A slot of the guild shop: locked until the guild's level opens it, or goods for contribution, bought or not.
class GuildMallCell : public ListCell {
public:
    void setData(guild::GuildMallGoods* goods, unsigned index);
    void setExchanged(bool exchanged);
    void setDelegate(GuildMallViewDelegate* delegate) { m_delegate = delegate; }

private:
    void bind(LayoutBinder& layout) override;
    void showInfoHandler();
    void requestExchange();
    void responseExchange(JsonView args, JsonView reply);

    WeakRef<GuildMallViewDelegate> m_delegate;
    RefPtr<guild::GuildMallGoods> m_goods;
    RefPtr<drop::Drop> m_award;
    unsigned m_exchangeId = 0, m_index = 0;
    RefPtr<engine::Node> m_pLock, m_pUnlock, m_pContainer, m_pDressMark, m_pSoulMark, m_pExchange, m_pExchanged;
    RefPtr<engine::BitmapLabel> m_pUnlockLevel, m_pNum, m_pContribute;
    RefPtr<engine::Label> m_pName;
    RefPtr<engine::MenuItem> m_pExchangedBtn, m_pViewBtn;
};

// The guild shop: today's goods for the player's contribution, a redraw for a fee, and the time to the next offer.
class GuildMallView : public DLayer, public LayoutOwner {
public:
    static GuildMallView* create() { return engine::make<GuildMallView>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    std::vector<std::string> layoutsAhead() const override;

    void setDelegate(GuildMallViewDelegate* delegate) { m_delegate = delegate; }
    void updateView();
    // Slots the guild's level opens, locked ones included.
    static unsigned slotCount(unsigned guildLevel);

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(GuildMallCell* cell, unsigned index);
    void refreshHandler();

    WeakRef<GuildMallViewDelegate> m_delegate;
    GuildModel* m_model = nullptr;
    RefPtr<GuildHead> m_head;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::BitmapLabel> m_pCrtContribute, m_pTotalContribute, m_pRemainTime, m_pRemainCount;
    RefPtr<ListView<GuildMallCell>> m_table;
    bool m_filled = false;
};
