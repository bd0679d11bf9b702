/*
 * Keeps the sound switches, the guide list and the battle speed. The switches are read from the
 * local store at init; a change is written back at once and then announced by an event. The speed
 * is read on first use and held to what the player may use at the moment, so it is checked again
 * when its factor is asked for.
 */
#include "model/setting/SettingModel.h"

#include "components/BaseTips.h"
#include "engine/base/Settings.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/platform/PlatformManager.h"
#include "model/setting/SettingEvents.h"
#include "model/user/UserModel.h"
#include "utils/Lang.h"

namespace {

constexpr const char* kSfxKey = "KEY_SFX_STATUS";
constexpr const char* kMusicKey = "KEY_MUSIC_STATUS";
constexpr const char* kSpeedFactors[] = {"battle_speed_1x", "battle_speed_2x", "battle_speed_3x"};
constexpr const char* kDoubleSpeedLevel = "battle_speed_2x_lv";
constexpr int kTripleSpeedPrivilege = 8;
enum Speed { kSingle, kDouble, kTriple };

engine::Settings& store() { return engine::Settings::shared(); }

// User and server are part of the key, so accounts that share a device keep separate speeds.
std::string speedKey() {
    return fmt::format("KEY_BATTLE_SPEEDUP_3X_{}_{}", PlatformManager::sharedPlatformManager()->getUserId(),
                       store().getIntegerForKey("KEY_SERVERID", -1));
}

}  // namespace

bool SettingModel::init() {
    m_sfx = store().getBoolForKey(kSfxKey, true);
    m_music = store().getBoolForKey(kMusicKey, true);
    m_guides.clear();
    loadData();
    return Model::init();
}

void SettingModel::loadData() { parseGuideList(readTable("data/guide")); }

void SettingModel::parseGuideList(const Table& rows) {
    for (const TableRow& row : rows) m_guides.add(settings::GuideInfo::create(row));
}

void SettingModel::setSfxStatus(bool on) {
    m_sfx = on;
    store().setBoolForKey(kSfxKey, on);
    postNotification(kSfxStatus);
}

void SettingModel::setMusicStatus(bool on) {
    m_music = on;
    store().setBoolForKey(kMusicKey, on);
    postNotification(kMusicStatus);
}

int SettingModel::canMaxBattleSpeedStatus() const {
    UserModel* user = models()->getUserModel();
    // A month card or the privilege gives triple speed at any level; without them, reaching the
    // configured level gives double.
    if (user->getUserInfo()->getMonthCard() || user->checkPrivilegeType(kTripleSpeedPrivilege)) return kTriple;
    return static_cast<unsigned>(user->getUserInfo()->getUserLv()) >= configUInt(kDoubleSpeedLevel) ? kDouble : kSingle;
}

int& SettingModel::speedIndex() {
    // Returned by reference, so callers change the cached value in place. The lower bound keeps a
    // negative stored number from becoming an index into kSpeedFactors.
    if (!m_speedIndex) m_speedIndex = std::max<int>(store().getIntegerForKey(speedKey()), kSingle);
    return *m_speedIndex;
}

// Lowers a speed whose right has lapsed: triple becomes double when the month card ends and the
// level still allows double. The store isn't written here.
int SettingModel::fixBattleSpeed() { return speedIndex() = std::min(speedIndex(), canMaxBattleSpeedStatus()); }

float SettingModel::getBattleSpeed() {
    // Without a factor the battle would stand still.
    float factor = configFloat(kSpeedFactors[fixBattleSpeed()]);
    return factor > 0 ? factor : 1;
}

void SettingModel::speedUp() {
    int& index = speedIndex();
    int highest = canMaxBattleSpeedStatus();
    // Explains why the speed falls back to single at the limit; at triple there is nothing higher
    // to explain.
    if (index == highest && highest == kSingle)
        tips()->error(localText("CantSpeed2X%d", configUInt(kDoubleSpeedLevel)));
    if (index == highest && highest == kDouble) tips()->error(localText("CantSpeed3X"));
    // Goes round within the allowed speeds: with double as the highest, presses give 2x, 1x, 2x.
    // An index above the limit also returns to single.
    index = index < highest ? index + 1 : kSingle;
    store().setIntegerForKey(speedKey(), index);
}
