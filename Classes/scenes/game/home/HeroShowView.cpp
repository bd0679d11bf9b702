#include "scenes/game/home/HeroShowView.h"

#include <cmath>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "armature/Bone.h"
#include "armature/SPContainer.h"
#include "components/ArmatureLoader.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/ClippingNode.h"
#include "engine/widget/Menu.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/formation/FormationEvents.h"
#include "model/formation/FormationModel.h"
#include "model/notice/NoticeModel.h"
#include "model/tutorials/TutorialModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/navigation/NavigationDelegate.h"

using namespace engine;

namespace {

constexpr Rect kPagerArea{-50, -90, 400, 450};
constexpr Size kFigureArea{400, 350};
constexpr Point kFigureAt{210, 40};
// What shows of the pages as they slide; the figure at rest stands in the middle of its width.
constexpr Rect kWindow{-90, -90, 500, 500};
constexpr Size kSpeechSize{238, 110};
constexpr float kSpeechFontSize = 12;

// The setting is a percentage.
bool chance(const char* setting) { return Random::below(100) < configUInt(setting); }

// One of the hero's own lines or a general tip; null when there is neither.
String* pickLine(unsigned wid) {
    const warrior::WarriorDialogInfo* own = models()->getWarriorModel()->getWarriorDialogInfo(wid);
    if (String* line = chance("HERO_WARRIOR_DIALOG_PROB") && own ? own->getDialog() : nullptr) return line;
    auto* hints = models()->getNoticeModel()->getTipsInfo();
    return hints ? hints->getDialog() : nullptr;
}

}  // namespace

bool HeroShowView::init() {
    if (!DLayer::init()) return false;
    setContentSize({});  // the pages reach below and left of the origin, where a sized layer takes no touches
    m_bubble = resources()->getUIAnimate("home_dialog", sp::ZORDER);
    addPageView();
    return addLayout("ui/ccb/homeHero");
}

void HeroShowView::bind(LayoutBinder& layout) {
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
}

void HeroShowView::addPageView() {
    m_pageView = DPageViewLoop::create(this, kPagerArea.size);
    m_pageView->setPosition(kPagerArea.origin);
    m_pageView->setClippingToBounds(false);
    m_pageView->setDelegate(this);
    m_pageView->setFade(false);
    m_pageView->setMoveInterval(configFloat("HERO_AUTO_MOVE_INTERVAL"));
    m_pageView->setAutoMove(true);

    Node* stencil = LayerColor::create({255, 255, 255, 255}, kWindow.size);
    stencil->setPosition(kWindow.origin);
    Node* window = ClippingNode::create(stencil);
    window->addChild(m_pageView);
    addChild(window);
}

void HeroShowView::setDelegate(NavigationDelegate* delegate) { m_delegate = delegate; }

Size HeroShowView::cellSizeForTable(DPageView*) { return kPagerArea.size; }

void HeroShowView::onEnter() {
    observe(models()->getFormationModel(), kUpdateFormation, &HeroShowView::onFormationUpdate);
    onFormationUpdate();
    DLayer::onEnter();
}

void HeroShowView::onFormationUpdate() {
    m_pages.clear();
    const FormationModel* lineUp = models()->getFormationModel();
    for (unsigned index = 0; index < lineUp->getUnlockedPositionsCount(); ++index) {
        const unsigned wid = lineUp->getUnlockedPositionInfoByIndex(index)->wid;
        if (wid == 0) continue;
        const warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(wid);
        hero && hero->getBaseInfo() ? addPage(hero) : logWarning("the line-up holds the unknown hero {}", wid);
    }
    m_pageView->reloadData();
    // The pager keeps its place, which may now hold another hero: the plate follows the figure that it shows.
    m_currentIndex = nearestPage();
    updateInfo();
}

void HeroShowView::addPage(const warrior::WarriorCurInfo* hero) {
    const unsigned figureId = hero->getDressId() ? hero->getDressId() : hero->getBaseInfo()->getResId();
    Node* figure = resources()->getWarriorAnimateAsync(figureId);
    figure->setPosition(kFigureAt);

    auto* item = MenuItem::create({this, &HeroShowView::viewCallback});
    item->setAnchorPoint({0, 0});
    item->setContentSize(kFigureArea);
    item->setName("viewCallback");
    item->setTag(int(hero->getWid()));
    item->addChild(figure);

    Node* page = Menu::createWithItem(item);
    page->setTag(item->getTag());
    m_pages.add(page);
}

void HeroShowView::viewCallback(MenuItem* figure) {
    if (m_delegate) m_delegate->NavigateTo(navigation::kNavFormation, false, Integer::create(figure->getTag()));
}

// The plate names the page nearest the middle, so that it changes with the figure halfway through a turn rather than
// as the turn begins; at rest that is the pager's current page.
void HeroShowView::scrollViewDidScroll(ScrollView*) {
    if (m_pages.empty()) return;
    const unsigned index = nearestPage();
    if (std::exchange(m_currentIndex, index) != index) updateInfo();
}

unsigned HeroShowView::nearestPage() const {
    const int count = int(m_pages.size());
    if (count == 0) return 0;
    const int nearest = int(std::lround(-m_pageView->getContentOffset().x / kPagerArea.size.width));
    return unsigned((nearest % count + count) % count);
}

void HeroShowView::updateInfo() {
    setVisible(!m_pages.empty());
    const Node* page = m_pages.at(m_currentIndex);
    const WarriorModel* heroes = models()->getWarriorModel();
    const warrior::WarriorCurInfo* hero = page ? heroes->getWarriorCurInfoByWID(page->getTag()) : nullptr;
    if (!hero) return;
    warrior::WarriorBaseInfo* base = hero->getBaseInfo();
    m_pLevel->setString(std::to_string(hero->getWarriorLv()));
    m_pName->setString(base->getWarriorName());
    m_pGrade->setColor(heroes->getWarriorColorByGrade(base->getRealGrade()));
    m_pWarriorTypeMark->setWarriorInfo(base);
    speak(hero->getWid());
}

void HeroShowView::speak(unsigned wid) {
    if (!m_bubbleLayer) return;
    m_bubbleLayer->removeAllChildren();
    // A hero keeps quiet while the tutorial speaks, whose box would hide most of the bubble.
    if (models()->getTutorialModel()->getIsRunning()) return;
    const String* line = chance("HERO_DIALOG_PROB") ? pickLine(wid) : nullptr;
    sp::Bone* slot = m_bubble ? m_bubble->getBone("home_dialog") : nullptr;
    if (!line || !slot) return;

    auto* label = TtfLabel::create(line->getValue(), "Helvetica", scaledFontSize(kSpeechFontSize), kSpeechSize,
                                   TextAlignment::kLeft, VerticalAlignment::kCenter);
    label->setFontFillColor(kBlack);
    label->setAnchorPoint({0, 1});
    slot->replaceDisplayAt(sp::SPContainer::around(label), 0);
    m_bubble->getAnimation()->playByIndex(0, -1, -1, true);
    m_bubbleLayer->addChild(m_bubble);
}
