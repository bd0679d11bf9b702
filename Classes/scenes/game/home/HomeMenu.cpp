/*
 * Builds one main button of the home screen and the cluster of entries that pops out of it.
 * updateNavNodes rebuilds both from the navigation node at init, on an unlock or weekly event and
 * when the cluster's top changes, while toggleMenu and hide only flip m_open. Each of these ends
 * in updateView, which turns m_open into what is seen and calls m_onToggle. m_items and m_backdrop
 * refer to children of the latest build, so they are dropped together with them.
 */
#include "scenes/game/home/HomeMenu.h"

#include <optional>

#include "components/BaseTips.h"
#include "components/gui/DMenuItemImageSound.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/navigation/NavigationEvents.h"
#include "model/navigation/NavigationModel.h"
#include "model/weekly/WeeklyEvents.h"
#include "model/weekly/WeeklyModel.h"
#include "scenes/game/navigation/NavigateByTag.h"
#include "utils/Lang.h"

using namespace engine;
using navigation::NavigationNode;

namespace {

constexpr Size kMainButtonSize{200, 180};
// An entry's pictures fill its box: the caption hangs below the icon, inside it.
constexpr Size kEntrySize{112, 116};
constexpr Point kEntryOrigin{8, 16};
// The entries stand in rows of two, smaller than the main buttons, so that a cluster of four keeps to its own button's
// column and clear of the row above or below.
constexpr float kEntryScale = 0.66f, kEntryGap = 4;
constexpr float kPopSeconds = 0.3f, kIconSeconds = 0.2f, kStagger = 0.03f;
// How far the backdrop reaches beyond the entries.
constexpr float kBackdropMargin = 5;

// The tags of an entry's pictures.
enum Part { kPlate, kCaption, kIcon };

// A feature of the weekly kind must also be active now; for others being visible is enough. A
// locked feature is still offered and is drawn grey.
bool isOffered(const NavigationNode* feature) {
    const WeeklyModel* weekly = models()->getWeeklyModel();
    return feature->isVisibled() &&
           (!weekly->isWeekly(feature->getType()) || weekly->isWeeklyActive(feature->getType()));
}

// `state` is 'n' for the normal look and 'h' for the held one.
std::string plateFile(char state) { return fmt::format("ui/nav/bg_btn_{}.png", state); }
std::string iconFile(const NavigationNode* feature) { return fmt::format("ui/nav/icon_{}.png", feature->getID()); }
std::string captionFile(const NavigationNode* feature, char state) {
    return fmt::format("ui/nav/img_{}_{}.png", feature->getID(), state);
}
std::string mainButtonFile(unsigned id, char state) { return fmt::format("ui/home/img_{}_{}.png", id, state); }
constexpr const char* kBackdropFile = "ui/home/bg_tanchu.png";

// Null when a picture is missing.
Node* entryImage(const NavigationNode* feature, char state) {
    Sprite* plate = Sprite::create(plateFile(state));
    Sprite* icon = Sprite::create(iconFile(feature));
    Sprite* caption = Sprite::create(captionFile(feature, state));
    if (!plate || !icon || !caption) return nullptr;
    // Puts the plate's lower left corner at (3, 6): the origin (8, 16) moved by (-5, -10). Adding
    // half the size is needed because a sprite is placed by its centre.
    plate->setPosition(kEntryOrigin + Point(-5, -10) + plate->getContentSize().center());
    icon->setPosition(kEntryOrigin + icon->getContentSize().center());
    caption->setAnchorPoint({0.5f, 0});
    // Comes to (56, 0), the middle of the bottom edge of a box 112 wide, with the anchor at the
    // caption's own bottom middle.
    caption->setPosition(kEntryOrigin + Point(48, -16));

    Node* image = Node::create();
    image->setContentSize(kEntrySize);
    for (auto [picture, part] : {std::pair{plate, kPlate}, {icon, kIcon}, {caption, kCaption}}) {
        if (!feature->isUnlocked()) picture->setShader("shader_gray");
        image->addChild(picture, 0, part);
    }
    return image;
}

// Puts the pictures at rest, and when hidden also at the start values for popUpEntry: the plate is
// shrunk and clear, the icon only shrunk, the caption only clear. Each must match what its
// animation restores, or a picture would stay unseen.
void showEntry(MenuItemSprite* item, bool shown) {
    item->setVisible(shown);
    for (Node* picture : item->getNormalImage()->getChildren()) {
        // A pop still running or waiting would otherwise bring the picture back after the cluster
        // has closed.
        picture->stopAllActions();
        picture->setScale(shown || picture->getTag() == kCaption ? 1 : 0);
        picture->setOpacity(shown || picture->getTag() == kIcon ? 255 : 0);
    }
}

// Grows a little past full size before it settles at 1.
Action* pop(float seconds) { return EaseBackOut::create(ScaleTo::create(seconds, 1)); }

// Needs showEntry(item, false) first. For the third entry the delay is 0.06 s: its plate starts at
// 0.08 and its icon and caption at 0.12, and the caption ends last, at 0.42.
void popUpEntry(MenuItemSprite* item, float delay) {
    const auto run = [&](Part part, float wait, Action* action) {
        item->getNormalImage()->getChildByTag(part)->runAction(
            Sequence::create({DelayTime::create(delay + wait), action}));
    };
    item->setVisible(true);
    run(kPlate, 0.02f, Spawn::create({FadeIn::create(kPopSeconds), pop(kPopSeconds)}));
    run(kIcon, 0.06f, pop(kIconSeconds));
    run(kCaption, 0.06f, FadeIn::create(kPopSeconds));
}

}  // namespace

