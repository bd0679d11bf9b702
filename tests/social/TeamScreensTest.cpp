#include "components/gui/DProgressBar.h"
#include "engine/widget/MenuItem.h"
#include "model/config/ConfigModel.h"
#include "model/friends/FriendsModel.h"
#include "model/item/ItemModel.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/team/Team.h"
#include "scenes/game/team/TeamChapter.h"
#include "scenes/game/team/TeamFormation.h"
#include "scenes/game/team/TeamFriends.h"
#include "scenes/game/team/TeamMake.h"
#include "scenes/game/team/TeamPopups.h"
#include "tests/social/Social.h"

using test::feedReply;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Remembers where the views of the team dungeon ask to go.
struct Moves : TeamViewDelegate, engine::Object {
    void TeamNavigateTo(TeamNav nav) override { navs.push_back(nav); }
    std::vector<TeamNav> navs;
};

// The first node of that class inside, of that name when one is given.
template <class Node>
Node* findIn(engine::Node* node, const std::string& name = {}) {
    if (auto* found = dynamic_cast<Node*>(node); found && (name.empty() || node->getName() == name)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (Node* found = findIn<Node>(child, name)) return found;
    }
    return nullptr;
}

// Three chapters, of which the last has no hero version, and a line-up of three heroes.
class TeamScreens : public test::Social {
protected:
    TeamScreens() {
        becomePlayer(812, 30, 1);
        test::provideTable("data/team_chapter",
                           "id\tname\tturns\tpos\tunlock\trush\ttype\tdrop\tdetails\tscene\n"
                           "1\tOne\t3\t3\t0\t9\t1\t2001\t1\t1\n2\tTwo\t3\t2\t1\t9\t1\t2001\t2\t1\n"
                           "3\tThree\t3\t2\t2\t9\t1\t2001\t1\t1\n");
        test::provideTable("data/team_chapter_hero",
                           "id\tname\tturns\tfpos\tlv\tunlock\trush\ttype\tdrop\tdetails\tscene\n"
                           "1\tHeroes\t3\t2,4\t20\t0\t9\t1\t2001\t11\t1\n2\tBare\t3\t\t20\t0\t9\t1\t2001\t11\t1\n");
        test::provideTable("data/team_drop",
                           "group\ttype\tid\tcount\n"
                           "1\t1\t2001\t1\n1\t6\t0\t500\n1\t1\t5001\t2\n1\t3\t10001\t1\n1\t1\t5002\t3\n");
        test::provideTable("data/team_drop_hero", "group\ttype\tid\tcount\n");
        test::provideTable("data/team_battle_hero",
                           "id\tchapter\tturn\teffect\tscene\tleader\n"
                           "1\t1\t1\t0\t1\t101\n2\t1\t2\t0\t1\t102\n3\t1\t3\t0\t1\t103\n");
        test::receive(
            "'formations':[{'id':101,'pid':1,'wid':101,'pstatus':2},{'id':102,'pid':2,'wid':102,"
            "'pstatus':1},{'id':103,'pid':3,'wid':103,'pstatus':1}]");
        feedReply("Friend_getFriends", R"({'friends':[
            {'fid':7,'name':'Ann','fw':{'wid':201,'f':900},'bw':{'wid':202,'f':300}},
            {'fid':8,'name':'Bo','fw':{'wid':203,'f':100},'bw':{'wid':204,'f':800}},
            {'fid':9,'name':'Cy','fw':{'wid':999,'f':500},'bw':{'wid':998,'f':500}}]})");
        model()->setIsInTeam(true);
    }

    FriendsModel* model() const { return models()->getFriendsModel(); }
    static void dungeon(const std::string& state) { feedReply("Friend_dungeon", "{'friendDungeon':{" + state + "}}"); }
    static unsigned drums() { return models()->getItemModel()->getItemNum(9095); }

    RefPtr<Moves> moves = engine::construct<Moves>();
};

}  // namespace

// The run's line-up stays open from battle to battle: what was placed before one battle is paid for by it alone.
TEST_F(TeamScreens, ABuffPlacedBeforeOneBattleIsPaidForByThatBattleAlone) {
    test::receive("'items':[{'itemId':9095,'num':2}]");
    const std::string warriors =
        "'warriors':[{'pos':1,'wid':101,'hp':50,'maxHp':100},"
        "{'pos':2,'wid':201,'hp':80,'maxHp':100},{'pos':3,'wid':103,'hp':0,'maxHp':100}]";
    dungeon("'cd':1,'cr':1,'fid':7," + warriors);
    TeamFormation* popup = stage.add(TeamFormation::create());
    ASSERT_TRUE(popup);
    RefPtr<engine::MenuItem> drum = engine::MenuItem::create();
    drum->setTag(2);
    popup->callBackItem(drum);
    ASSERT_EQ(popup->getSelected(), 9095u);
    EXPECT_FALSE(popup->slotAt(2)->getAnimating()) << "a fallen hero takes no drum";
    popup->TeamFormationItemSelected(popup->slotAt(0));
    EXPECT_EQ(popup->getUsed(9095), 1u);
    EXPECT_TRUE(popup->slotAt(0)->getDungeonWarrior()->getEnhance());

    server.replyBattle("Friend_go", std::string(300, '\0'),
                       "{'friendDungeon':{'cd':1,'cr':2,'fid':7," + warriors + "}}");
    popup->callBackBattle();
    test::passTime(0.2);
    popup->callBackBattle();
    test::passTime(0.2);
    const auto sent = server.takeRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[0].args, HasSubstr("'buffs':[{'e':1,'pos':1}]"));
    EXPECT_THAT(sent[1].args, HasSubstr("'buffs':[]"));
    EXPECT_EQ(popup->getUsed(9095), 0u);
    EXPECT_EQ(drums(), 1u) << "the drum is paid for once";
}

