#pragma once

class UserDetail;

class UserDetailDelegate {
public:
    virtual ~UserDetailDelegate() = default;

    // The player has asked for the VIP page; the detail popup closes afterwards.
    virtual void willShowVipView(UserDetail* detail) = 0;
};
