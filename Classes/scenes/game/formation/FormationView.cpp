/*
 * Runs the line-up's main view: a pager of hero, gundam and stars pages, a strip of heads, and the
 * details of the hero on the current page. A change of the line-up rebuilds the pages and then the
 * whole view, while a change of gear, pills, gundams or the star bag redraws the details alone.
 * The position, the lit head and the layout in use are all derived from m_currentPage. Touches
 * leave through m_delegate or by navigation to the editor. Pictures, glyphs and the two large
 * views are prepared in small steps once the view is on show.
 */
#include "scenes/game/formation/FormationView.h"

#include "components/BaseTips.h"
#include "components/DMessageBox.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/alchemy/AlchemyEvents.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/avatar/AvatarModel.h"
#include "model/equip/EquipEvents.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationDelegate.h"
#include "model/formation/FormationEvents.h"
#include "model/formation/FormationModel.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "model/skill/SkillModel.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/AlchemyBox.h"
#include "scenes/game/common/gui/EquipBox.h"
#include "scenes/game/common/gui/GundamBox.h"
#include "scenes/game/common/gui/SkillBox.h"
#include "scenes/game/common/gui/WarriorHeadSmall.h"
#include "scenes/game/formation/EngineerSlot.h"
#include "scenes/game/formation/FormationPages.h"
#include "scenes/game/formation/GundamEngineerFView.h"
#include "scenes/game/gundam/GundamSelectListView.h"
#include "scenes/game/stars/StarsView.h"
#include "utils/Lang.h"

using formation::PositionInfo;
using warrior::WarriorCurInfo;

namespace {

// With all nine positions open the strip has no locked head any more, which moves the heads of the
// gundam and the stars one place to the left.
constexpr unsigned kAllPositions = 9;
constexpr unsigned kStarsHeadLevel = 40;  // the stars head's own level, not the stars feature's
// The fourth pill box, counted from 0, takes a pill of any type; the others take the type one
// above their index.
constexpr unsigned kAnyPillBox = 3;
constexpr unsigned kHeroTab = 0, kEngineerTab = 1;
constexpr float kAheadAfterSeconds = 0.2f;       // once the opening is drawn and its entrance under way
constexpr float kBuildAheadAfterSeconds = 0.3f;  // once the turn has settled and the pictures are on their way

FormationModel* lineUp() { return models()->getFormationModel(); }

// Null stands both for no position and for a position without a hero, so callers need a single
// check.
WarriorCurInfo* heroAt(const PositionInfo* position) {
    return position ? models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid) : nullptr;
}

equip::EquipCurInfo* pieceOf(unsigned positionId, equip::EquipType type) {
    return models()->getEquipModel()->getEquipedEquipByIdAndType(positionId, type);
}

alchemy::AlchemyCurInfo* pillOf(unsigned positionId, unsigned slot) {
    return models()->getAlchemyModel()->getEquipedAlchemyByIdAndType(positionId, slot);
}

// The hero's own skill and the combined one, each at the level that the details show.
struct Skills {
    skill::Skill *own, *combined;
    signed char ownLevel, combinedLevel;
};

Skills skillsOf(const WarriorCurInfo& hero, const warrior::WarriorBaseInfo& base) {
    SkillModel* skills = models()->getSkillModel();
    skill::Skill* combined = skills->getSkill(base.getSpSkillId());
    return {skills->getSkill(base.getSkillId()), combined, static_cast<signed char>(hero.getSlv()),
            static_cast<signed char>(skills->getSpecialSkillLv(combined))};
}

// What `updateInfo` shows for the position.
void preloadDetails(const PositionInfo& position) {
    const WarriorCurInfo* hero = heroAt(&position);
    const warrior::WarriorBaseInfo* base = hero ? hero->getBaseInfo() : nullptr;
    // A position without a hero shows the empty details, for which none of these pictures are
    // needed.
    if (!base) return;
    const Skills skills = skillsOf(*hero, *base);
    SkillBox::preloadPictures(skills.own, skills.ownLevel);
    SkillBox::preloadPictures(skills.combined, skills.combinedLevel);
    // Box i holds type i + 1, for gear and pills alike, so box 0 asks for type 1. The touch
    // handlers count the same way.
    for (unsigned i = 0; i < GearBoxes::kBoxes; ++i) {
        EquipBox::preloadPictures(pieceOf(position.id, equip::EquipType(i + 1)));
        AlchemyBox::preloadPictures(alchemy::AlchemyType(i + 1), pillOf(position.id, i + 1));
    }
    GundamBox::preloadPictures(models()->getGundamModel()->getGundamByFid(position.id));
}

