#pragma once

#include "model/item/InventoryDelegate.h"

namespace platform {
class RechargeInfo;
}

enum AccountType : int { kAccountTypeRecharge = 1, kAccountTypeVip = 2 };

// The account popup, as its pages and product slots reach it.
class AccountDelegate : public InventoryDelegate {
public:
    // The level is that of the VIP page the first time it is built; 0 is the player's own.
    virtual void showInfo(AccountType type, int level) = 0;
    virtual void closeInfo() = 0;
    virtual void recharge(platform::RechargeInfo* product) = 0;
};
