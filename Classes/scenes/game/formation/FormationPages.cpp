/*
 * Shows a page of the player's line-up, a hero's or the fighting gundam's, through a look object
 * that does the drawing. Both pages observe the models from the moment they enter the stage and
 * hand a touch to the callback that their owner set. The hero page builds its layout late and
 * compares a record of what it shows, so filling it again costs little; the gundam page builds its
 * layout in init and moves its watch to whichever gundam the model names.
 */
#include "scenes/game/formation/FormationPages.h"

#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/alchemy/AlchemyEvents.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/equip/EquipEvents.h"
#include "model/equip/EquipModel.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "model/warrior/WarriorEvents.h"

namespace {

constexpr const char* kHeroPageLayout = "ui/ccb/formation/warriorShow";

}  // namespace

// The layout is built with the first filling.
bool FormationWarriorInfoView::init(unsigned pageIndex) {
    m_pageIndex = pageIndex;
    // The page needs its size before it has a layout. A width of zero makes init fail.
    setContentSize(layoutSize(kHeroPageLayout));
    return getContentSize().width > 0;
}

void FormationWarriorInfoView::bind(LayoutBinder& layout) {
    m_look.bind(layout);
    layout.menu("touchWarrior", &FormationWarriorInfoView::touchWarrior);
}

// The power counts the gear, which the hero's record does not post.
void FormationWarriorInfoView::onEnter() {
    OnStage::onEnter();
    for (auto [source, event] :
         {std::pair<Notification*, const EventName*>{models()->getEquipModel(), &kUpdateEquipedList},
          {models()->getAlchemyModel(), &kUpdateAlchemyEquipedList},
          {models()->getGundamModel(), &kGundamEquipedUpdate},
          {models()->getGundamModel(), &kGundamInfoUpdate}})
        observe(source, *event, &FormationWarriorInfoView::updateView);
    updateView();
}

void FormationWarriorInfoView::setWarriorInfo(warrior::WarriorCurInfo* hero) {
    if (hero && hero == m_hero.get()) return;
    m_hero.watch(hero, kUpdateWarriorInfo, &FormationWarriorInfoView::updateView, Refresh::later);
    // Off stage nothing is drawn here; onEnter or an explicit call of fill makes up for it.
    if (isRunning()) fill();
}

bool FormationWarriorInfoView::fill() {
    // The flag keeps a second layout from being added. After a failure it stays false, so the next
    // filling tries again.
    if (!m_built && !(m_built = addLayout(kHeroPageLayout))) return false;
    const warrior::WarriorCurInfo* hero = m_hero;
    HeroShown shown;
    if (hero && hero->getBaseInfo()) {
        shown = {hero->getBaseInfo(),  hero->getWid(),         hero->getAvatarId(),
                 hero->getWarriorLv(), hero->getWarriorUpLv(), hero->computeWarriorForce(),
                 hero->getWarriorExp()};
    }
    // m_shown starts without a value, so the default record of an empty position also counts as a
    // change the first time. The result tells a caller who prepares pages ahead whether this one
    // needed work.
    if (m_shown == shown) return false;
    m_shown = shown;
    m_look.show(shown);
    return true;
}

void FormationWarriorInfoView::touchWarrior() {
    // An empty position passes null on, and the owner decides what that opens.
    if (m_onTouch) m_onTouch(m_hero);
}

bool FormationGundamInfoView::init() {
    if (!addLayout("ui/ccb/gundam/gundamShow")) return false;
    setContentSize(getChildren().front()->getContentSize());
    m_pZoom->setVisible(false);
    m_pTouchMenu->setCallback({this, &FormationGundamInfoView::touchGundam});
    return true;
}

void FormationGundamInfoView::bind(LayoutBinder& layout) {
    m_look.bind(layout);
    layout.member("m_pTouchMenu", m_pTouchMenu);
    layout.member("m_pZoom", m_pZoom);
}

void FormationGundamInfoView::onEnter() {
    OnStage::onEnter();
    observe(models()->getGundamModel(), kGundamInformationUpdate, &FormationGundamInfoView::resetGundam, Refresh::now);
}

void FormationGundamInfoView::resetGundam() {
    // The event may name another gundam, so the watch moves to it; changes of that gundam itself
    // then arrive through kGundamInfoUpdate and just redraw the page.
    m_gundam.watch(models()->getGundamModel()->getGundamInformation(), kGundamInfoUpdate,
                   &FormationGundamInfoView::updateView);
}

void FormationGundamInfoView::updateView() { m_look.show(m_gundam); }

void FormationGundamInfoView::touchGundam(engine::MenuItem*) {
    if (m_gundam && m_onTouch) m_onTouch(m_gundam);
}