void navigateToEditor(unsigned tab) {
    game()->NavigateTo(navigation::kNavChangeFormation, false, engine::Integer::create(int(tab)));
}

}  // namespace

bool FormationView::init(bool equipFront) {
    if (!DLayer::init()) return false;
    // Loading the layout binds the containers and the detail boxes, so nothing below may use them
    // before it has succeeded.
    m_layoutRoot = loadLayout("ui/ccb/formation/formationView");
    if (!m_layoutRoot) return false;
    addChild(m_layoutRoot);
    buildPager(m_pWarriorInfoContainer, {this, &FormationView::fillHead}, {this, &FormationView::touchHead});
    m_pWarriorListContainer->addChild(m_strip);
    for (SkillBox* box : {m_details.m_pSkillBox.get(), m_details.m_pSkillBoxSP.get()}) {
        box->setShowCanEnhance(false);
        box->getTouchMenu()->setCallback({this, &FormationView::touchSkillCallBack});
    }
    m_details.boxes.setUp(equipFront, true);
    for (unsigned i = 0; i < GearBoxes::kBoxes; ++i) {
        m_details.boxes.equip(i)->getTouchMenu()->setCallback({this, &FormationView::touchEquipCallBack});
        m_details.boxes.pill(i)->getTouchEvent()->setCallback({this, &FormationView::touchAlchemyCallBack});
    }
    m_details.m_pBoxGundam->setDelegate(this);
    setContainer(this);
    return true;
}

void FormationView::preloadPictures() {
    // The stars model reads its tables here, rather than in the first opening's frame.
    models()->getStarsModel();
    const unsigned heroes = lineUp()->getUnlockedPositionsCount();
    for (unsigned i = 0; i < heroes; ++i) {
        const PositionInfo* position = lineUp()->getUnlockedPositionInfoByIndex(i);
        const WarriorCurInfo* hero = heroAt(position);
        WarriorHeadSmall::preloadPictures(hero);
        HeroPageLook::preloadPictures(hero);
        // The first position's details alone are decoded this early; prepareAhead asks for those
        // of the others once the view is on show.
        if (i == 0 && position) preloadDetails(*position);
    }
    if (models()->getGundamEFModel()->isGundamOpen()) {
        const gundam::GundamInfo* fighting = models()->getGundamModel()->getGundamInformation();
        FormationListViewCell::preloadPictures(fighting);
        GundamPageLook::preloadPictures(fighting);
    }
}

std::vector<std::string> FormationView::layoutsAhead() const { return {kLayouts.begin(), kLayouts.end()}; }

void FormationView::bind(LayoutBinder& layout) {
    layout.member("m_pWarriorListContainer", m_pWarriorListContainer);
    layout.member("m_pWarriorInfoContainer", m_pWarriorInfoContainer);
    layout.member("m_pDress1", m_pDress1);
    layout.member("m_pDress2", m_pDress2);
    layout.member("m_pViewWarrior", m_pViewWarrior);
    m_details.bind(layout);
    layout.menu("dressCallBack", &FormationView::dressCallBack);
    layout.menu("equipAlchemyCallBack", &FormationView::equipAlchemyCallBack);
    layout.menu("touchWarrior", &FormationView::touchWarrior);
}

