/*
 * Keeps the chat's files in the writable folder: a history of private messages per server and
 * user, a list of world and guild voices, and the voices themselves. A save copies the model's
 * state on the calling thread and hands FileSaver a task that merges it into the file on disk; a
 * load first waits for such tasks. Storing, playing and deleting a voice share one file name,
 * derived from its server path. The history is read back into the private channel, while the list
 * tells the next start which voices to delete.
 */
#include <tinyxml2.h>

#include <cctype>
#include <optional>
#include <vector>

#include "components/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/FileSaver.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "model/DataManager.h"
#include "model/chat/ChatEvents.h"
#include "model/chat/ChatModel.h"
#include "model/platform/PlatformModel.h"
#include "model/platform/PlatformRecords.h"
#include "model/user/UserModel.h"
#include "utils/Crypto.h"
#include "utils/FileUtil.h"
#include "utils/Format.h"

using namespace chat;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

// The history names a user's element by his id, which XML does not allow to begin with a digit. The reader hides the
// digit behind this mark while it parses; a raw "<" can only open a tag, since the writer escapes it in values.
constexpr std::string_view kDigitMark = "_d";

// Copies the text and adds the mark where a digit follows "<" or "</": "<42 lastId" becomes "<_d42
// lastId" and "</42>" becomes "</_d42>", while "<content" stays as it is.
std::string markDigitNames(const std::string& text) {
    std::string marked;
    marked.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        marked += text[i];
        if (text[i] != '<') continue;
        std::size_t next = i + 1;
        // Stepping i onto the slash keeps the loop from copying it twice, and next then points at
        // the name behind it.
        if (next < text.size() && text[next] == '/') marked += text[++i], ++next;
        if (next < text.size() && std::isdigit(static_cast<unsigned char>(text[next]))) marked += kDigitMark;
    }
    return marked;
}

// "_d42" gives "42"; a name without the mark comes back unchanged.
std::string unmarkName(const char* name) {
    std::string_view view(name);
    if (view.starts_with(kDigitMark)) view.remove_prefix(kDigitMark.size());
    return std::string(view);
}

// The document of that file with its root; a missing, damaged or rootless file starts afresh.
XMLElement* openDocument(XMLDocument& document, const std::string& path) {
    if (auto text = engine::readFile(path)) {
        if (document.Parse(markDigitNames(*text).c_str()) == tinyxml2::XML_SUCCESS && document.RootElement())
            return document.RootElement();
        logWarning("{} is damaged and starts afresh", path);
        // Drops what the failed parse left, so that the new declaration and root do not follow it.
        document.Clear();
    }
    document.InsertEndChild(document.NewDeclaration("1.0"));
    return document.InsertEndChild(document.NewElement("chatInfo"))->ToElement();
}

// The text of the document, its element names back to what they were.
std::string printed(XMLDocument& document) {
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    const std::string text = printer.CStr();
    return engine::replaceAll(engine::replaceAll(text, "<" + std::string(kDigitMark), "<"),
                              "</" + std::string(kDigitMark), "</");
}

// A private message as the history writes it, copied for the saver's thread.
struct SavedMessage {
    unsigned id, uid;
    std::string msg;
    unsigned friendId, ts, type, delay;
};

std::string chatFolder() { return engine::FileUtils::shared().getWritablePath() + "chatmsg/"; }

}  // namespace

// The hash turns a server path, slashes and all, into one flat file name, and equal paths give
// equal names, so a voice is found again without a table.
std::string ChatModel::voiceFilePath(const std::string& serverPath) {
    return engine::FileUtils::shared().getWritablePath() + "record/" + md5(serverPath) + ".mp3";
}

std::string ChatModel::recordingPath() { return engine::FileUtils::shared().getWritablePath() + "record/cache.mp3"; }

std::string ChatModel::privateHistoryPath() const {
    platform::ServerInfo* server = models()->getPlatformModel()->getCurrentServer();
    return formatText("%sChatPrivate%d-%s.xml", chatFolder(), server ? server->getID() : 0,
                      std::to_string(player()->getUserId()));
}

std::string ChatModel::voiceListPath() { return chatFolder() + "ChatWorldGuildAudio.xml"; }

// Messages, lastId and user id are captured by value, since the model may change while the task
// runs. The task reads the file again and replaces this user's element alone, keeping the others
// under the root.
void ChatModel::savePrivateLocalInfo() {
    std::vector<SavedMessage> messages;
    for (auto* message : ArrayOf<ChatPrivateInfo>(channel(kChatChannelPrivate).shown.get())) {
        messages.push_back({message->getId(), message->getSendUid(), message->getMsg(), message->getReceiveUid(),
                            message->getTs(), message->getType(), message->getDelay()});
    }
    std::string path = privateHistoryPath();
    engine::FileSaver::shared().save(
        path, [path, self = std::string(kDigitMark) + std::to_string(player()->getUserId()),
               lastId = channel(kChatChannelPrivate).lastId, messages = std::move(messages)] {
            XMLDocument document;
            XMLElement* root = openDocument(document, path);
            // Looked up and created in the marked form, because openDocument returns a tree with
            // marked names; printed takes the mark off again.
            XMLElement* user = root->FirstChildElement(self.c_str());
            if (!user) user = root->InsertEndChild(document.NewElement(self.c_str()))->ToElement();
            // Each save writes the full list, so entries of the previous one would otherwise
            // appear twice.
            user->DeleteChildren();
            user->SetAttribute("lastId", lastId);
            for (const SavedMessage& message : messages) {
                XMLElement* content = user->InsertEndChild(document.NewElement("content"))->ToElement();
                content->SetAttribute("id", message.id);
                content->SetAttribute("uid", message.uid);
                content->SetAttribute("msg", message.msg.c_str());
                content->SetAttribute("friendid", message.friendId);
                content->SetAttribute("ts", message.ts);
                content->SetAttribute("type", message.type);
                content->SetAttribute("delay", message.delay);
            }
            return std::optional(printed(document));
        });
}

