/*
 * Constructs all models at once but initialises each only when it is first asked for. init fills
 * m_slots from the type list AllModels, and get finds a model's slot by the type's place in that
 * same list. The slots must therefore keep the list's order, and a new model needs both an entry
 * in AllModels and a getter. resetData walks the slots directly and passes over models that are
 * not initialised.
 */
#include "model/DataManager.h"

#include "model/activeness/ActivenessModel.h"
#include "model/activity/ActivityModel.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/announce/AnnounceModel.h"
#include "model/avatar/AvatarModel.h"
#include "model/battle/BattleModel.h"
#include "model/battle/BuffModel.h"
#include "model/chat/ChatModel.h"
#include "model/config/ConfigModel.h"
#include "model/config/ErrorTipModel.h"
#include "model/config/FilterModel.h"
#include "model/destiny/DestinyModel.h"
#include "model/drop/DropModel.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationModel.h"
#include "model/friends/FriendsModel.h"
#include "model/guild/GuildModel.h"
#include "model/guildboss/GuildBossModel.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/gundam/GundamModel.h"
#include "model/item/ItemModel.h"
#include "model/kingtomb/KingTombModel.h"
#include "model/loginreward/LoginRewardModel.h"
#include "model/lottery/LotteryModel.h"
#include "model/mail/MailModel.h"
#include "model/mall/MallModel.h"
#include "model/match/MatchModel.h"
#include "model/matchserver/MatchServerModel.h"
#include "model/movie/MovieModel.h"
#include "model/navigation/NavigationModel.h"
#include "model/notice/NoticeModel.h"
#include "model/otherformation/OtherFormationModel.h"
#include "model/platform/PlatformModel.h"
#include "model/prize/PrizeModel.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/pvp/PvpModel.h"
#include "model/setting/SettingModel.h"
#include "model/settlement/SettlementModel.h"
#include "model/share/ShareModel.h"
#include "model/skill/SkillModel.h"
#include "model/soulhunter/SoulHunterModel.h"
#include "model/soulroad/SoulRoadModel.h"
#include "model/sound/SoundModel.h"
#include "model/stars/StarsModel.h"
#include "model/title/TitleModel.h"
#include "model/tower/TowerModel.h"
#include "model/tutorials/TutorialModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "model/weekly/WeeklyModel.h"
#include "model/wish/WishModel.h"
#include "model/wonder/WonderModel.h"

namespace {

// A list of types that holds no objects. construct() turns it into instances and indexOf() into
// positions, so the two cannot disagree about the order.
template <class... Models>
struct ModelList {
    // Elements of a braced list are evaluated from left to right, so the constructors run in list
    // order. No init() runs here.
    static std::vector<RefPtr<Model>> construct() { return {RefPtr<Model>::adopt(new Models)...}; }

    template <class M>
    static constexpr std::size_t indexOf() {
        // One bool for each listed type, true where it is M. For SkillModel the array begins
        // false, true, so the search below stops at index 1.
        constexpr bool matches[] = {std::is_same_v<M, Models>...};
        // A type that is not listed would give the list's length, one past the last slot, so
        // whatever get() is used with has to be in AllModels.
        return std::find(std::begin(matches), std::end(matches), true) - matches;
    }
};

// In the order in which they are constructed and reset.
using AllModels =
    ModelList<UserModel, SkillModel, BattleModel, PveModel, FormationModel, GundamEngineerFModel, GundamModel,
              WarriorModel, ItemModel, EquipModel, MatchModel, PvpModel, DropModel, BuffModel, DestinyModel, MallModel,
              ActivenessModel, OtherFormationModel, NavigationModel, TowerModel, LoginRewardModel, SettingModel,
              MailModel, LotteryModel, SettlementModel, TutorialModel, WishModel, PrizeModel, PlatformModel,
              NoticeModel, AnnounceModel, GuildModel, SoulHunterModel, SoundModel, ConfigModel, GuildBossModel,
              AvatarModel, ActivityModel, ErrorTipModel, FriendsModel, ChatModel, FilterModel, ShareModel, MovieModel,
              AlchemyModel, WeeklyModel, KingTombModel, MatchServerModel, TitleModel, WonderModel, SoulRoadModel,
              PveHeroModel, StarsModel>;

}  // namespace

DataManager* DataManager::sharedDataManager() { return engine::singleton<DataManager>(); }

// Clears the slot that holds the manager. The references in m_slots go with the manager, so a
// pointer that a getter gave earlier must not be used after this.
void DataManager::purgeSharedDataManager() { engine::singletonSlot<DataManager>().reset(); }

bool DataManager::init() {
    // The temporary vector lives until the loop ends, and each slot has taken its own reference by
    // then.
    for (Model* model : AllModels::construct()) m_slots.push_back({model});
    return true;
}

// Goes through the slots because a getter would initialise the very models that are to be skipped.
// get() adds no slots, so a model's reset() may call getters while this loop runs.
void DataManager::resetData() {
    for (const Slot& slot : m_slots) {
        if (slot.model->getInited()) slot.model->reset();
    }
}

// Const for its callers although it may run a model's init(), which is why m_slots is mutable. The
// index is fixed at compile time by the type, so there is no search at run time.
template <class M>
M* DataManager::get() const {
    // This reference is used again after init(), which may itself call other getters. It stays
    // valid because they do not resize m_slots.
    Slot& slot = m_slots[AllModels::indexOf<M>()];
    // A model's records may ask for it while it is still loading them.
    if (!slot.model->getInited() && !std::exchange(slot.initialising, true)) {
        // Say that ItemModel's init() builds a record that calls getItemModel(). getInited() is
        // still false but initialising is already true, so the inner call skips this block and
        // returns the same, partly loaded model. Without the flag it would start init() again,
        // without end.
        slot.model->init();
        // Cleared whatever init() returned. A model that is still not initialised gets another try
        // at the next getter call.
        slot.initialising = false;
    }
    // The cast is unchecked; it holds because the slot's index and M come from the same list. The
    // caller gets a plain pointer and no reference of its own.
    return static_cast<M*>(slot.model.get());
}

