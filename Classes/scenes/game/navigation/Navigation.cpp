/*
 * Builds the bottom bar from the navigation model's nodes in the group of the current type, and
 * turns a tap on a button into a NavigateTo call on the delegate. setNavigateDisplay stores the
 * type, rebuilds the buttons, then sets the visibility and places the hint; a lock update repeats
 * this for the stored type while the bar is on show. The buttons built here carry their navigation
 * type as their tag, on which both the tap handler and the search for the formation button rely.
 */
#include "scenes/game/navigation/Navigation.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/Menu.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/navigation/NavigationEvents.h"
#include "model/navigation/NavigationModel.h"
#include "model/weekly/WeeklyModel.h"

using namespace navigation;
using engine::Node;
using engine::Point;

namespace {

constexpr float kButtonPitch = 123;
constexpr engine::Size kButtonSize{120, 110};
// Of the first button.
constexpr Point kBackgroundAt{-49, -48}, kTopAt{-45, -24}, kButtonAt{10, 8};
constexpr Point kCaptionAt{48, -2}, kHintOffset{10, 6};

constexpr NavigationType kScreensWithoutBar[] = {kNavHome,  kNavSetting,     kNavActiveness, kNavMail,
                                                 kNavPrize, kNavChargePrize, kNavStrategy};

constexpr const char* kBackgroundFile = "ui/nav/bg_btn.png";
constexpr const char* kTopFile = "ui/nav/img_btn_top.png";

std::string iconFile(unsigned nodeId) { return fmt::format("ui/nav/icon_{}.png", nodeId); }
std::string captionFile(unsigned nodeId, bool highlighted) {
    return fmt::format("ui/nav/img_{}_{}.png", nodeId, highlighted ? 'h' : 'n');
}

void addPicture(Node* parent, const std::string& file, Point position, Point anchor = {}) {
    auto* picture = engine::Sprite::create(file);
    // A picture that cannot be made is left out, and the rest of the button still shows.
    if (!picture) return;
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    parent->addChild(picture);
}

Node* buttonFace(unsigned nodeId, bool highlighted) {
    Node* face = Node::create();
    addPicture(face, iconFile(nodeId), {});
    addPicture(face, captionFile(nodeId, highlighted), kCaptionAt, {0.5f, 0});
    return face;
}

bool hidesBar(NavigationType type) {
    return models()->getWeeklyModel()->isWeekly(type) || std::ranges::count(kScreensWithoutBar, type) > 0;
}

}  // namespace

void Navigation::preloadPictures(NavigationType type) {
    std::vector<std::string> files{kBackgroundFile, kTopFile};
    // The player's level, which shows them, may not be known yet.
    for (auto* node : ArrayOf<NavigationNode>(models()->getNavigationModel()->getNavigationBrothersByNavType(type))) {
        files.push_back(iconFile(node->getID()));
        for (bool highlighted : {false, true}) files.push_back(captionFile(node->getID(), highlighted));
    }
    engine::TextureCache::shared()->preloadImages(files);
}

bool Navigation::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    observe(models()->getNavigationModel(), kNvaLockUpdate, &Navigation::updateNav);
    m_hint = resources()->getUIAnimate("activeness");
    if (m_hint) addChild(m_hint);
    setNavEnabled(true);
    return true;
}

void Navigation::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pShelter", m_pShelter);
    layout.menu("menuCallBack", &Navigation::menuCallBack);
}

void Navigation::menuCallBack(engine::MenuItem* sender) {
    if (sender->getTag() >= kNavHome && m_delegate) m_delegate->NavigateTo(NavigationType(sender->getTag()));
}

void Navigation::setVisible(bool visible) {
    // Showing the bar does not rebuild it: an unlock that came while it was hidden appears at the
    // next setNavigateDisplay or lock update.
    m_followsLocks = visible;
    DLayer::setVisible(visible);
}

void Navigation::updateNav() {
    if (m_followsLocks && m_type != kNavNIL) setNavigateDisplay(m_type);
}

void Navigation::setNavigateDisplay(NavigationType type) {
    // The manor leaves before the type is stored, so the bar keeps its earlier type, buttons and
    // visibility.
    if (type == kNavManor) return;
    m_type = type;
    // Reads m_type, so the type has to be stored first.
    Node* menu = buildButtons();
    setVisible(!hidesBar(type));
    // Null when the group has no formation button or it is hidden or locked; the hint is then made
    // transparent.
    pointAtFreePlace(menu->getChildByTag(kNavChangeFormation));
}

Node* Navigation::buildButtons() {
    Node* backgrounds = Node::create();
    Node* menu = engine::Menu::create();
    Node* tops = Node::create();
    m_pContainer->removeAllChildren();
    // The order of adding puts the backgrounds under all the buttons and the tops over them,
    // however far neighbours overlap.
    for (Node* part : {backgrounds, menu, tops}) {
        part->setPosition(0, 0);
        m_pContainer->addChild(part);
    }

    Point shift;
    for (auto* node : ArrayOf<NavigationNode>(models()->getNavigationModel()->getNavigationBrothersByNavType(m_type))) {
        // A skipped node does not move the shift, so the open buttons close up without a gap: the
        // third open one stands at x = 10 + 2 * 123 = 256.
        if (!node->isVisibled() || !node->isUnlocked()) continue;
        addPicture(backgrounds, kBackgroundFile, kBackgroundAt + shift);
        addPicture(tops, kTopFile, kTopAt + shift);
        const unsigned id = node->getID();
        // The faces are for the normal, pressed and disabled states. Each state needs a node of
        // its own, even where two look alike.
        auto* item = engine::MenuItemSprite::create(buttonFace(id, false), buttonFace(id, true), buttonFace(id, true),
                                                    {this, &Navigation::menuCallBack});
        item->setName(fmt::format("nav{}", int(node->getType())));
        item->setContentSize(kButtonSize);
        item->setPosition(kButtonAt + shift);
        // The button of the current screen is disabled, which shows it highlighted and keeps it
        // from opening the same screen again.
        item->setEnabled(node->getType() != m_type);
        menu->addChild(item, 0, node->getType());
        shift.x += kButtonPitch;
    }
    return menu;
}

void Navigation::pointAtFreePlace(Node* lineUpButton) {
    if (!m_hint) return;
    const bool shown =
        lineUpButton && m_type != kNavChangeFormation && !models()->getFormationModel()->isFormationFull();
    m_hint->setOpacity(shown ? 255 : 0);
    if (!shown) return;
    // The button's position is in its menu's space while the hint is a child of this layer, so it
    // is converted through world space.
    const Point world = lineUpButton->getParent()->convertToWorldSpace(lineUpButton->getPosition());
    m_hint->setPosition(convertToNodeSpace(world) - kHintOffset);
}
