/*
 * Lets the destiny views open one another, collect a reward and send heroes or souls without
 * knowing the screen class that does it.
 */
#pragma once

#include "model/equip/EquipDelegate.h"
#include "model/item/InventoryDelegate.h"
#include "network/HttpClient.h"

namespace destiny {
class DestinyInfo;
}

// What the destiny views ask of the screen that holds them, the award details among it.
class DestinyDelegate : public InventoryDelegate, public EquipDelegate {
public:
    virtual ~DestinyDelegate() = default;

    using EquipDelegate::closeInfoView;
    using EquipDelegate::showInfoView;
    using InventoryDelegate::closeInfoView;
    using InventoryDelegate::showInfoView;

    virtual void showDestinyInfoView(destiny::DestinyInfo* destiny) = 0;
    virtual void showDestinyWarriorView(destiny::DestinyInfo* destiny, unsigned char slot) = 0;
    virtual void reward(unsigned destinyId) = 0;
    // The reply reaches the callback, and both feeding views stay open unless its code is "0000".
    virtual void improveDestinys(unsigned destinyId, const Json::Value& warriors, const Json::Value& souls,
                                 ReplyCallback callback) = 0;
};
