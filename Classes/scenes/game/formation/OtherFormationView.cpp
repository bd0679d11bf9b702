/*
 * Shows another player's line-up as a popup drawn from one snapshot. onEnter observes the
 * snapshot, may request it, and draws what is there; an update event runs updateFormation again,
 * which rebuilds the pages and then calls updateView. That method puts one of three layouts under
 * m_host, for the heroes, the engineers or the stars, and moves the shared strip and page view
 * into it. Pages and heads share one order: heroes, gundam, stars. onExit returns to page 0 and
 * drops the pages.
 */
#include "scenes/game/formation/OtherFormationView.h"

#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/otherformation/OtherFormationEvents.h"
#include "model/otherformation/OtherFormationModel.h"
#include "model/skill/SkillModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/AlchemyBox.h"
#include "scenes/game/common/gui/EquipBox.h"
#include "scenes/game/common/gui/GundamBox.h"
#include "scenes/game/common/gui/SkillBox.h"
#include "scenes/game/formation/EngineerSlot.h"
#include "scenes/game/formation/GundamEngineerFView.h"
#include "scenes/game/stars/OtherStarsFormation.h"
#include "scenes/game/stars/StarsView.h"

using otherFormation::FormationInfo;
using otherFormation::WarriorPropInfo;

bool OtherFormationWarriorInfoView::init(unsigned pageIndex) {
    m_pageIndex = pageIndex;
    if (!addLayout("ui/ccb/formation/otherWarriorShow")) return false;
    setContentSize(getChildren().front()->getContentSize());
    m_look.m_pWarriorButton->setEnabled(false);
    return true;
}

void OtherFormationWarriorInfoView::setWarriorInfo(WarriorPropInfo* hero) {
    m_hero = hero;
    // A hero whose base row is missing is drawn as an empty position, though m_hero still keeps
    // it.
    if (!hero || !hero->getBaseInfo()) return m_look.show({});
    // The values go by HeroShown's field order: base, wid, avatarId, level, upLevel, price, exp.
    // `fight` lands in `price`, the number the page prints.
    m_look.show({hero->getBaseInfo(), hero->wid, hero->getAvatarId(), hero->lv, hero->uplv, hero->fight, hero->exp});
}

bool OtherFormationGundamInfoView::init() {
    if (!addLayout("ui/ccb/gundam/gundamShow")) return false;
    setContentSize(getChildren().front()->getContentSize());
    m_pTouchMenu->setEnabled(false);
    m_pZoom->setVisible(false);
    return true;
}

void OtherFormationGundamInfoView::bind(LayoutBinder& layout) {
    m_look.bind(layout);
    layout.member("m_pTouchMenu", m_pTouchMenu);
    layout.member("m_pZoom", m_pZoom);
}

void OtherFormationGundamInfoView::setFormationInfo(FormationInfo* snapshot) {
    m_look.show(snapshot ? snapshot->getGundamInfoInformated() : nullptr);
}

bool OtherFormationView::init() {
    if (!DPopup::init(true)) return false;
    m_layoutRoot = loadLayout("ui/ccb/formation/otherFormation");
    if (!m_layoutRoot) return false;
    addChild(m_layoutRoot);
    // Asked of the layout after addChild, as the place where later layouts are swapped in. It has
    // to be stored now, since detach leaves m_layoutRoot without a parent.
    m_host = m_layoutRoot->getParent();
    buildPager(m_pWarriorInfoContainer, {this, &OtherFormationView::fillHead}, {this, &OtherFormationView::touchHead});
    m_pWarriorListContainer->addChild(m_strip);
    m_details.boxes.setUp(true, false);
    for (SkillBox* box : {m_details.m_pSkillBox.get(), m_details.m_pSkillBoxSP.get()}) {
        box->getTouchMenu()->setEnabled(false);
        box->setShowCanEnhance(false);
    }
    return true;
}

std::vector<std::string> OtherFormationView::layoutsAhead() const {
    return {"ui/ccb/formation/otherFormation", "ui/ccb/formation/otherWarriorShow",
            "ui/ccb/formation/formationHeadSmallView", "ui/ccb/gundam/gundamShow"};
}

void OtherFormationView::bind(LayoutBinder& layout) {
    layout.member("m_pWarriorListContainer", m_pWarriorListContainer);
    layout.member("m_pWarriorInfoContainer", m_pWarriorInfoContainer);
    m_details.bind(layout);
    layout.menu("equipAlchemyCallBack", &OtherFormationView::equipAlchemyCallBack);
    layout.menu("closeCallBack", &OtherFormationView::doClosePopup);
}

void OtherFormationView::setOtherID(unsigned uid) {
    setFormationInfo(models()->getOtherFormationModel()->getForamtionInfoByUid(uid));
}

