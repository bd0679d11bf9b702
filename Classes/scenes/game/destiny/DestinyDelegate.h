#pragma once

#include "network/HttpClient.h"

namespace destiny {
class DestinyInfo;
}

// What the destiny views ask of the screen that holds them.
class DestinyDelegate {
public:
    virtual ~DestinyDelegate() = default;

    virtual void showDestinyInfoView(destiny::DestinyInfo* destiny) = 0;
    virtual void showDestinyWarriorView(destiny::DestinyInfo* destiny, unsigned char slot) = 0;
    virtual void reward(unsigned destinyId) = 0;
    virtual void improveDestinys(unsigned destinyId, const Json::Value& warriors, const Json::Value& souls,
                                 ReplyCallback callback) = 0;
};