void FormationView::onEnter() {
    DLayer::onEnter();
    observe(lineUp(), kUpdateFormation, &FormationView::updateFormation);
    observe(models()->getEquipModel(), kUpdateEquipedList, &FormationView::updateInfo);
    observe(models()->getAlchemyModel(), kUpdateAlchemyEquipedList, &FormationView::updateInfo);
    observe(models()->getGundamModel(), kGundamEquipedUpdate, &FormationView::updateInfo);
    observe(models()->getGundamModel(), kGundamInfoUpdate, &FormationView::updateInfo);
    observe(models()->getStarsModel(), kStarBagUpdate, &FormationView::updateInfo);
    if (models()->getStarsModel()->isStarOpen()) models()->getStarsModel()->getStars();
    // The models may have changed while the view was off stage, so entering it rebuilds the pages
    // from their present state.
    updateFormation();
    // An interval of 0 gives a call in each frame after the delay, until prepareAhead takes itself
    // off the schedule.
    schedule({this, &FormationView::prepareAhead}, 0, engine::Scheduler::kForever, kAheadAfterSeconds);
}

// A step a frame once the line-up has been on show a moment, so that a turn of the page finds what it shows ready: the
// pictures of the other positions' details start decoding, the hero pages off stage are filled and laid out, so are
// the heads out of view, and the details of each other position are shown, laid out and taken back in one frame, so
// that the threads paint the glyphs of their texts.
void FormationView::prepareAhead(float) {
    const unsigned heroes = heroCount();
    // The first frame only starts the decoding, so that it has a head start on the filling of the
    // pages, which follows from the next frame on.
    if (m_aheadStep == 0) {
        ++m_aheadStep;
        for (unsigned i = 0; i < heroes; ++i) {
            if (const PositionInfo* position = lineUp()->getUnlockedPositionInfoByIndex(i)) preloadDetails(*position);
        }
        if (m_gundamPage) GundamEngineerFItem::preloadPictures();
        return;
    }
    // Laid out as it is filled, so that the threads paint its texts' glyphs before it first shows.
    for (engine::Node* node : m_pages) {
        auto* page = dynamic_cast<FormationWarriorInfoView*>(node);
        // A page that shows its hero already returns false and is passed over, so a frame works on
        // one stale page at most. The stages below begin once no stale page is left, and a hero
        // changed in between is caught up with first.
        if (page && page->fill()) return page->refreshLayouts();
    }
    if (!m_headsAhead) {
        // The strip is left alone while it moves, and this stage is then tried again in the next
        // frame.
        m_headsAhead = m_strip->layOutHeadsAhead();
        return;
    }
    // The counter stands at 1 after the pictures' frame, so the positions start at 0. With five
    // heroes the values 1 to 5 stand for positions 0 to 4, and 6 ends the schedule.
    const unsigned step = m_aheadStep++ - 1;  // a position a step
    if (step >= heroes) return unschedule(&FormationView::prepareAhead);
    const PositionInfo* shown = currentPosition();
    const PositionInfo* other = lineUp()->getUnlockedPositionInfoByIndex(step);
    // On the gundam or stars page there is no position to bring back afterwards, so the step
    // passes without showing anything, just as it does for the position on show.
    if (!shown || !other || other == shown) return;
    showDetails(other);
    m_layoutRoot->refreshLayouts();
    // The boxes must hold the shown position's gear again before the frame ends, because the touch
    // handlers read the piece or pill from the box and not from the model.
    showDetails(shown);
}

void FormationView::updateFormation() {
    // The pages have to be in place first, since updateView finds the mode of the view by looking
    // the current page up among them.
    showFormations();
    updateView();
}

unsigned FormationView::heroCount() const { return lineUp()->getUnlockedPositionsCount(); }

