#pragma once

// How the private view and the emoticon picker talk to the chat window.
class ChatDelegate {
public:
    virtual ~ChatDelegate() = default;

    virtual void addEmoticonToEditBox(unsigned id) = 0;
    virtual void sendEmoticon(unsigned id) = 0;
    virtual void setPrivateBackVisible(bool visible) = 0;
    virtual void closeChat() = 0;
};
