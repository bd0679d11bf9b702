/*
 * Names the friend, chat and mail requests that SocialRequests.cpp sends. The first argument of
 * TARV_REQUEST is the group and the second the action, joined by an underscore: TARV_REQUEST(Mail,
 * pickup) becomes requests::Mail_pickup.
 */
#pragma once

#include "network/Request.h"

namespace requests {

TARV_REQUEST(Friend, accept);
TARV_REQUEST(Friend, deleteFriends);
TARV_REQUEST(Friend, deleteMail);
TARV_REQUEST(Friend, dungeon);
TARV_REQUEST(Friend, getFriends);
TARV_REQUEST(Friend, getNewRequest);
TARV_REQUEST(Friend, getNewReward);
TARV_REQUEST(Friend, getRequests);
TARV_REQUEST(Friend, getReward);
TARV_REQUEST(Friend, go);
TARV_REQUEST(Friend, hGo);
TARV_REQUEST(Friend, hRush);
TARV_REQUEST(Friend, receiveGift);
TARV_REQUEST(Friend, receiveGiftAll);
TARV_REQUEST(Friend, recommend);
TARV_REQUEST(Friend, refuse);
TARV_REQUEST(Friend, refuseAll);
TARV_REQUEST(Friend, resetDungeon);
TARV_REQUEST(Friend, reward);
TARV_REQUEST(Friend, rewardAll);
TARV_REQUEST(Friend, rush);
TARV_REQUEST(Friend, search);
TARV_REQUEST(Friend, sendGift);
TARV_REQUEST(Friend, sendGiftAll);
TARV_REQUEST(Friend, sendMail);
TARV_REQUEST(Friend, sendRequest);
// Text and sound have separate requests for each of the guild, private and world chats, since the
// sound ones are followed by an upload.
TARV_REQUEST(Chat, chkNew);
TARV_REQUEST(Chat, getGuild);
TARV_REQUEST(Chat, getPrivateChats);
TARV_REQUEST(Chat, getWorld);
TARV_REQUEST(Chat, sendGuild);
TARV_REQUEST(Chat, sendGuildSound);
TARV_REQUEST(Chat, sendPrivateChat);
TARV_REQUEST(Chat, sendPrivateSoundChat);
TARV_REQUEST(Chat, sendWorld);
TARV_REQUEST(Chat, sendWorldSound);
TARV_REQUEST(Mail, deleteMail);
TARV_REQUEST(Mail, getMails);
TARV_REQUEST(Mail, getNew);
TARV_REQUEST(Mail, pickup);

}  // namespace requests
