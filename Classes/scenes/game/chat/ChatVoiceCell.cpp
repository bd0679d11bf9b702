/*
 * Plays the voice of a chat row and keeps its icon in step. A tap tries the file on the device and
 * otherwise requests it, and onGetSoundFile() plays it on arrival. The timer, a second tap, new
 * content and leaving the stage end it through stopAudio(), while a stop announced by the model
 * only resets the look.
 */
#include "scenes/game/chat/ChatVoiceCell.h"

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "model/DataManager.h"
#include "model/chat/ChatEvents.h"
#include "model/chat/ChatModel.h"
#include "network/HttpClient.h"

bool ChatVoiceCell::init() {
    observeAlways(models()->getChatModel(), kChatStopAudio, &ChatVoiceCell::onStopAudio);
    return true;
}

void ChatVoiceCell::setVoice(sp::Armature* icon, const std::string& path, unsigned seconds) {
    // Stops before the icon is replaced, so the old one returns to rest.
    if (m_playing && path != m_path) stopAudio(m_path);
    m_voiceIcon = icon;
    m_isVoice = icon != nullptr;
    m_path = path;
    m_seconds = seconds;
    // Still playing here means the same voice was set again, so the new icon has to take up the
    // movement.
    if (m_playing && m_voiceIcon) m_voiceIcon->getAnimation()->playByIndex(1);
}

void ChatVoiceCell::playCallBack() {
    if (!m_isVoice) return;
    if (m_playing) return stopAudio(m_path);
    if (!playAudio(m_path, m_seconds)) httpClient()->chatGetSoundFile(m_path, {this, &ChatVoiceCell::onGetSoundFile});
}

bool ChatVoiceCell::playAudio(const std::string& path, unsigned seconds) {
    m_effect = models()->getChatModel()->playAudio(path.c_str());
    if (!m_effect) return false;
    unschedule(engine::MethodId(&ChatVoiceCell::playComplete));
    // The end is timed by the message's length in seconds; the player is not asked.
    scheduleOnce({this, &ChatVoiceCell::playComplete}, float(seconds));
    m_playing = true;
    if (m_voiceIcon) m_voiceIcon->getAnimation()->playByIndex(1);
    return true;
}

void ChatVoiceCell::onGetSoundFile(JsonView args, JsonView reply) {
    if (!succeeded(reply)) return;
    const std::string path = args["path"].asString();
    if (path != m_path) return;  // the row shows another message by now
    playAudio(path, m_seconds);
    if (keepsDownloads()) models()->getChatModel()->addWorldGuildAudio(ChatModel::voiceFilePath(path).c_str());
}

void ChatVoiceCell::showStill() {
    unschedule(engine::MethodId(&ChatVoiceCell::playComplete));
    if (m_voiceIcon) m_voiceIcon->getAnimation()->playByIndex(0);
    m_playing = false;
}

void ChatVoiceCell::playComplete(float) { stopAudio(m_path); }

void ChatVoiceCell::stopAudio(const std::string& path) {
    // Lowers m_playing first, so onStopAudio() ignores an event that arrives during the model's
    // stop.
    showStill();
    models()->getChatModel()->stopAudio(path.c_str(), m_effect);
    m_effect = 0;
}

void ChatVoiceCell::onStopAudio(engine::Object* path) {
    auto* stopped = dynamic_cast<engine::String*>(path);
    // Calling stopAudio() here would lead back to the model that announced the stop.
    if (m_playing && stopped && stopped->getValue() == m_path) showStill();
}

void ChatVoiceCell::onExit() {
    if (m_playing) stopAudio(m_path);
    ListCell::onExit();
}
