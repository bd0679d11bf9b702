#pragma once

#include "utils/EventName.h"

// The events that the chat feature posts, by the names that every observer uses.
inline const EventName kChatCheckNew{"ChatCheckNew"};
inline const EventName kChatWorldUpdate{"chat world update"};
inline const EventName kChatWorldGetSuc{"chat world get suc"};
// A pull that ended without messages: an error code, a failed transfer or a dropped reply.
inline const EventName kChatWorldGetFail{"chat world get fail"};
inline const EventName kChatWorldSendSuc{"chat world send suc"};
inline const EventName kChatGuildUpdate{"chat guild update"};
inline const EventName kChatGuildGetSuc{"chat guild get suc"};
inline const EventName kChatGuildGetFail{"chat guild get fail"};
inline const EventName kChatGuildSendSuc{"chat guild send suc"};
inline const EventName kChatPrivateUpdate{"chat private update"};
inline const EventName kChatPrivateGetSuc{"chat private get suc"};
inline const EventName kChatPrivateGetFail{"chat private get fail"};
inline const EventName kChatPrivateSendSuc{"chat private send suc"};
inline const EventName kChatStopAudio{"chat stop audio"};
inline const EventName kEditMessage{"edit message"};