// The hero pages come first, one a position; the gundam and stars pages follow them, however many positions opened.
void FormationView::showFormations() {
    const unsigned heroes = heroCount();
    // With the gundam and stars pages out, page i is the page of position i and the cast below
    // holds. The two are kept by their members and added again at the end: when a sixth position
    // opens, five hero pages become six, and the gundam and stars pages move from 5 and 6 to 6 and
    // 7.
    m_pages.removeIf([](engine::Node* page) { return !dynamic_cast<FormationWarriorInfoView*>(page); });
    while (m_pages.size() > heroes) m_pages.removeAt(m_pages.size() - 1);
    for (unsigned i = 0; i < heroes; ++i) {
        if (i >= m_pages.size()) {
            FormationWarriorInfoView* page = FormationWarriorInfoView::create(i);
            if (!page) return;
            page->setOnTouch({this, &FormationView::touchWarriorIcon});
            m_pages.add(page);
        }
        PositionInfo* position = lineUp()->getUnlockedPositionInfoByIndex(i);
        static_cast<FormationWarriorInfoView*>(m_pages.at(i))
            ->setWarriorInfo(models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid));
    }
    if (models()->getGundamEFModel()->isGundamOpen()) {
        // The page is made once and then reused by later rebuilds, so its handler is set just when
        // it is made. If it cannot be made, the next rebuild tries again.
        if (!m_gundamPage && (m_gundamPage = FormationGundamInfoView::create()))
            m_gundamPage->setOnTouch({this, &FormationView::touchGundamPage});
        if (m_gundamPage) m_pages.add(m_gundamPage);
    }
    // Without its placeholder the stars get no page.
    if (models()->getStarsModel()->isStarOpen()) {
        if (!m_starsPage) m_starsPage = StarsFormation::create();
        if (m_starsPage) m_pages.add(m_starsPage);
    }
    reloadPages();
}

unsigned FormationView::heroOfPage(engine::Node* page) const {
    // 0 stands for the gundam and stars pages as well as for an empty position, whose page has no
    // hero to take an id from.
    auto* hero = dynamic_cast<FormationWarriorInfoView*>(page);
    return hero ? hero->getWid() : 0;
}

unsigned FormationView::headCount() const {
    // With five open positions there are five heroes' heads, the next locked position, the gundam
    // and the stars, which makes 8. With nine open the locked one is gone, and 9 + 2 = 11 remain.
    const unsigned heroes = heroCount();
    return heroes >= kAllPositions ? heroes + 2 : heroes + 3;
}

// The gundam and stars pages light their own heads, which stand after the next locked position while one is left.
unsigned FormationView::litHead() const {
    // With five heroes and both extra pages, page 4 lights head 4, the gundam's page 5 lights head
    // 6 and the stars' page 6 lights head 7, because head 5 is the locked position. With nine
    // heroes page and head have the same number. A negative page counts as the first.
    const unsigned heroes = heroCount(), page = unsigned(std::max(m_currentPage, 0));
    if (page < heroes || heroes >= kAllPositions) return page;
    return page + 1;
}

// A page is a mode of the whole view: the hero layout, the engineers or the constellation, each of which takes the
// heads and the pages into its own containers.
void FormationView::updateView() {
    const unsigned heroes = heroCount();
    const unsigned page = unsigned(std::max(m_currentPage, 0));
    // The stars page is told by identity and not by its number, which depends on whether the
    // gundam page stands before it.
    const bool starsPage = m_starsPage && page < m_pages.size() && m_pages.at(page) == m_starsPage;
    // The page's own picture stands in for the constellation while another page is current, and
    // gives way to the real view here.
    if (m_starsPage) m_starsPage->getImg()->setVisible(!starsPage);
    // Each mode detaches the roots of the other two, so one of the three is in the view at a time.
    // The detached ones are kept and come back when their page does, without being built again.
    const auto placeStars = [&](StarsView& stars) {
        stars.setDelegate(m_delegate);
        detach(m_layoutRoot);
        detach(m_engineers.kept());
        LineUpPager::place(this, &stars, stars.getWarriorListContainer(), stars.getWarriorInfoContainer());
    };
    const auto placeEngineers = [&](GundamEngineerFView& engineers) {
        engineers.setOnTouch({this, &FormationView::touchWarriorIcon});
        detach(m_layoutRoot);
        detach(m_stars.kept());
        LineUpPager::place(this, &engineers, engineers.getWarriorListContainer(), engineers.getWarriorInfoContainer());
    };
    // A page whose view could not be built shows the heroes' layout.
    if (!(starsPage && m_stars.open(placeStars)) &&
        !(page == heroes && page < m_pages.size() && m_engineers.open(placeEngineers, true))) {
        detach(m_engineers.kept());
        detach(m_stars.kept());
        LineUpPager::place(this, m_layoutRoot, m_pWarriorListContainer, m_pWarriorInfoContainer);
        // The hero layout is the one mode with details of a position. After a drag m_dragTurn has
        // showDetails spread them over several frames.
        showDetails(currentPosition(), m_dragTurn);
    }
    showCurrent(headCount(), litHead());
    readNextViewAhead(page);
}

