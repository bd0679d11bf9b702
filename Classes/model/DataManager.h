/*
 * Gives the program one place to ask for any model. The model types are only declared here, so
 * including this header does not bring in theirs; code that calls a model's methods includes that
 * model's own header. A call goes from models() to the shared manager and on to a getter, which
 * finds the model's slot and initialises the model if needed.
 */
#pragma once

#include <vector>

#include "engine/base/RefPtr.h"

// An incomplete type is enough for the pointers and the RefPtr member below. That the other
// classes derive from it is not visible here.
class Model;
class ActivenessModel;
class ActivityModel;
class AlchemyModel;
class AnnounceModel;
class AvatarModel;
class BattleModel;
class BuffModel;
class ChatModel;
class ConfigModel;
class DestinyModel;
class DropModel;
class EquipModel;
class ErrorTipModel;
class FilterModel;
class FormationModel;
class FriendsModel;
class GuildBossModel;
class GuildModel;
class GundamEngineerFModel;
class GundamModel;
class ItemModel;
class KingTombModel;
class LoginRewardModel;
class LotteryModel;
class MailModel;
class MallModel;
class MatchModel;
class MatchServerModel;
class MovieModel;
class NavigationModel;
class NoticeModel;
class OtherFormationModel;
class PlatformModel;
class PrizeModel;
class PveHeroModel;
class PveModel;
class PvpModel;
class SettingModel;
class SettlementModel;
class ShareModel;
class SkillModel;
class SoulHunterModel;
class SoulRoadModel;
class SoundModel;
class StarsModel;
class TitleModel;
class TowerModel;
class TutorialModel;
class UserModel;
class WarriorModel;
class WeeklyModel;
class WishModel;
class WonderModel;

// Owns every model. A getter never gives null, and initialises its model on first use. A logout destroys them all, so
// nobody keeps a model: ask again.
class DataManager : public engine::Object {
public:
    static DataManager* sharedDataManager();
    // Fetch the manager anew after this, too; an old pointer to it is as stale as one to a model.
    static void purgeSharedDataManager();

    // Has to run before the first getter, which indexes m_slots without a check.
    bool init();
    // Resets the models that are initialised, for the login of a new day.
    void resetData();

    // The first call of a getter can load the model's tables and run the observers of kInitModel,
    // so it may cost far more than later calls. A call made while that model is still loading
    // returns it unfinished.
    ActivenessModel* getActivenessModel() const;
    ActivityModel* getActivityModel() const;
    AlchemyModel* getAlchemyModel() const;
    AnnounceModel* getAnnounceModel() const;
    AvatarModel* getAvatarModel() const;
    BattleModel* getBattleModel() const;
    BuffModel* getBuffModel() const;
    ChatModel* getChatModel() const;
    ConfigModel* getConfigModel() const;
    DestinyModel* getDestinyModel() const;
    DropModel* getDropModel() const;
    EquipModel* getEquipModel() const;
    ErrorTipModel* getErrorTipModel() const;
    FilterModel* getFilterModel() const;
    FormationModel* getFormationModel() const;
    FriendsModel* getFriendsModel() const;
    GuildBossModel* getGuildBossModel() const;
    GuildModel* getGuildModel() const;
    GundamEngineerFModel* getGundamEFModel() const;
    GundamModel* getGundamModel() const;
    ItemModel* getItemModel() const;
    KingTombModel* getKingTombModel() const;
    LoginRewardModel* getLoginRewardModel() const;
    LotteryModel* getLotteryModel() const;
    MailModel* getMailModel() const;
    MallModel* getMallModel() const;
    MatchModel* getMatchModel() const;
    MatchServerModel* getMatchServerModel() const;
    MovieModel* getMovieModel() const;
    NavigationModel* getNavigationModel() const;
    NoticeModel* getNoticeModel() const;
    OtherFormationModel* getOtherFormationModel() const;
    PlatformModel* getPlatformModel() const;
    PrizeModel* getPrizeModel() const;
    PveHeroModel* getPveHeroModel() const;
    PveModel* getPveModel() const;
    PvpModel* getPvpModel() const;
    SettingModel* getSettingModel() const;
    SettlementModel* getSettlementModel() const;
    ShareModel* getShareModel() const;
    SkillModel* getSkillModel() const;
    SoulHunterModel* getSoulHunterModel() const;
    SoulRoadModel* getSoulRoadModel() const;
    SoundModel* getSoundModel() const;
    StarsModel* getStarsModel() const;
    TitleModel* getTitleModel() const;
    TowerModel* getTowerModel() const;
    TutorialModel* getTutorialModel() const;
    UserModel* getUserModel() const;
    WarriorModel* getWarriorModel() const;
    WeeklyModel* getWeeklyModel() const;
    WishModel* getWishModel() const;
    WonderModel* getWonderModel() const;

private:
    // A model and the guard for its first use.
    struct Slot {
        // Keeps the model alive between getter calls, since the getters hand out plain pointers.
        engine::RefPtr<Model> model;
        // True only while get() runs this model's init(), so that a nested call does not start it
        // again.
        bool initialising = false;
    };

    // Defined in the .cpp file, so it can be used only there.
    template <class M>
    M* get() const;

    // Ordered as AllModels in the .cpp file. Mutable because the const getters write the guard.
    mutable std::vector<Slot> m_slots;
};

// Looks the manager up on each call, so nothing stale is kept across a purge.
inline DataManager* models() { return DataManager::sharedDataManager(); }