// The getters differ only in the type they pass on. The cast in get() needs each model's full
// definition, hence the include of every model's header. Their order here is free: this one comes
// first but uses slot 16.
ActivenessModel* DataManager::getActivenessModel() const { return get<ActivenessModel>(); }
ActivityModel* DataManager::getActivityModel() const { return get<ActivityModel>(); }
AlchemyModel* DataManager::getAlchemyModel() const { return get<AlchemyModel>(); }
AnnounceModel* DataManager::getAnnounceModel() const { return get<AnnounceModel>(); }
AvatarModel* DataManager::getAvatarModel() const { return get<AvatarModel>(); }
BattleModel* DataManager::getBattleModel() const { return get<BattleModel>(); }
BuffModel* DataManager::getBuffModel() const { return get<BuffModel>(); }
ChatModel* DataManager::getChatModel() const { return get<ChatModel>(); }
ConfigModel* DataManager::getConfigModel() const { return get<ConfigModel>(); }
DestinyModel* DataManager::getDestinyModel() const { return get<DestinyModel>(); }
DropModel* DataManager::getDropModel() const { return get<DropModel>(); }
EquipModel* DataManager::getEquipModel() const { return get<EquipModel>(); }
ErrorTipModel* DataManager::getErrorTipModel() const { return get<ErrorTipModel>(); }
FilterModel* DataManager::getFilterModel() const { return get<FilterModel>(); }
FormationModel* DataManager::getFormationModel() const { return get<FormationModel>(); }
FriendsModel* DataManager::getFriendsModel() const { return get<FriendsModel>(); }
GuildBossModel* DataManager::getGuildBossModel() const { return get<GuildBossModel>(); }
GuildModel* DataManager::getGuildModel() const { return get<GuildModel>(); }
// The getter shortens the type's name. This is slot 5, and the GundamModel of the next getter is
// slot 6.
GundamEngineerFModel* DataManager::getGundamEFModel() const { return get<GundamEngineerFModel>(); }
GundamModel* DataManager::getGundamModel() const { return get<GundamModel>(); }
ItemModel* DataManager::getItemModel() const { return get<ItemModel>(); }
KingTombModel* DataManager::getKingTombModel() const { return get<KingTombModel>(); }
LoginRewardModel* DataManager::getLoginRewardModel() const { return get<LoginRewardModel>(); }
LotteryModel* DataManager::getLotteryModel() const { return get<LotteryModel>(); }
MailModel* DataManager::getMailModel() const { return get<MailModel>(); }
MallModel* DataManager::getMallModel() const { return get<MallModel>(); }
MatchModel* DataManager::getMatchModel() const { return get<MatchModel>(); }
MatchServerModel* DataManager::getMatchServerModel() const { return get<MatchServerModel>(); }
MovieModel* DataManager::getMovieModel() const { return get<MovieModel>(); }
NavigationModel* DataManager::getNavigationModel() const { return get<NavigationModel>(); }
NoticeModel* DataManager::getNoticeModel() const { return get<NoticeModel>(); }
OtherFormationModel* DataManager::getOtherFormationModel() const { return get<OtherFormationModel>(); }
PlatformModel* DataManager::getPlatformModel() const { return get<PlatformModel>(); }
PrizeModel* DataManager::getPrizeModel() const { return get<PrizeModel>(); }
PveHeroModel* DataManager::getPveHeroModel() const { return get<PveHeroModel>(); }
PveModel* DataManager::getPveModel() const { return get<PveModel>(); }
PvpModel* DataManager::getPvpModel() const { return get<PvpModel>(); }
SettingModel* DataManager::getSettingModel() const { return get<SettingModel>(); }
SettlementModel* DataManager::getSettlementModel() const { return get<SettlementModel>(); }
ShareModel* DataManager::getShareModel() const { return get<ShareModel>(); }
SkillModel* DataManager::getSkillModel() const { return get<SkillModel>(); }
SoulHunterModel* DataManager::getSoulHunterModel() const { return get<SoulHunterModel>(); }
SoulRoadModel* DataManager::getSoulRoadModel() const { return get<SoulRoadModel>(); }
SoundModel* DataManager::getSoundModel() const { return get<SoundModel>(); }
// The last entry of AllModels, slot 52, and so the last to be constructed and reset.
StarsModel* DataManager::getStarsModel() const { return get<StarsModel>(); }
TitleModel* DataManager::getTitleModel() const { return get<TitleModel>(); }
TowerModel* DataManager::getTowerModel() const { return get<TowerModel>(); }
TutorialModel* DataManager::getTutorialModel() const { return get<TutorialModel>(); }
// Slot 0: constructed before all other models and, once initialised, reset before them.
UserModel* DataManager::getUserModel() const { return get<UserModel>(); }
WarriorModel* DataManager::getWarriorModel() const { return get<WarriorModel>(); }
WeeklyModel* DataManager::getWeeklyModel() const { return get<WeeklyModel>(); }
WishModel* DataManager::getWishModel() const { return get<WishModel>(); }
WonderModel* DataManager::getWonderModel() const { return get<WonderModel>(); }