// The engineers' and stars' views are large: only once the page before theirs shows do their pictures start decoding,
// and a moment later, in a frame of its own, the view is built.
void FormationView::readNextViewAhead(unsigned page) {
    const unsigned next = page + 1;
    // The exchange stands last in the condition, so the flag is raised only when the engineers'
    // page really is the next one. From then on a return to this page starts nothing.
    if (next < m_pages.size() && m_pages.at(next) == m_gundamPage && !std::exchange(m_engineersAhead, true)) {
        preloadLayoutPictures({GundamEngineerFView::kOwnLayout});
        scheduleOnce({this, &FormationView::buildNextViewAhead}, kBuildAheadAfterSeconds);
    }
    if (next < m_pages.size() && m_pages.at(next) == m_starsPage && !std::exchange(m_starsAhead, true)) {
        preloadLayoutPictures({StarsView::kLayout});
        StarsView::preloadPictures();
        scheduleOnce({this, &FormationView::buildNextViewAhead}, kBuildAheadAfterSeconds);
    }
}

// Once the pictures are in, so that building it decodes none of them at once.
void FormationView::buildNextViewAhead(float) {
    engine::TextureCache::shared()->whenPreloaded({this, &FormationView::buildNextView});
}

void FormationView::buildNextView() {
    // Both flags are looked at in each call, since both views may have been asked for by the time
    // the pictures are in. A view that is kept already, because its page was opened in the
    // meantime, is left as it is. The empty callback places nothing: the view is built and waits
    // off stage until updateView opens it with the real one.
    if (m_engineersAhead && !m_engineers.kept()) m_engineers.open([](GundamEngineerFView&) {}, true);
    if (m_starsAhead && !m_stars.kept()) m_stars.open([](StarsView&) {});
}

void FormationView::fillHead(FormationListViewCell* cell, unsigned index) {
    const unsigned heroes = heroCount();
    const bool full = heroes >= kAllPositions;
    // Each filling starts from an unlocked hero's head, so that a reused cell carries over no lock
    // or kind; the special heads below then override it.
    cell->setType(FormationListViewCell::kHero);
    cell->setLock(false);
    cell->setHighlight(index == litHead());
    // With five open positions head 5 is the locked one, head 6 the gundam and head 7 the stars.
    // With nine open the gundam takes head 9 and the stars head 10.
    if (index == (full ? heroes : heroes + 1)) {
        cell->setType(FormationListViewCell::kGundam);
        GundamEngineerFModel* engineers = models()->getGundamEFModel();
        cell->setLock(!engineers->isGundamOpen());
        // Returns without a level, since the head of an open gundam shows the gundam itself and
        // follows it from here on.
        if (engineers->isGundamOpen()) return cell->setGundamInfo();
        return cell->setUnLockInfo(int(engineers->getUnlockLevel(1)));
    }
    if (index == (full ? heroes + 1 : heroes + 2)) {
        cell->setType(FormationListViewCell::kStars);
        const bool open = player()->getUserLv() >= kStarsHeadLevel;
        cell->setLock(!open);
        if (!open) cell->setUnLockInfo(int(kStarsHeadLevel));
        return;
    }
    // Just the next locked position gets here, as the two heads after it have returned above; with
    // nine positions open no head does.
    if (index >= heroes) {
        cell->setLock(true);
        PositionInfo* next = lineUp()->getPositionInfoByIndex(index);
        cell->setUnLockInfo(next ? lineUp()->getUnlockLevel(next->pid) : 0);
        // A reused cell may still hold the portrait of another position's hero, which the null
        // replaces.
        cell->setWarriorInfo(static_cast<WarriorCurInfo*>(nullptr));
        return;
    }
    PositionInfo* position = lineUp()->getUnlockedPositionInfoByIndex(index);
    cell->setWarriorInfo(models()->getWarriorModel()->getWarriorCurInfoByWID(position ? position->wid : 0));
}

