#pragma once

#include "model/Model.h"
#include "model/user/UserInfo.h"
#include "model/user/UserLevels.h"
#include "model/user/Vip.h"

// The player's record, the level and VIP tables, the privileges, and the poll that fetches each point of power.
class UserModel : public Model {
public:
    bool init() override;

    bool getLogin() const { return m_loggedIn; }
    void setLogin(bool loggedIn) { m_loggedIn = loggedIn; }
    user::UserInfo* getUserInfo() const { return m_user; }
    // Logged in, with the server's record of the player.
    bool checkCurrentUser() const { return m_loggedIn && m_user && m_user->getUserId() != 0; }
    // Null for a level that the table lacks.
    user::UserBase* getUserBaseByLv(unsigned level) const { return m_levels.at(level); }
    user::UserUpAward* getUserUpAwardByLv(unsigned level) const { return m_upAwards.at(level); }

    // Applies the members that are present, to a new record when none is given.
    user::UserInfo* parseUser(JsonView json, user::UserInfo* record = nullptr);
    void parseUserInfo(JsonView json, bool* leveledUp = nullptr);
    void updateUserInfo(float dt = 0);
    void resetSchedule();
    void onBuyMonthCard();

    engine::Array* getVipInfos() const { return m_vips; }
    std::uint8_t getMaxVipLevel() const { return m_maxVipLevel; }
    // Level 0 gives an empty record; another level that the table lacks gives null.
    user::VipInfo* getVipInfoByVipLevel(unsigned level) const;
    std::uint8_t getVipLevelByRmb(int money) const;
    // The money still to be recharged for that level.
    int getToVipLevelCost(unsigned level) const;

    void parsePrivileges(JsonView privileges);
    void resetPrivileges();
    void refreshPrivileges(float dt = 0);
    // Replaces the array's content with the enabled ones.
    void getPrivileges(engine::Array* enabled) const;
    bool getPrivilegesSynced() const { return m_privilegesSynced; }
    // The factor on every price in premium points.
    float getPrivilegeDiscount() const;
    // Rounded up.
    unsigned getDiscountedPrice(unsigned price) const;
    bool checkPrivilegeType(unsigned mask) const;

private:
    static constexpr unsigned kNoEnd = ~0u;

    void loadUserLvExpData();
    void loadUserUpAwardData();
    void loadVipInfoData(const Table& rows);
    void loadPrivileges(const Table& rows);

    bool m_loggedIn = false;
    RefPtr<user::UserInfo> m_user;
    DictionaryOf<user::UserBase> m_levels;
    DictionaryOf<user::UserUpAward> m_upAwards;
    ArrayOf<user::VipInfo> m_vips;
    std::uint8_t m_maxVipLevel = 0;
    DictionaryOf<user::Privilege> m_privileges;
    bool m_privilegesSynced = false;
    unsigned m_earliestEnd = kNoEnd;
};

// The player's record.
user::UserInfo* player();