void OtherFormationView::onEnter() {
    if (m_snapshot) {
        // Observing comes before the request, so an update that the request brings finds the
        // observer in place. A robot's snapshot is not requested.
        observe(m_snapshot, kUpdateOtherformation, &OtherFormationView::updateFormation);
        if (!m_snapshot->getIsRobot() && !isShowable()) httpClient()->getOtherFormation(m_snapshot->getID());
    }
    // Draws at once with what the snapshot holds. Until it is showable there are no pages, and
    // updateView falls back to the heroes' layout.
    updateFormation();
    DPopup::onEnter();
}

void OtherFormationView::onExit() {
    reset();
    DPopup::onExit();
}

void OtherFormationView::reset() {
    // Stored directly and before the page view turns: setCurrentPage would redraw, while a scroll
    // callback now finds page 0 already current and returns.
    m_currentPage = 0;
    m_pageView->setCurrentPage(0, false);
    resetPages();
}

bool OtherFormationView::isShowable() const { return m_snapshot && m_snapshot->isSynced() && !m_snapshot->isTimeOut(); }

unsigned OtherFormationView::heroCount() const {
    // Counts the positions even while the snapshot is not showable, so the count can exceed the
    // pages built; updateView and touchHead check m_pages.size() as well.
    engine::Array* positions = m_snapshot ? m_snapshot->getPositions() : nullptr;
    return positions ? positions->count() : 0;
}

void OtherFormationView::updateFormation() {
    showFormations();
    updateView();
}

void OtherFormationView::showFormations() {
    m_pages.clear();
    if (isShowable()) {
        // The order sets the page numbers that updateView and fillHead rely on. With 5 heroes,
        // they are 0 to 4, the gundam is 5 and the stars are 6.
        for (unsigned i = 0; i < heroCount(); ++i) {
            OtherFormationWarriorInfoView* page = OtherFormationWarriorInfoView::create(i);
            if (!page) continue;
            const formation::PositionInfo* position = m_snapshot->getPositionInfoByIndex(i);
            page->setWarriorInfo(m_snapshot->getWarriorPropInfoByWid(position->wid));
            m_pages.add(page);
        }
        if (!m_gundamPage) m_gundamPage = OtherFormationGundamInfoView::create();
        if (m_gundamPage) {
            m_gundamPage->setFormationInfo(m_snapshot);
            m_pages.add(m_gundamPage);
        }
        // Without its placeholder the stars get no page.
        if (!m_starsPage) m_starsPage = StarsFormation::create();
        if (m_starsPage) m_pages.add(m_starsPage);
    }
    reloadPages();
}

unsigned OtherFormationView::heroOfPage(engine::Node* page) const {
    auto* hero = dynamic_cast<OtherFormationWarriorInfoView*>(page);
    return hero ? hero->getWid() : 0;
}

// Picks the layout for the current page, then turns the page view and the strip to it. Both open
// calls get a function that sets up their view, and the result decides whether the heroes' layout
// is needed instead.
void OtherFormationView::updateView() {
    const unsigned heroes = heroCount();
    const unsigned page = unsigned(std::max(m_currentPage, 0));
    // Found by comparing the page itself and not its number, since the stars page may be missing.
    const bool starsPage = m_starsPage && page < m_pages.size() && m_pages.at(page) == m_starsPage;
    if (m_starsPage) m_starsPage->getImg()->setVisible(!starsPage);
    const auto placeStars = [&](OtherStarsFormation& stars) {
        stars.setDelegate(this);
        // The other two layouts leave the host before this one enters, so that one at a time is on
        // show. A view not opened yet is no obstacle, as detach passes over null.
        detach(m_layoutRoot);
        detach(m_engineers.kept());
        LineUpPager::place(m_host, &stars, stars.getWarriorListContainer(), stars.getWarriorInfoContainer());
        stars.setFormationInfo(m_snapshot);
        stars.upDataBox();
    };
    const auto placeEngineers = [&](GundamEngineerFView& engineers) {
        engineers.setOnClose({this, &OtherFormationView::doClosePopup});
        detach(m_layoutRoot);
        detach(m_stars.kept());
        LineUpPager::place(m_host, &engineers, engineers.getWarriorListContainer(),
                           engineers.getWarriorInfoContainer());
        updateEngineers(engineers);
    };
    // A page whose view could not be built shows the heroes' layout.
    if (!(starsPage && m_stars.open(placeStars)) &&
        !(page == heroes && page < m_pages.size() && m_engineers.open(placeEngineers, false))) {
        detach(m_engineers.kept());
        detach(m_stars.kept());
        LineUpPager::place(m_host, m_layoutRoot, m_pWarriorListContainer, m_pWarriorInfoContainer);
        updateInfo();
    }
    // Two more heads than heroes, for the gundam and the stars: 5 heroes make 7. It comes last,
    // once the strip and the page view are in their containers.
    showCurrent(heroes + 2, page);
}