// Below nine open positions the last heads do not answer; the stars head needs the stars open.
void FormationView::touchHead(FormationListViewCell*, unsigned index) {
    const unsigned heroes = heroCount();
    if (heroes < kAllPositions && index >= heroes) return;
    // Past the check above nine positions are open, so head and page numbers agree: 9 is the
    // gundam and 10 the stars.
    if (index == kAllPositions + 1 && !models()->getStarsModel()->isStarOpen()) return;
    if (index == kAllPositions && !models()->getGundamEFModel()->isGundamOpen()) return;
    // Covers a head whose page is not there, for example because it could not be made.
    if (index >= m_pages.size()) return;
    m_pageView->setCurrentPage(int(index), false);
    setCurrentPage(int(index));
}

PositionInfo* FormationView::currentPosition() const {
    // The gundam and stars pages are numbered past the heroes and so have no position. The touch
    // handlers and the details rely on this null to do nothing there.
    if (m_currentPage < 0 || unsigned(m_currentPage) >= heroCount()) return nullptr;
    return lineUp()->getUnlockedPositionInfoByIndex(unsigned(m_currentPage));
}

WarriorCurInfo* FormationView::currentHero() const { return heroAt(currentPosition()); }

// Shows the details in one go, without the split of a drag's turn. On the gundam and stars pages
// it does nothing, and updateView shows the fresh state when a hero page comes back.
void FormationView::updateInfo() { showDetails(currentPosition()); }

// A drag's turn shows the stats, skills and fates in its frame, held while the threads paint their glyphs, and the
// gear in the frame after the one that draws them, held too: each half of the details a frame of its own. The power
// is the line-up's, the same on every page.
void FormationView::showDetails(const PositionInfo* position, bool turning) {
    // Without a position the details stay as they are; they are not emptied.
    if (!position) return;
    WarriorCurInfo* hero = heroAt(position);
    m_pViewWarrior->setVisible(hero);
    const warrior::WarriorBaseInfo* base = hero ? hero->getBaseInfo() : nullptr;
    // A turn reuses the total of the last full showing. The models' events arrive without a turn
    // and have it counted anew.
    if (!turning) m_totalPower = lineUp()->getFormationTotalForce();
    // An empty position ends here, before the outfits, fates and gear, which need a hero and his
    // row.
    if (!base) return m_details.showEmpty(m_totalPower, true);
    m_details.showStats(
        {hero->computeWarriorFinalProps(warrior::kPropTypeAttak),
         hero->computeWarriorFinalProps(warrior::kPropTypeDefence),
         hero->computeWarriorFinalProps(warrior::kPropTypeHp), hero->computeWarriorFinalProps(warrior::kPropTypeSpeed)},
        m_totalPower);
    const Skills skills = skillsOf(*hero, *base);
    m_details.showSkills(skills.own, skills.ownLevel, skills.combined, skills.combinedLevel, base->getSkillId(),
                         base->getSpSkillId());
    engine::Array* dresses = models()->getAvatarModel()->findAvatarInfoForWarrior(hero->getWid());
    // A missing list and an empty one both mean that the hero has no outfit.
    const bool dressed = dresses && dresses->count() > 0;
    m_pDress1->setVisible(dressed);
    m_pDress2->setVisible(!dressed);
    // The picture of no outfit takes its tap to say so.
    m_pDress2->setReady(false);
    WarriorModel* heroes = models()->getWarriorModel();
    m_details.fates.show(base->getFateArray(),
                         [heroes](const warrior::FateInfo* fate) { return heroes->checkFateActivated(fate); });
    if (!turning) {
        // The gear is shown in full right below, so the second half of an earlier turn would only
        // repeat it and hold a frame for nothing.
        unschedule(&FormationView::showGearAfterTurn);
        return showGear(*position);
    }
    // Counted in updates of the scheduler: a turn at 100 sets 102, so a call at 101 returns early
    // and the one at 102 shows the gear. Another turn before that moves the mark on, and the gear
    // is then shown once, for the later page.
    m_gearFrame = getScheduler()->updateCount() + 2;
    schedule({this, &FormationView::showGearAfterTurn}, 0);
}

