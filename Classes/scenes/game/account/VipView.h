#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "scenes/game/account/AccountDelegate.h"

class DButton;
class DButtonSelect;
namespace user {
class VipInfo;
}

// The VIP levels: the privileges of the chosen one and its gift bag, which can be bought once the level is reached.
class VipView : public DLayer, public LayoutOwner {
public:
    static constexpr int kLevels = 13;

    // Level 0 shows the player's own.
    static VipView* create(int level);
    bool init(int level);
    AccountDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(AccountDelegate* delegate) { m_delegate = delegate; }
    void updateInfo();
    // Null when the VIP table has no row for the chosen level.
    user::VipInfo* getSelVipInfo() const;

    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    void onVipSelectCallBack(engine::Object* sender);
    void buyVipBag();
    void buyCallback(JsonView args, JsonView reply);
    void viewCallBack();
    void backCallBack();
    void closeCallBack();

    WeakRef<AccountDelegate> m_delegate;
    int m_selectedLevel = -1;
    RefPtr<engine::Node> m_pContainer, m_pCanBuy, m_pHave;
    RefPtr<engine::Label> m_pTitle, m_pContent, m_pPrice, m_pPriceNow;
    RefPtr<DButton> m_pBuy;
    RefPtr<DButtonSelect> m_levels[kLevels];
};
