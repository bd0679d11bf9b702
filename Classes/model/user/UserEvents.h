/*
 * Gives each event of the user feature one shared constant, so that posters and observers cannot
 * differ in spelling.
 */
#pragma once

#include "utils/EventName.h"

// The events that the user feature posts, by the names that every observer uses.
inline const EventName kBuyMonthcard{"buy monthcard"};
inline const EventName kGetPrivileges{"get privileges"};
inline const EventName kHideLevelup{"hide levelup"};
inline const EventName kPveRushTime{"pve rush time"};
// Posted whenever the start of the power timer is stamped.
inline const EventName kResetSchedule{"reset schedule"};
inline const EventName kShowRecharge{"show recharge"};
inline const EventName kShowUserDetail{"show user detail"};
inline const EventName kShowVipView{"show vip view"};
inline const EventName kUpdateUseinfo{"update useinfo"};
inline const EventName kUserChargeSuc{"user charge suc"};
// Posted on the record and on the global events, once per gain of experience even if several
// levels pass.
inline const EventName kUserLevelup{"user levelup"};
inline const EventName kUserViplevelup{"user viplevelup"};
