/*
 * Binds and fills the parts that the campaign's two stage lists have in common, working on members
 * that stay in the view or row itself. Header and Stage hold references to those members, so
 * neither may outlive its owner. Binding has to come first, since the other methods use the
 * widgets without a null check. After that, prepare sets the titles and the box's touch, and show
 * writes the texts of the current chapter.
 */
#include "scenes/game/pve/StageRows.h"

#include "model/DataManager.h"
#include "model/pve/PveInfo.h"
#include "model/pvehero/PveHeroModel.h"
#include "scenes/game/pve/RewardItemBox.h"
#include "scenes/game/pve/StageAward.h"

namespace stageRows {

void Header::bind(LayoutBinder& layout, bool hero) const {
    layout.member("m_pNodeChild", m_pNodeChild);
    layout.member("m_ChapterName", m_ChapterName);
    layout.member("m_pLblPlan", m_pLblPlan);
    layout.member("m_pRewardItemBox", m_pRewardItemBox);
    layout.member("m_pTitle1", m_pTitle1);
    layout.member("m_pTitle2", m_pTitle2);
    // Copying the Header copies its references, not the members behind them, so a tap reads the
    // delegate and chapter that the view holds at that moment.
    layout.menu("onTouchArrow", {view, [header = *this, hero] {
                                     if (header.delegate && header.chapter)
                                         header.delegate->showChapterView(header.chapter->cid, hero);
                                 }});
    layout.menu("changePveTypeCallBack", {view, [header = *this, hero] {
                                              if (!header.delegate) return;
                                              if (hero) return header.delegate->showChapterView(false);
                                              // Going back from the hero chapters is
                                              // unconditional, but entering them needs them to be
                                              // open; until then the tap does nothing.
                                              if (models()->getPveHeroModel()->isOpenHeroPve())
                                                  header.delegate->showChapterView(true);
                                          }});
}

void Header::prepare(bool hero) const {
    m_pTitle1->setVisible(!hero && models()->getPveHeroModel()->isOpenHeroPve());
    m_pTitle2->setVisible(hero);
    m_pRewardItemBox->getTouchEvent()->setCallback({view, [header = *this] {
                                                        if (header.delegate && header.chapter)
                                                            header.delegate->showTouchItem(header.chapter->cid);
                                                    }});
}

void Header::show() const {
    if (!chapter) return;
    m_pLblPlan->setString(fmt::format("{}/{}", chapter->pres, chapter->getMaxPrestige()));
    pve::PrestigeReward* box = chapter->getAwardToShow();
    // A chapter with no box to show passes level 0.
    m_pRewardItemBox->setInfo(chapter, box ? box->vipLv : 0);
    m_ChapterName->setString(chapter->name);
}

void Stage::bind(LayoutBinder& layout) const {
    layout.member("m_mapName", m_mapName);
    layout.member("m_suggestLev", m_suggestLev);
    layout.member("m_haveTimes", m_haveTimes);
    layout.member("m_NeedMoneyNum", m_NeedMoneyNum);
    layout.member("m_MapBackDesc", m_MapBackDesc);
    layout.member("m_pItemNone1", m_pItemNone1);
    layout.member("m_extNode", m_extNode);
    layout.member("m_pNewMapEffectNode", m_pNewMapEffectNode);
    layout.member("m_NeedMoney", m_NeedMoney);
    layout.member("m_bNewMap", m_bNewMap);
}

void Stage::open(engine::Node* content, bool expanded, float closedShift) const {
    m_extNode->setVisible(expanded);
    // The offset applies to the closed state only; an open row has its content at 0.
    content->setPositionY(expanded ? 0 : closedShift);
}

bool Stage::showAward(unsigned type, unsigned id, engine::Node* frame, engine::Node* container) const {
    const bool shown = showStageAward(AwardPlace::kStageRow, type, id, frame, container);
    // Placeholder and award exclude each other, and this is set on every call because a row may
    // have shown another stage before.
    m_pItemNone1->setVisible(!shown);
    if (!shown) frame->setVisible(false);
    return shown;
}

}  // namespace stageRows