void ChatModel::loadPrivateLocalInfo() {
    engine::FileSaver::shared().finish();
    auto text = engine::readFile(privateHistoryPath());
    if (!text) return;
    XMLDocument document;
    if (document.Parse(markDigitNames(*text).c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        logWarning("{} is damaged; the private history starts afresh", privateHistoryPath());
        return;
    }
    const std::string self = std::to_string(player()->getUserId());
    XMLElement* user = document.RootElement()->FirstChildElement();
    while (user && unmarkName(user->Name()) != self) user = user->NextSiblingElement();
    if (!user) return;
    // The next pull asks from lastId + 1 and so continues after the saved history.
    channel(kChatChannelPrivate).lastId = user->UnsignedAttribute("lastId");
    for (XMLElement* entry = user->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        auto* message = ChatPrivateInfo::create();
        const char* msg = entry->Attribute("msg");
        // Here ts comes before friendid, the reverse of SavedMessage. Both are unsigned, so the
        // compiler would not notice a swap.
        message->setFields(entry->UnsignedAttribute("id"), entry->UnsignedAttribute("uid"), msg ? msg : "",
                           entry->UnsignedAttribute("ts"), entry->UnsignedAttribute("friendid"),
                           entry->UnsignedAttribute("type"), entry->UnsignedAttribute("delay"));
        channel(kChatChannelPrivate).shown.add(message);
    }
}

void ChatModel::saveWorldGuildAudio() {
    std::string path = voiceListPath();
    engine::FileSaver::shared().save(path, [path, files = m_voiceFiles] {
        XMLDocument document;
        XMLElement* root = openDocument(document, path);
        XMLElement* info = root->FirstChildElement();
        if (!info) info = root->InsertEndChild(document.NewElement("info"))->ToElement();
        info->DeleteChildren();
        for (const std::string& file : files) {
            info->InsertEndChild(document.NewElement("content"))->ToElement()->SetAttribute("name", file.c_str());
        }
        return std::optional(printed(document));
    });
}

// Deletes the voices that an earlier run listed and does not take them into m_voiceFiles. No
// element name in this list begins with a digit, so it is parsed without marking.
void ChatModel::loadWorldGuildAudio() {
    engine::FileSaver::shared().finish();
    auto text = engine::readFile(voiceListPath());
    XMLDocument document;
    if (!text || document.Parse(text->c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return;
    XMLElement* info = document.RootElement()->FirstChildElement();
    const std::string folder = engine::FileUtils::shared().getWritablePath() + "record/";
    for (XMLElement* entry = info ? info->FirstChildElement() : nullptr; entry; entry = entry->NextSiblingElement()) {
        const char* name = entry->Attribute("name");
        // Only the voice files that this model wrote.
        if (name && std::string_view(name).starts_with(folder) &&
            std::string_view(name).find("..") == std::string_view::npos)
            FileUtil::remove(name);
    }
}

// The list goes to the saver after each addition, not at shutdown, so the next start can find the
// file even when this run ends abruptly.
void ChatModel::addWorldGuildAudio(const char* fullPath) {
    if (!fullPath) return;
    m_voiceFiles.emplace_back(fullPath);
    saveWorldGuildAudio();
}

bool ChatModel::saveAudio(std::string_view bytes, const std::string& serverPath) {
    return engine::writeFileAtomically(voiceFilePath(serverPath), bytes);
}

// The local recording takes the name of the path that the server returned, so playAudio finds it
// without a download. Private voices stay off the list, because their history outlives the run and
// still refers to them.
void ChatModel::storeUploadedVoice(JsonView reply, bool worldOrGuild) {
    const std::string file = voiceFilePath(reply["data"]["soundPath"].asString());
    if (!FileUtil::rename(recordingPath(), file)) logWarning("the recording could not become {}", file);
    if (worldOrGuild) addWorldGuildAudio(file.c_str());
}

unsigned ChatModel::playAudio(const char* serverPath) {
    const std::string file = voiceFilePath(serverPath ? serverPath : "");
    // Tested before anything is stopped, so a missing file leaves the current sound playing.
    if (!FileUtil::access(file)) return 0;
    engine::Audio* audio = engine::Audio::shared();
    if (m_currentEffect) audio->stopEffect(m_currentEffect);
    // The stop event carries the old path, so it goes out before m_currentSound is overwritten.
    if (!m_currentSound.empty()) {
        audio->unloadEffect(voiceFilePath(m_currentSound));
        postNotification(kChatStopAudio, engine::String::create(m_currentSound));
    }
    m_currentSound = serverPath;
    m_currentEffect = audio->playEffect(file);
    SoundManager::sharedSoundManager()->pauseBackgroundMusic();
    return m_currentEffect;
}

// An effect id of 0 and a null or empty path skip their own step, but the music that playAudio
// paused resumes in either case.
void ChatModel::stopAudio(const char* serverPath, unsigned effectId) {
    engine::Audio* audio = engine::Audio::shared();
    if (effectId) audio->stopEffect(effectId);
    if (serverPath && *serverPath) audio->unloadEffect(voiceFilePath(serverPath));
    SoundManager::sharedSoundManager()->resumeBackgroundMusic();
}
