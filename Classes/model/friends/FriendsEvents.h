#pragma once

#include "utils/EventName.h"

// The events that the friends feature posts, by the names that every observer uses.
inline const EventName kFriendsBasicRefresh{"friends_basic_refresh"};
inline const EventName kFriendsDungeon{"friends_dungeon"};
inline const EventName kFriendsDungeonSelected{"friends_dungeon_selected"};
inline const EventName kFriendsGet{"friends_get"};
inline const EventName kFriendsNewRequest{"friends_new_request"};
inline const EventName kFriendsRecommend{"friends_recommend"};
inline const EventName kFriendsRequests{"friends_requests"};
inline const EventName kFriendsStatusRefresh{"friends_status_refresh"};
// On the model, after a gift was given or taken: what the one-key buttons can do has changed.
inline const EventName kFriendsGiftsChanged{"friends_gifts_changed"};
inline const EventName kHelpRewardsCountUpdata{"help_rewards_count_updata"};
inline const EventName kHelpRewardsRefresh{"help_rewards_refresh"};
inline const EventName kHelpRewardsRemoveOne{"help_rewards_remove_one"};
