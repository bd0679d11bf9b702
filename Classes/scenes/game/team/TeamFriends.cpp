/*
 * Lists the friends whose hero can be borrowed for one slot of the team. When the layer is made,
 * collectLineUp notes the own heroes and the partners that would complete a fate; each friends
 * notification then runs updateView, which flags the friends against those notes, groups them and
 * sizes the table. The flags live on the FriendInfo objects themselves, and the rows read them
 * from there, so updateView has to run before rows are filled. Picking a friend stores it in the
 * model and leads to the line-up view.
 */
#include "scenes/game/team/TeamFriends.h"

#include <algorithm>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "model/warrior/WarriorModel.h"
#include "model/warrior/WarriorTables.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"

using namespace friends;

namespace {

bool contains(const std::vector<unsigned>& ids, unsigned id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// Rows

bool TeamFriendsCell::init() {
    if (!addLayout(kLayout)) return false;
    m_pBtnSelect->setCallback({this, &TeamFriendsCell::callBackSelect});
    return true;
}

void TeamFriendsCell::callBackSelect() {
    if (m_delegate) m_delegate->TeamFriendsCellSelected(this);
}

void TeamFriendsCell::bind(LayoutBinder& layout) {
    layout.member("m_pSpriteGrade", m_pSpriteGrade);
    layout.member("m_pTTFName", m_pTTFName);
    layout.member("m_pNodeAvatorContainer", m_pNodeAvatorContainer);
    layout.member("m_pBtnSelect", m_pBtnSelect);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
    layout.member("m_pNodeRanout", m_pNodeRanout);
    layout.member("m_pNodeNew", m_pNodeNew);
    layout.member("m_pNodeAvailable", m_pNodeAvailable);
    layout.member("m_pNodeDup", m_pNodeDup);
    layout.member("m_pNodeNotDup", m_pNodeNotDup);
    layout.member("m_pNodeFate", m_pNodeFate);
    layout.member("m_pBMFFight", m_pBMFFight);
    layout.member("m_pIsAddNode", m_pIsAddNode);
    layout.menu("callBackView", {this, [this] {
                                     if (m_delegate) m_delegate->TeamFriendsCellView(this);
                                 }});
}

// The slot must be a valid index, as the hero found there is used without a check. The picker
// keeps to this by giving the table no rows when getSlot() is negative. Without a friend the cell
// stays as it was.
void TeamFriendsCell::setData(FriendInfo* friendInfo, int slot) {
    if (!friendInfo) return;
    m_data = friendInfo;
    FriendsModel* model = models()->getFriendsModel();
    FriendWarrior* lent = friendInfo->getWarriorAtIndex(slot);
    m_pTTFName->setString(friendInfo->getName());
    // A cell can be given data more than once; without this the heads would pile up.
    m_pNodeAvatorContainer->removeAllChildren();
    if (engine::Sprite* head = resources()->getWarriorIcon50PForList(lent->getAvatarID()))
        m_pNodeAvatorContainer->addChild(head);
    m_pBMFFight->setString(fmt::format("{}", lent->getFight()));
    // A hero that the tables do not know shows no type and a plain frame.
    warrior::WarriorBaseInfo* base = models()->getWarriorModel()->getWarriorBaseByWID(lent->getWID());
    m_pWarriorTypeMark->setVisible(base != nullptr);
    if (base) {
        m_pWarriorTypeMark->setWarriorInfo(base);
        m_pSpriteGrade->setColor(
            models()->getWarriorModel()->getWarriorColorByColorGrade(static_cast<int>(base->getColorGrade())));
    }
    // In hero mode a friend is out either because that friend already lends a hero, or because the
    // same hero has already been chosen from elsewhere.
    bool added = false;
    if (model->getisHero()) {
        Dungeon* dungeon = model->getDungeon();
        added = ArrayOf<DungeonWarriorPos>(dungeon->getHeroFriendList()).find([friendInfo](DungeonWarriorPos* ally) {
            return ally->getFid() == friendInfo->getFriendID();
        }) || dungeon->friendHeroIsSelete(lent->getWID());
    }
    const bool ranout = friendInfo->getRanout(), isNew = friendInfo->getNew(), dup = friendInfo->getDup();
    m_pNodeFate->setVisible(friendInfo->getFate());
    m_pNodeRanout->setVisible(ranout);
    // One of the three marks shows at most, in the order ranout, new, dup: a friend who is both
    // new and a duplicate shows as new. updateView groups by the same order, so marks and groups
    // agree.
    m_pNodeNew->setVisible(!ranout && isNew);
    m_pNodeDup->setVisible(!ranout && !isNew && dup);
    m_pIsAddNode->setVisible(added);
    // Any of the four states blocks the button, even one whose mark gave way to another.
    const bool available = !ranout && !dup && !isNew && !added;
    m_pNodeAvailable->setVisible(available);
    m_pNodeNotDup->setVisible(true);
    m_pBtnSelect->setEnabled(available);
}

// The picker

bool TeamFriends::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_model = models()->getFriendsModel();
    m_table =
        ListView<TeamFriendsCell>::addTo(m_pNodeContainer, TeamFriendsCell::kSize, "", {this, &TeamFriends::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_pDBtnCancel->getButton()->setCallback({this, &TeamFriends::callBackCancel});
    m_pBtnRule->setCallback({this, &TeamFriends::callBackRule});
    m_pEmpty->setVisible(false);
    // Needs m_model, set above. It appends to its lists without clearing them, so a second call
    // would double the entries.
    collectLineUp();
    return true;
}

void TeamFriends::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContainer", m_pNodeContainer);
    layout.member("m_pBtnRule", m_pBtnRule);
    layout.member("m_pDBtnCancel", m_pDBtnCancel);
    layout.member("m_pEmpty", m_pEmpty);
}

void TeamFriends::navigate(TeamNav nav) {
    if (m_delegate) m_delegate->TeamNavigateTo(nav);
}

// In hero mode the slot is the one touched in the line-up, otherwise the one that the chapter
// keeps for a friend. A result of -1 means that there is none.
int TeamFriends::getSlot() const {
    if (m_model->getisHero()) return FriendsModel::getFriendIndex(m_model->getSeletePos());
    ChapterInfo* chapter = m_model->getSelectedChapter();
    return chapter ? FriendsModel::getFriendIndex(chapter->getFriendPos()) : -1;
}

// The own heroes beside the normal friend's slot, and the partners that would complete one of their fates.
void TeamFriends::collectLineUp() {
    ChapterInfo* chapter = m_model->getSelectedChapter();
    const int friendSlot = chapter ? FriendsModel::getFriendIndex(chapter->getFriendPos()) : 0;
    FormationModel* formation = models()->getFormationModel();
    WarriorModel* warriors = models()->getWarriorModel();
    formation::PositionInfo* standing =
        friendSlot >= 0 ? formation->getUnlockedPositionInfoByIndex(friendSlot) : nullptr;
    // The own hero standing in the friend's slot gives way to the borrowed one, so it must not
    // count as present when fates are checked below.
    const unsigned replaced = standing ? standing->wid : 0;
    for (int i = 0; i < 8; ++i) {
        // Eight steps cover nine slots without the friend's: for friend slot 4, steps 0 to 3 give
        // slots 0 to 3 and steps 4 to 7 give slots 5 to 8.
        const int slot = i >= friendSlot ? i + 1 : i;
        formation::PositionInfo* position = formation->getUnlockedPositionInfoByIndex(static_cast<unsigned>(slot));
        if (!position) continue;
        // Added before the check below, so a hero without current info still makes a friend's copy
        // a duplicate.
        m_ownHeroes.push_back(position->wid);
        if (!warriors->getWarriorCurInfoByWID(position->wid)) continue;
        RefPtr<engine::Array> fates = engine::Array::create();
        warriors->getWarriorFatesByWID(position->wid, fates);
        for (warrior::FateInfo* fate : ArrayOf<warrior::FateInfo>(fates)) {
            // Counts the partners not in the line-up and keeps the first. Of partners 11, 12 and
            // 13, with 11 and 12 fighting, 13 is noted; with 12 absent too the count is 2 and one
            // borrowed hero could not complete the fate. A count of 0 means it is complete
            // already.
            unsigned missing = 0, count = 0;
            for (engine::Integer* partner : fate->partnerIds) {
                const auto id = static_cast<unsigned>(partner->getValue());
                if (formation->isWarriorBattle(id) && id != replaced) continue;
                if (++count == 1) missing = id;
            }
            if (count == 1) m_fateHeroes.push_back(missing);
        }
    }
}

void TeamFriends::onEnter() {
    DLayer::onEnter();
    // Registered before the request, so that its answer finds the observer in place.
    observe(m_model, kFriendsGet, &TeamFriends::updateView);
    m_model->syncFriends();
}

void TeamFriends::updateView() {
    const int slot = getSlot();
    // Emptied before the slot is checked, so that without a slot the list and the table are both
    // empty.
    m_friends->removeAllObjects();
    if (slot < 0) return m_table->setCount(0);
    RefPtr<engine::Array> all = engine::Array::create();
    m_model->getFriends(all);
    // Without friends the list says why it is empty.
    m_pEmpty->setVisible(all->count() == 0);
    ArrayOf<FriendInfo> pickable, duplicate, fresh, helped;
    // Fated friends go to the front of their group, the latest first: a plain X followed by fated
    // A and B ends as B, A, X.
    const auto place = [](const ArrayOf<FriendInfo>& group, FriendInfo* friendInfo) {
        if (friendInfo->getFate() && !group.empty()) {
            group.insert(friendInfo, 0);
        } else {
            group.add(friendInfo);
        }
    };
    for (FriendInfo* friendInfo : ArrayOf<FriendInfo>(all)) {
        const unsigned wid = friendInfo->getWarriorAtIndex(slot)->getWID();
        // Set anew for every friend on each update, since the grouping, the sort and the rows all
        // rely on these flags.
        friendInfo->setFate(contains(m_fateHeroes, wid));
        friendInfo->setDup(contains(m_ownHeroes, wid));
        friendInfo->setRanout(m_model->isAssistToday(friendInfo));
        if (friendInfo->getRanout()) {
            place(helped, friendInfo);
        } else if (friendInfo->getNew()) {
            place(fresh, friendInfo);
        } else if (friendInfo->getDup()) {
            duplicate.add(friendInfo);
        } else {
            pickable.add(friendInfo);
        }
    }
    // Fated friends first, then the stronger hero. Two equal friends compare as false both ways,
    // as a sort requires. This is why the pickable group does without place().
    pickable.sort([slot](FriendInfo* a, FriendInfo* b) {
        if (a->getFate() != b->getFate()) return a->getFate();
        return a->getWarriorAtIndex(slot)->getFight() > b->getWarriorAtIndex(slot)->getFight();
    });
    // The order of the groups is the order on screen, with those that can be picked on top.
    for (const ArrayOf<FriendInfo>* group : {&pickable, &duplicate, &fresh, &helped})
        m_friends->addObjectsFromArray(*group);
    // Comes after the list is complete, because fillCell uses the row number as an index into
    // m_friends.
    m_table->setCount(m_friends->count());
}

void TeamFriends::fillCell(TeamFriendsCell* cell, unsigned row) {
    cell->setDelegate(this);
    cell->setData(static_cast<FriendInfo*>(m_friends->objectAtIndex(row)), getSlot());
}

void TeamFriends::TeamFriendsCellSelected(TeamFriendsCell* cell) {
    if (!cell->getData()) return;
    // The choice goes to the model before the navigation, so the view that opens can already find
    // it there.
    m_model->selectFriend(cell->getData());
    navigate(kTeamNavMake);
}