bool HomeMenu::init(NavigationNode* node) {
    // A null node is refused here, so the other methods use m_node without a check.
    if (!node || !Menu::init()) return false;
    m_node = node;
    updateNavNodes();
    observe(models()->getNavigationModel(), kNvaLockUpdate, &HomeMenu::updateNavNodes);
    observe(globalEvents(), kWeeklyUpdate, &HomeMenu::updateNavNodes);
    return true;
}

void HomeMenu::preloadPictures(const NavigationNode* node) {
    std::vector<std::string> files{kBackdropFile, plateFile('n'), plateFile('h')};
    for (char state : {'n', 'h'}) files.push_back(mainButtonFile(node->getID(), state));
    // Takes all children, whether offered now or not, so an entry that opens later has its
    // pictures loaded too. The names come from the same helpers that build the entries.
    for (const NavigationNode* feature : ArrayOf<NavigationNode>(node->getChildren())) {
        files.push_back(iconFile(feature));
        for (char state : {'n', 'h'}) files.push_back(captionFile(feature, state));
    }
    TextureCache::shared()->preloadImages(files);
}

void HomeMenu::setDelegate(NavigationDelegate* delegate) { m_delegate = delegate; }

void HomeMenu::updateNavNodes() {
    removeAllChildren();
    m_items.clear();
    m_backdrop.reset();
    // A locked node leaves the menu empty, without even its main button.
    if (!m_node->isUnlocked()) return;

    addMainButton();
    m_backdrop = NineSlice::create(kBackdropFile);
    if (m_backdrop) {
        m_backdrop->setName(fmt::format("backdrop{}", m_node->getID()));
        addChild(m_backdrop);
    }
    // Gathered before the first entry is added, since place needs the full count to tell whether
    // the last one stands alone.
    std::vector<const NavigationNode*> offered;
    for (const NavigationNode* feature : ArrayOf<NavigationNode>(m_node->getChildren())) {
        if (isOffered(feature)) offered.push_back(feature);
    }
    for (const NavigationNode* feature : offered) addEntry(feature, offered.size());
    fitBackdrop();
    // m_open outlives the rebuild, so an open cluster comes back at once, without popping up
    // again.
    updateView(false);
}

// The backdrop holds the entries on show and no more, so that a group of two gets a box of one row.
void HomeMenu::fitBackdrop() {
    if (!m_backdrop) return;
    std::optional<Rect> entries;
    for (MenuItemSprite* item : m_items)
        entries = entries ? entries->unionWith(item->boundingBox()) : item->boundingBox();
    // With no entries the box shrinks to nothing.
    if (!entries) return m_backdrop->setContentSize({});
    m_backdrop->setContentSize({entries->size.width + 2 * kBackdropMargin, entries->size.height + 2 * kBackdropMargin});
    m_backdrop->setPosition(entries->center());
}

void HomeMenu::addMainButton() {
    const unsigned id = m_node->getID();
    auto* button =
        DMenuItemImageSound::create(mainButtonFile(id, 'n'), mainButtonFile(id, 'h'), {this, &HomeMenu::toggleMenu});
    if (!button) return;
    button->setSound(configText("main_button_sfx"));
    button->setContentSize(kMainButtonSize);
    button->setName(fmt::format("menu{}", id));
    // The events' button is grey until they open, and takes its tap to say when.
    if (id == configUInt("WEEKLY_PARENT_NAV_ID") && !models()->getWeeklyModel()->isOpen()) {
        button->setReady(false);
        for (Node* image : {button->getNormalImage(), button->getSelectedImage()}) {
            if (image) image->setShader("shader_gray");
        }
    }
    addChild(button);
}