void FormationView::showGearAfterTurn(float) {
    if (getScheduler()->updateCount() < m_gearFrame) return;
    unschedule(&FormationView::showGearAfterTurn);
    // The page may have turned again since, so the position is read afresh. An empty position has
    // shown its empty boxes already, and a layout that made way for the engineers or the stars is
    // off stage; its gear is shown when a hero page returns.
    const PositionInfo* position = currentPosition();
    if (!position || !heroAt(position) || !m_layoutRoot->isRunning()) return;
    showGear(*position);
    // The layout has to come before the hold: it is what asks for the glyphs that the held frame
    // waits for.
    m_layoutRoot->refreshLayouts();
    engine::Director::shared()->holdFrame();
}

// Needs a position with a hero on it, which both callers have made sure of.
void FormationView::showGear(const PositionInfo& position) {
    // The lookups capture the id by value, so they do not depend on the position's record.
    const unsigned id = position.id;
    m_details.showGear(
        heroAt(&position)->getWid(), [id](equip::EquipType type) { return pieceOf(id, type); },
        [id](unsigned slot) { return pillOf(id, slot); });
    m_details.m_pBoxGundam->setData(models()->getGundamModel()->getGundamByFid(id), true);
}

void FormationView::touchEquipCallBack(engine::MenuItem* sender) {
    PositionInfo* position = currentPosition();
    // Without a hero the position takes no gear, and a touch on its boxes does nothing.
    if (!m_delegate || !currentHero() || !position) return;
    const unsigned box = unsigned(sender->getTag());
    // The position remembers the box counted from 1, so that the pick can be put where the touch
    // was. Box 2 is stored as 3, which is also the type asked for below.
    position->chosenBox = box + 1;
    // A filled box opens the details of its piece; an empty one goes on to the picker with the
    // pieces of its type.
    if (equip::EquipCurInfo* piece = m_details.boxes.equip(box)->getEquipInfo())
        return m_delegate->showEquipInfoView(piece->getId(), position);
    auto* pieces = engine::Array::create();
    models()->getEquipModel()->getEquipListByTypeIgnoreID(equip::EquipType(box + 1), 0, pieces);
    m_delegate->showEquipSelectView(pieces, position);
}

void FormationView::touchAlchemyCallBack(engine::MenuItem* sender) {
    PositionInfo* position = currentPosition();
    if (!m_delegate || !currentHero() || !position) return;
    const unsigned box = unsigned(sender->getTag());
    // Stored the same way as for the gear, and also for the box of any type, which becomes 4.
    position->chosenBox = box + 1;
    if (alchemy::AlchemyCurInfo* pill = m_details.boxes.pill(box)->getAlchemyInfo())
        return m_delegate->showAlchemyInfoView(pill->getId(), position);
    auto* pills = engine::Array::create();
    // Box 1 lists the pills of type 2, while box 3 lists every type, since it is not bound to one.
    const auto type = box == kAnyPillBox ? alchemy::kAlchemyTypeALL : alchemy::AlchemyType(box + 1);
    models()->getAlchemyModel()->getAlchemyListByTypeIgnoreID(type, 0, pills);
    m_delegate->showAlchemySelectView(pills, position);
}

void FormationView::touchSkillCallBack(engine::MenuItem* sender) {
    WarriorCurInfo* hero = currentHero();
    // A tag of 0 opens nothing. Any other goes along as the number that tells the details which
    // skill was touched.
    if (!m_delegate || !hero || sender->getTag() == 0) return;
    m_delegate->showInfoView(kSkillInfoView, hero, engine::Integer::create(sender->getTag()));
}