// A battle that the server refuses takes nothing: the drum stays placed and counted off, and the next battle pays it.
TEST_F(TeamScreens, ARefusedBattleLeavesTheBuffPlacedAndPaidForOnce) {
    test::receive("'items':[{'itemId':9095,'num':2}]");
    const std::string warriors =
        "'warriors':[{'pos':1,'wid':101,'hp':50,'maxHp':100},{'pos':3,'wid':201,'hp':80,'maxHp':100}]";
    dungeon("'cd':1,'cr':1,'fid':7," + warriors);
    TeamFormation* popup = stage.add(TeamFormation::create());
    ASSERT_TRUE(popup);
    RefPtr<engine::MenuItem> drum = engine::MenuItem::create();
    drum->setTag(2);
    popup->callBackItem(drum);
    popup->TeamFormationItemSelected(popup->slotAt(0));
    ASSERT_EQ(popup->getUsed(9095), 1u);

    server.replyRaw("Friend_go", std::string(2, '\0') + R"({"code":"1001","data":{}})");  // no battle record
    popup->callBackBattle();
    test::passTime(0.2);
    EXPECT_EQ(popup->getUsed(9095), 1u) << "the bag still shows one drum fewer";
    EXPECT_TRUE(popup->slotAt(0)->getDungeonWarrior()->getEnhance());
    EXPECT_EQ(drums(), 2u);

    server.replyBattle("Friend_go", std::string(300, '\0'),
                       "{'friendDungeon':{'cd':1,'cr':2,'fid':7," + warriors + "}}");
    popup->callBackBattle();
    test::passTime(0.2);
    const auto sent = server.takeRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[1].args, HasSubstr("'buffs':[{'e':1,'pos':1}]"));
    EXPECT_EQ(popup->getUsed(9095), 0u);
    EXPECT_EQ(drums(), 1u) << "paid for once";
}

// Shown health: the revival share, the recovery share that never passes the maximum, and no share of nothing.
TEST_F(TeamScreens, HealthShowsTheSharesOfThePlacedItems) {
    models()->getConfigModel()->setConfigByKey("TEAM_REVIVAL_PERCENT", "30");
    models()->getConfigModel()->setConfigByKey("TEAM_RECOVER_PERCENT", "40");
    struct Case {
        unsigned hp, max;
        bool revival, recover;
        unsigned shown;
    };
    for (const Case& each :
         {Case{0, 100, true, false, 30}, Case{0, 100, true, true, 70}, Case{0, 3, true, true, 0},
          Case{80, 100, false, true, 100}, Case{0, 100, false, true, 0}, Case{0, 0, true, true, 0}}) {
        RefPtr<friends::DungeonWarrior> warrior = friends::DungeonWarrior::create();
        warrior->parse(test::json(fmt::format("{{'pos':2,'hp':{},'maxHp':{}}}", each.hp, each.max)));
        warrior->setRevival(each.revival);
        warrior->setRecover(each.recover);
        EXPECT_EQ(TeamFormationItem::shownHealth(*warrior), each.shown) << each.hp << "/" << each.max;
        EXPECT_EQ(TeamFormationItem::healthShare(*warrior),
                  each.max ? static_cast<float>(each.shown) / static_cast<float>(each.max) : 0.f);
        TeamFormationItem* slot = readLayout<TeamFormationItem>(TeamFormationItem::kLayout);
        ASSERT_TRUE(slot);
        slot->updateViewWithHealth(warrior, false);
        EXPECT_EQ(findIn<DProgressBar>(slot)->getPercent(), TeamFormationItem::healthShare(*warrior));
    }
}

// A slot without a friend's position, such as one of a hero chapter that names none, opens no friend picker.
TEST_F(TeamScreens, OnlyASlotWithAFriendsPositionOpensThePicker) {
    dungeon("'cList':[1]");
    model()->setSelectedChapter(model()->getChapterByID(1));
    model()->setisHero(true);
    TeamMake* make = stage.add(TeamMake::create());
    ASSERT_TRUE(make);
    make->setDelegate(moves);
    EXPECT_EQ(make->slotAt(0)->getPosition(), 2);
    EXPECT_EQ(make->slotAt(1)->getPosition(), 4);
    make->TeamFormationItemSelected(make->slotAt(4));
    EXPECT_TRUE(moves->navs.empty());
    make->TeamFormationItemSelected(make->slotAt(1));
    EXPECT_THAT(moves->navs, ElementsAre(kTeamNavFriends));
}