void OtherFormationView::updateEngineers(GundamEngineerFView& view) {
    engine::Array* engineers = m_snapshot ? m_snapshot->getEngineerArr() : nullptr;
    for (unsigned i = 0; i < GundamEngineerFView::kSlots; ++i) {
        auto* entry = engineers ? dynamic_cast<otherFormation::GundamEFInfo*>(engineers->objectAtIndex(i)) : nullptr;
        // A slot without an entry is still updated, with null, so that it does not keep an earlier
        // engineer.
        view.slot(i)->updateView(entry);
    }
    const gundam::GundamInfo* gundam = m_snapshot ? m_snapshot->getGundamInfoInformated() : nullptr;
    const WarriorPropInfo* carrier = gundam ? m_snapshot->getWarriorPropInfoByFid(gundam->getFid()) : nullptr;
    view.gundamLook().show(gundam, carrier ? carrier->getBaseInfo()->getWarriorName() : "");
}

void OtherFormationView::updateInfo() {
    // The page number doubles as the position index. It is tested before the cast, or -1 would
    // become a huge index.
    const formation::PositionInfo* position =
        m_snapshot && m_currentPage >= 0 ? m_snapshot->getPositionInfoByIndex(unsigned(m_currentPage)) : nullptr;
    WarriorPropInfo* hero = position ? m_snapshot->getWarriorPropInfoByWid(position->wid) : nullptr;
    const warrior::WarriorBaseInfo* base = hero ? hero->getBaseInfo() : nullptr;
    const std::uint64_t total = m_snapshot ? m_snapshot->getFormationTotalForce() : 0;
    // A missing snapshot, position, hero or base row all end here; below this line m_snapshot,
    // `position` and `hero` are known to be set.
    if (!base) return m_details.showEmpty(total, false);
    m_details.showStats({hero->att, hero->def, hero->hp, hero->speed}, total);
    SkillModel* skills = models()->getSkillModel();
    skill::Skill* combined = skills->getSkill(base->getSpSkillId());
    m_details.showSkills(skills->getSkill(base->getSkillId()), static_cast<signed char>(hero->slv), combined,
                         static_cast<signed char>(m_snapshot->getSpecialSkillLv(combined)), base->getSkillId(),
                         base->getSpSkillId());
    m_details.m_pBoxGundam->setData(m_snapshot->getGundamInfoByFid(position->id), false);
    // The lookups capture the pointer and the position's id. showGear and the fates call them
    // before returning, so the captures need not outlive this method.
    FormationInfo* snapshot = m_snapshot;
    const unsigned id = position->id;
    m_details.showGear(
        hero->wid, [snapshot, id](equip::EquipType type) { return snapshot->getEquipInfoByPidAndType(id, type); },
        [snapshot, id](unsigned slot) { return snapshot->getAlchemyInfoByPidAndPos(id, slot); });
    m_details.fates.show(base->getFateArray(),
                         [snapshot](const warrior::FateInfo* fate) { return snapshot->checkFateActivated(fate); });
}

void OtherFormationView::fillHead(FormationListViewCell* cell, unsigned index) {
    const unsigned heroes = heroCount();
    // Set on each call, so that a cell filled before for another index keeps no old type, lock or
    // light.
    cell->setType(FormationListViewCell::kHero);
    cell->setLock(false);
    cell->setHighlight(int(index) == m_currentPage);
    if (index == heroes) {
        cell->setType(FormationListViewCell::kGundam);
        return cell->setGundam(m_snapshot ? m_snapshot->getGundamInfoInformated() : nullptr);
    }
    if (index == heroes + 1) return cell->setType(FormationListViewCell::kStars);
    const formation::PositionInfo* position = m_snapshot ? m_snapshot->getPositionInfoByIndex(index) : nullptr;
    const WarriorPropInfo* hero = position ? m_snapshot->getWarriorPropInfoByWid(position->wid) : nullptr;
    cell->setWarriorInfo(hero ? hero->getBaseInfo() : nullptr, hero ? hero->getAvatarId() : 0);
}

void OtherFormationView::touchHead(FormationListViewCell*, unsigned index) {
    // Heads may outnumber pages: an unsynced line-up still has the gundam and stars heads but no
    // pages, and a touch there is ignored.
    if (index >= m_pages.size()) return;
    m_pageView->setCurrentPage(int(index), false);
    setCurrentPage(int(index));
}