void HomeMenu::setClusterTop(float top) {
    m_clusterTop = top;
    updateNavNodes();
}

// Rows of two from the top down, a last entry alone in the middle of its row.
Point HomeMenu::place(unsigned index, std::size_t count) const {
    // At scale 0.66 an entry is 73.92 by 76.56. Of three entries, the first two stand at x -38.96
    // and 38.96 with their centres 43.28 below the top, and the third at x 0, another 80.56 down.
    const float width = kEntrySize.width * kEntryScale, height = kEntrySize.height * kEntryScale;
    const bool alone = index + 1 == count && index % 2 == 0;
    const float column = alone ? 0 : (index % 2 == 0 ? -0.5f : 0.5f);
    const float row = float(index / 2);
    return {column * (width + kEntryGap), m_clusterTop - kBackdropMargin - height / 2 - row * (height + kEntryGap)};
}

void HomeMenu::addEntry(const NavigationNode* feature, std::size_t count) {
    // Counts the entries already added, so one left out for a missing picture leaves no gap before
    // the next.
    const unsigned index = m_items.size();
    if (index == kMostEntries)
        return logError("home menu {} has no place left for entry {}", m_node->getID(), feature->getID());
    Node* normal = entryImage(feature, 'n');
    if (!normal) return;
    auto* item = MenuItemSprite::create(normal, entryImage(feature, 'h'), nullptr, {this, &HomeMenu::menuCallBack});
    // The count is capped at what can be placed, so that the last entry that fits is still
    // recognised as the last.
    item->setPosition(place(index, std::min(count, kMostEntries)));
    item->setScale(kEntryScale);
    item->setName(fmt::format("nav{}", int(feature->getType())));
    // A grey entry takes its tap to say when it opens.
    item->setReady(feature->isUnlocked());
    m_items.add(item);
    // The type goes along as the tag, since menuCallBack passes on just the item. The rising order
    // draws later entries over earlier ones.
    addChild(item, int(index), feature->getType());
}

void HomeMenu::menuCallBack(MenuItem* item) { navigateByTag(m_delegate, item); }

void HomeMenu::updateView(bool animated) {
    // Shared by all home menus and only ever raised, so the cluster opened last is drawn above its
    // neighbours.
    static int s_frontZOrder = 0;
    if (m_open && getParent()) getParent()->reorderChild(this, ++s_frontZOrder);
    m_onToggle(this);
    if (!m_backdrop) return;

    // When closed both are false, so the backdrop and the entries vanish at once; only opening is
    // animated.
    const bool popsUp = m_open && animated, shownAtOnce = m_open && !animated;
    m_backdrop->stopAllActions();
    m_backdrop->setScale(shownAtOnce ? 1 : 0);
    if (popsUp) m_backdrop->runAction(pop(kPopSeconds));
    for (unsigned place = 0; place < m_items.size(); ++place) {
        // Resets the entry even when it is about to pop up, because the animation starts from the
        // hidden values.
        showEntry(m_items.at(place), shownAtOnce);
        if (popsUp) popUpEntry(m_items.at(place), kStagger * float(place));
    }
}

void HomeMenu::toggleMenu() {
    const WeeklyModel* weekly = models()->getWeeklyModel();
    if (m_node->getID() == configUInt("WEEKLY_PARENT_NAV_ID") && !weekly->isOpen()) {
        const int days = weekly->getDaysToUnlock();
        tips()->alert(days == 1 ? localText("WEEKLY_OPENS_TOMORROW") : localText("WEEKLY_IS_LOCK%u", days));
        // While the events are shut a tap opens nothing, but a cluster that is already open goes
        // on to be closed.
        if (!m_open) return;
    }
    m_open = !m_open;
    updateView(true);
}

void HomeMenu::hide() {
    // Does nothing when already closed, so repeated calls do not reach m_onToggle.
    if (std::exchange(m_open, false)) updateView(true);
}

bool HomeMenu::ccTouchBegan(Touch* touch) {
    // A touch that hits none of this menu's items closes the cluster and is not claimed, so what
    // lies beneath can still take it.
    if (Menu::ccTouchBegan(touch)) return true;
    hide();
    return false;
}