// A chapter without a hero version, and a lent hero that the tables do not know, are shown without them.
TEST_F(TeamScreens, MissingRowsAreSkipped) {
    dungeon("'cList':[1,2]");
    friends::ChapterInfo* third = model()->getChapterByID(3);
    auto* cell = engine::make<TeamChapterCell>();
    ASSERT_TRUE(cell->addLayout(TeamChapterCell::kLayout));
    cell->setData(third);
    EXPECT_TRUE(findIn<engine::Sprite>(cell));

    model()->setSelectedChapter(third);
    EXPECT_FALSE(model()->getSelectedHeroChapter());
    TeamMake* make = stage.add(TeamMake::create());
    ASSERT_TRUE(make);
    make->changeHeroTypeCallBack();
    EXPECT_FALSE(model()->getisHero()) << "a chapter without a hero version stays normal";

    TeamTreasure* treasure = TeamTreasure::create();
    ASSERT_TRUE(treasure);
    EXPECT_EQ(treasure->getRows()->count(), 3u) << "the normal section alone";

    auto* row = engine::make<TeamFriendsCell>();
    ASSERT_TRUE(row);
    row->setData(model()->getFriendInfoById(9), 1);
    EXPECT_FALSE(findIn<WarriorTypeMark>(row)->isVisible());
}

// Drops in rows of three, each section under its header; kinds that the list does not show are left out.
TEST_F(TeamScreens, TheTreasureListsEachSectionInRowsOfThree) {
    model()->setSelectedChapter(model()->getChapterByID(1));
    TeamTreasure* treasure = TeamTreasure::create();
    ASSERT_TRUE(treasure);
    std::vector<std::string> rows;
    for (engine::Object* row : ArrayOf<engine::Object>(treasure->getRows())) {
        if (auto* header = dynamic_cast<engine::Integer*>(row)) {
            rows.push_back(fmt::format("header {}", header->getValue()));
        } else {
            rows.push_back(fmt::format("{} drops", static_cast<engine::Array*>(row)->count()));
        }
    }
    EXPECT_THAT(rows, ElementsAre("header 0", "3 drops", "1 drops", "header 1"));
}

// The pickable friends come first, the strongest lent hero first; one who helped today comes last and cannot be
// picked. An odd slot compares the front heroes, an even one the back heroes.
TEST_F(TeamScreens, FriendsArePickableFirstAndTheStrongestFirst) {
    dungeon("'cList':[1],'ta':[9]");
    const auto order = [this](unsigned chapter) {
        model()->setSelectedChapter(model()->getChapterByID(chapter));
        model()->setisHero(false);
        TeamFriends* picker = stage.add(TeamFriends::create());
        picker->updateView();
        auto ids = test::each<friends::FriendInfo>(picker->getShown(), &friends::FriendBasic::getFriendID);
        picker->removeFromParent();
        return ids;
    };
    EXPECT_THAT(order(1), ElementsAre(7, 8, 9)) << "slot 1 lends the front heroes";
    EXPECT_THAT(order(2), ElementsAre(8, 7, 9)) << "slot 0 lends the back heroes";
    EXPECT_TRUE(model()->getFriendInfoById(9)->getRanout());
}

// A hero run's battle request does not say which battle it is: the title is that of the battle that the run stood at.
TEST_F(TeamScreens, AHeroBattleIsTitledByTheBattleOfItsRun) {
    dungeon("'cd':1,'cr':1,'ih':true");
    feedReply("Friend_hGo", "{'friendDungeon':{'cd':1,'cr':2,'ih':true}}", "{'id':1,'fids':[]}", false);
    EXPECT_EQ(model()->getBattleName(), "Bruna Ironpot");
}

// In hero mode a friend already placed, or one lending a hero already chosen, is marked and cannot be picked again.
TEST_F(TeamScreens, AFriendPlacedInOneHeroSlotIsNotPickedForAnother) {
    dungeon("'cList':[1]");
    model()->setSelectedChapter(model()->getChapterByID(1));
    model()->setisHero(true);
    model()->setSeletePos(2);
    model()->selectFriend(model()->getFriendInfoById(7));
    model()->setSeletePos(4);
    const auto picked = [](friends::FriendInfo* friendInfo, int slot) {
        auto* row = engine::make<TeamFriendsCell>();
        row->setData(friendInfo, slot);
        return findIn<engine::MenuItem>(row, "m_pBtnSelect")->isEnabled();
    };
    EXPECT_FALSE(picked(model()->getFriendInfoById(7), 1)) << "already placed";
    EXPECT_TRUE(picked(model()->getFriendInfoById(8), 1));
}

// A logout lets the models go before the screen, which then leaves them alone.
TEST_F(TeamScreens, TheScreenGoesAfterTheModelsOfALogout) {
    RefPtr<Team> team = Team::create();
    ASSERT_TRUE(team);
    EXPECT_TRUE(model()->getIsInTeam());
    DataManager::purgeSharedDataManager();
    team.reset();
    EXPECT_FALSE(model()->getIsInTeam()) << "a new registry's model";
}