void FormationView::dressCallBack() {
    WarriorCurInfo* hero = currentHero();
    if (!hero || !m_delegate) return;
    engine::Array* dresses = models()->getAvatarModel()->findAvatarInfoForWarrior(hero->getWid());
    // This is where a tap on the picture of no outfit ends up; the outfits are looked up again, as
    // nothing is kept from the last showing.
    if (!dresses || dresses->count() == 0) return tips()->alert(localText("WithoutDress"));
    m_delegate->showInfoView(kDressChangeView, hero, nullptr);
}

void FormationView::equipAlchemyCallBack() { m_details.boxes.swap(*this); }

void FormationView::touchWarrior() { touchWarriorIcon(currentHero()); }

void FormationView::touchWarriorIcon(WarriorCurInfo* hero) {
    // The page after the heroes is the engineers'. With five heroes an empty place touched on page
    // 5 opens the editor on the engineers' tab, and an empty position on pages 0 to 4 opens it on
    // the heroes'. The engineers' view sends its touches here too.
    if (!hero) return navigateToEditor(m_currentPage == int(heroCount()) ? kEngineerTab : kHeroTab);
    if (m_delegate) m_delegate->showInfoView(kWarriorInfo, hero, nullptr);
}

void FormationView::showEngineerChangeFormation() { navigateToEditor(kEngineerTab); }

void FormationView::showGundam(GundamBox*, gundam::GundamInfo* gundam) {
    // A filled box opens the gundam's details, from which changeGundam can be reached. An empty
    // box leads to the picker, or to the question about the mall when the player has no gundam to
    // pick.
    if (gundam) return GundamDelegate::showInfoView(kGundamViewInfo, gundam, GundamInfoView::kTypeChange);
    if (!models()->getGundamModel()->hasGundam()) {
        DMessageBox::showMessageBox(localText("ConfirmNoGundamToMall"),
                                    {this, [](MessageType answer, DMessageBox*) {
                                         // The answer comes after showGundam has returned, and any
                                         // answer but OK leaves the view as it is.
                                         if (answer == kMessageTypeOk) game()->NavigateTo(navigation::kNavMall);
                                     }});
        return;
    }
    // The nulls say that no details are open that would have to be closed first.
    if (currentHero()) changeGundam(nullptr, nullptr);
}

Observing* FormationView::viewHost() {
    // Asks the object behind the delegate whether it can host views. Without a delegate the cast
    // gives null too, and this view hosts them itself.
    auto* screen = dynamic_cast<Observing*>(m_delegate);
    return screen ? screen : this;
}

void FormationView::touchGundamPage(gundam::GundamInfo* gundam) {
    GundamDelegate::showInfoView(kGundamViewInfo, gundam, GundamInfoView::kTypeChange);
}

void FormationView::changeGundam(GundamInfoView* details, gundam::GundamInfo*) {
    // The details close before the position is checked, so they are gone even if no picker
    // follows.
    if (details) details->removeFromParent();
    const PositionInfo* position = currentPosition();
    if (!position) return;
    // A picker that is still open is taken away first, so that two never lie over each other.
    if (m_gundamPicker) m_gundamPicker->removeFromParent();
    m_gundamPicker = GundamSelectListView::create();
    if (!m_gundamPicker) return;
    // The picker carries the position's id itself. gundamSelected reads it from there, so the
    // gundam goes to the position the picker was opened for and not to whichever page is current
    // by then.
    m_gundamPicker->setFormationID(position->id);
    m_gundamPicker->setDelegate(this);
    viewHost()->openChild(m_gundamPicker, {.parent = this, .zOrder = 0, .alone = false});
}

void FormationView::gundamSelected(GundamSelectListView* picker, gundam::GundamInfo* gundam) {
    if (!gundam) return;
    // The picker stays open while the request is under way; gundamEquiped closes it.
    httpClient()->equipGundam(gundam->getId(), picker->getFormationID(), {this, &FormationView::gundamEquiped});
}

void FormationView::gundamEquiped(JsonView, JsonView reply) {
    // After a failure the picker stays for another choice. The reply may also come when the view
    // has left the stage or the picker is gone, hence the two other checks. The box itself is
    // redrawn through the gundam model's events, which onEnter observes.
    if (succeeded(reply) && isRunning() && m_gundamPicker) m_gundamPicker->removeFromParent();
}
