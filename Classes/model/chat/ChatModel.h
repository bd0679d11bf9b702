#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "model/chat/ChatRecords.h"

// The three chat channels. Each keeps the messages on screen and those pulled but not yet shown, which it reveals one
// by one; it applies the sending rules, and while the chat window is closed it polls the check that lights the chat
// button. The private channel and the world and guild voice files outlive a restart, in files under the writable
// folder. Posts "chat world update", "chat guild update", "chat private update", their "get suc" and "send suc", and
// "chat stop audio"; globally "ChatCheckNew" and "not enough items".
class ChatModel : public Model {
public:
    bool init() override;
    ~ChatModel() override;

    virtual chat::ChatCheckType getChatCheckType() const { return m_checkType; }
    virtual void setChatCheckType(chat::ChatCheckType type) { m_checkType = type; }
    virtual unsigned getPrivateChatNew() const { return m_privateChatNew; }
    virtual void setPrivateChatNew(unsigned count) { m_privateChatNew = count; }

    // A new array of what is on screen, oldest first; null for another channel.
    engine::Array* getChatInfoByChannel(unsigned channel) const;
    engine::Array* getChatEmoticonInfoList() const { return m_emoticons.get()->copy(); }
    engine::Array* getChatEmoticonMonthInfoList() const { return m_monthEmoticons.get()->copy(); }
    chat::ChatEmoticonInfo* getChatEmoticonInfoById(unsigned id) const;
    unsigned getPrivateUnreadByUid(unsigned uid) const;
    void readPrivateByUid(unsigned uid) { m_unread.erase(uid); }

    // Each returns whether a request went out.
    bool syncWorld(bool gradual);
    bool syncGuild(bool gradual);
    bool syncPrivate(bool gradual);
    void openCheckNew();
    void closeCheckNew();
    void checkNew(float = 0);

    // Refusals show a tip or post "not enough items"; the text stays with the caller.
    bool sendWorldMsg(const char* text);
    bool sendGuildMsg(const char* text);
    bool sendPrivateMsg(const char* text, unsigned peerUid);
    bool sendWorldMsg(const char* data, unsigned size, unsigned length);
    bool sendGuildMsg(const char* data, unsigned size, unsigned length);
    bool sendPrivateMsg(const char* data, unsigned size, unsigned peerUid, unsigned length);
    // Whether a text sent now on that channel would pass those checks, without a tip.
    bool canSend(unsigned channel, const std::string& text) const;

    // Replies.
    void parseWorldInfo(JsonView args, JsonView data);
    void parseGuildInfo(JsonView args, JsonView data);
    void parsePrivateInfo(JsonView args, JsonView data);
    void parseSendWorld(JsonView args, JsonView data);
    void parseSendGuild(JsonView args, JsonView data);
    void parseSendPrivate(JsonView args, JsonView data);
    void onChatGetWorld(JsonView args, JsonView reply);
    void onChatGetGuild(JsonView args, JsonView reply);
    void onChatGetPrivate(JsonView args, JsonView reply);
    void onChatCheckNew(JsonView args, JsonView reply);
    void onSendWorldSound(JsonView args, JsonView reply);
    void onSendGuildSound(JsonView args, JsonView reply);
    void onSendPrivateSound(JsonView args, JsonView reply);

    // Reveal timers.
    void updateWorldMsg(float = 0) { reveal(chat::kChatChannelWorld); }
    void updateGuildMsg(float = 0) { reveal(chat::kChatChannelGuild); }
    void updatePrivateMsg(float = 0) { reveal(chat::kChatChannelPrivate); }
    // Drops private messages of peers who are neither friends nor guild mates.
    void updatePrivateMsgList();
    void updateGuildInfo();

    // Files.
    void savePrivateLocalInfo();
    void loadPrivateLocalInfo();
    void saveWorldGuildAudio();
    void loadWorldGuildAudio();
    void addWorldGuildAudio(const char* fullPath);
    // False, with nothing stored, when the file cannot be written.
    bool saveAudio(std::string_view bytes, const std::string& serverPath);
    // The effect's id; 0 when the voice file is not on the device.
    unsigned playAudio(const char* serverPath);
    void stopAudio(const char* serverPath, unsigned effectId);

    static std::string voiceFilePath(const std::string& serverPath);
    static std::string recordingPath();
    std::string privateHistoryPath() const;
    static std::string voiceListPath();

private:
    struct Channel {
        ArrayOf<engine::Object> shown, pending;
        unsigned lastId = 0;
        bool gradual = true, inFlight = false;
    };

    Channel& channel(unsigned index) { return m_channels[index]; }
    void sendPull(unsigned index);
    void applyPull(unsigned index, JsonView list);
    enum class Fate : char { kKept, kTrimmed, kLeftTheGuild };
    std::vector<Fate> fatesAfterTheTrim(unsigned index, const std::vector<JsonView>& messages) const;
    void reveal(unsigned index);
    void settle(unsigned index);
    void scheduleReveal(unsigned index);
    void stopReveal(unsigned index);
    void postUpdate(unsigned index);
    void filterGuildUser();
    void forgetGonePeers();  // once the friends have come; the caller knows the guild's members
    void checkNumber(unsigned index);
    void afterSend(unsigned index);
    bool checkWorldSend(bool text, const char* message);
    bool checkGuildSend(bool text, const char* message);
    bool checkPrivateSend(bool text, const char* message);
    static bool checkMessage(bool text, const char* message, unsigned lastSend, const char* interval);
    void storeUploadedVoice(JsonView reply, bool worldOrGuild);
    void onRequestDropped(engine::String* record);
    void pullEnded(unsigned index, bool succeeded);
    void scheduleCheck();

    Channel m_channels[3];
    chat::ChatCheckType m_checkType = chat::kChatCheckUnknown;
    unsigned m_privateChatNew = 0;
    unsigned m_lastSend = 0, m_lastPrivateSend = 0;
    unsigned m_guildId = 0;
    bool m_checkPolling = false;
    ArrayOf<chat::ChatEmoticonInfo> m_emoticons, m_monthEmoticons;
    std::map<unsigned, unsigned> m_unread;
    std::vector<std::string> m_voiceFiles;  // of world and guild messages, for the next start to delete
    std::string m_currentSound;
    unsigned m_currentEffect = 0;
};
