/*
 * Shows a ranking list together with the player's own figures. Entering the layer subscribes to
 * the model's finish event and then asks for the ranking; the event leads to updateView, which
 * fills the player's line and sets the row count. Each row is then drawn by fillCell, which reads
 * the model's list again by index, so the count and the rows must come from the same list. Nothing
 * is drawn until that event arrives.
 */
#include "scenes/game/soulRoad/SoulRoadRankView.h"

#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/soulroad/SoulRoadEvents.h"
#include "model/soulroad/SoulRoadModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"

using soulRoad::SoulRoadRankInfo;

namespace {

constexpr engine::Size kRowSize{640, 113};

}  // namespace

void SoulRoadRankViewCell::bind(LayoutBinder& layout) {
    layout.member("m_rankTTF", m_rankTTF);
    layout.member("m_pNameTTF", m_pNameTTF);
    layout.member("m_pLVTTF", m_pLVTTF);
    layout.member("m_pAvatorContainer", m_pAvatorContainer);
    layout.member("m_pWin", m_pWin);
    layout.member("m_pSlv", m_pSlv);
}

// Every label is written anew, because list cells may be reused for other entries. A null entry
// returns early and leaves the row's former contents in place.
void SoulRoadRankViewCell::updateCellView(SoulRoadRankInfo* entry, unsigned short rank) {
    if (!entry) return;
    m_rankTTF->setString(fmt::format("{}", rank));
    m_pNameTTF->setString(entry->name);
    m_pWin->setString(fmt::format("{}", entry->num));
    m_pLVTTF->setString(fmt::format("{}", entry->lv));
    m_pSlv->setString(fmt::format("{}", entry->srlv));
    // The picture of ldid is preferred, and 0 there means none is set: ldid 0 with lid 12 shows
    // 12, while ldid 30 with lid 12 shows 30.
    fillHolder(m_pAvatorContainer, resources()->getWarriorIcon40PForMatch(entry->ldid != 0 ? entry->ldid : entry->lid));
}

bool SoulRoadRankView::init() {
    m_model = models()->getSoulRoadModel();
    if (!DLayer::init() || !addLayout("ui/ccb/soulHunter/soulHunterRank")) return false;
    // Built after addLayout, which binds the m_pContainer that the list is placed in.
    m_table = ListView<SoulRoadRankViewCell>::addTo(m_pContainer, kRowSize, "ui/ccb/soulHunter/soulHunterRankCell",
                                                    {this, &SoulRoadRankView::fillCell});
    return true;
}

void SoulRoadRankView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pLv", m_pLv);
    layout.member("m_pName", m_pName);
    layout.member("m_pWinNum", m_pWinNum);
    layout.member("m_pSlv", m_pSlv);
    layout.member("m_pRank", m_pRank);
    layout.member("m_pNode1", m_pNode1);
    layout.member("m_pNode", m_pNode);
    layout.member("m_pAvatorContainer", m_pAvatorContainer);
    layout.menu("closeCallBack", &SoulRoadRankView::closeCallBack);
}

void SoulRoadRankView::onEnter() {
    DLayer::onEnter();
    // Subscribed before the request, so that an answer given at once from data already held is not
    // missed.
    observe(m_model, kSoulRoadRankDataFinish, &SoulRoadRankView::updateView);
    m_model->rank();
}

void SoulRoadRankView::updateView() {
    user::UserInfo* me = player();
    m_pName->setString(me->getUserName());
    m_pLv->setString(fmt::format("{}", me->getUserLv()));
    // This is the level on the road, while m_pLv above shows the user's level; the rows make the
    // same split with srlv and lv.
    m_pSlv->setString(fmt::format("{}", m_model->getLv()));
    m_pWinNum->setString(fmt::format("{}", m_model->getTws()));
    const unsigned rank = m_model->getMyRank();
    // Rank 0 stands for having no place, so one of the two nodes is shown and the number is
    // written only for a real rank.
    m_pNode1->setVisible(rank == 0);
    m_pNode->setVisible(rank != 0);
    if (rank != 0) m_pRank->setString(fmt::format("{}", rank));
    // A line-up without a leader shows no head.
    warrior::WarriorCurInfo* leader =
        models()->getWarriorModel()->getWarriorCurInfoByWID(models()->getFormationModel()->getFormationLeader());
    fillHolder(m_pAvatorContainer, leader ? resources()->getWarriorIcon40PForMatch(leader->getAvatarId()) : nullptr);
    // Comes from the same list that fillCell indexes, which keeps each index passed to it within
    // the list.
    m_table->setCount(ArrayOf<SoulRoadRankInfo>(m_model->getRankInfoVec()).size());
}

void SoulRoadRankView::closeCallBack() {
    // Keeps the layer alive until the method ends, as its parent may hold the last other
    // reference.
    RefPtr<SoulRoadRankView> hold(this);
    removeFromParent();
}

void SoulRoadRankView::fillCell(SoulRoadRankViewCell* cell, unsigned index) {
    // The list is already in rank order as far as this view is concerned: index 0 is shown as rank
    // 1, and no sorting is done here.
    cell->updateCellView(ArrayOf<SoulRoadRankInfo>(m_model->getRankInfoVec()).at(index),
                         static_cast<unsigned short>(index + 1));
}
