/*
 * Builds the floating button and settles it at an edge after a drag. The base class does the
 * dragging; when a touch ends or is cancelled, adjustPosition takes the place where the button was
 * let go, asks glideTarget where to go and runs a short move there. Unread private messages come
 * before other news, both in the mark that setHaveNew shows and in the tab that chatCallback
 * opens.
 */
#include "scenes/game/chat/ChatButton.h"

#include "components/DesignSize.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/Menu.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/chat/ChatModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/chat/Chat.h"

using engine::Point;

namespace {

constexpr Point kBadgeAt{80, 70};
constexpr float kNumberScale = 0.68f, kNumberX = 5, kGlideSeconds = 0.1f;

}  // namespace

bool ChatButton::init() {
    if (!DDraggingView::init()) return false;
    auto* icon = engine::MenuItemImage::create("ui/chat/icon_chat_n.png", "ui/chat/icon_chat_h.png",
                                               {this, &ChatButton::chatCallback});
    m_dot = engine::Sprite::create("ui/chat/icon_prompt.png");
    auto* background = engine::Sprite::create("ui/common/bg_remind.png");
    m_number = engine::BitmapLabel::create("", "fonts/number_big.fnt");
    // All four are checked before the first is used below, so that a missing one fails init
    // instead of being dereferenced.
    if (!icon || !m_dot || !background || !m_number) return false;
    icon->setAnchorPoint({});
    icon->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::createWithItem(icon);
    menu->setAnchorPoint({});
    menu->setPosition(0, 0);
    menu->setContentSize(icon->getContentSize());

    m_dot->setAnchorPoint({});
    m_dot->setPosition(0, 0);
    m_dot->setVisible(false);

    m_badge = engine::Node::create();
    m_badge->setPosition(kBadgeAt);
    m_badge->setVisible(false);
    m_badge->addChild(background);
    m_number->setScale(kNumberScale);
    m_number->setPositionX(kNumberX);
    m_badge->addChild(m_number);

    // The button takes the icon's size, which glideTarget needs to keep all of it inside the edge.
    setContentSize(icon->getContentSize());
    addChild(menu, 0);
    addChild(m_dot, 1);
    addChild(m_badge, 1);
    return true;
}

void ChatButton::setHaveNew(bool news) {
    if (!m_dot) return;
    const unsigned count = models()->getChatModel()->getPrivateChatNew();
    // Badge and dot exclude each other: 3 unread private messages show the badge with 3 and no
    // dot, whatever `news` says; with none unread the dot follows `news`.
    m_badge->setVisible(count > 0);
    if (count > 0) m_number->setString(std::to_string(count));
    m_dot->setVisible(count == 0 && news);
}

void ChatButton::chatCallback() {
    ChatModel* chat = models()->getChatModel();
    const int tab = chat->getPrivateChatNew()                           ? chat::kChatChannelPrivate
                    : chat->getChatCheckType() == chat::kChatCheckGuild ? chat::kChatChannelGuild
                                                                        : chat::kChatChannelWorld;
    game()->openPopup(Chat::create(tab, 0));
}

bool ChatButton::ccTouchBegan(engine::Touch* touch) {
    m_held = DDraggingView::ccTouchBegan(touch);
    return m_held;
}

void ChatButton::ccTouchEnded(engine::Touch* touch) {
    m_held = false;
    DDraggingView::ccTouchEnded(touch);
    // Comes after the base class has handled the touch, as the glide starts from the position it
    // leaves.
    adjustPosition();
}

void ChatButton::ccTouchCancelled(engine::Touch* touch) {
    m_held = false;
    DDraggingView::ccTouchCancelled(touch);
    adjustPosition();
}

void ChatButton::setRest(engine::Point rest) {
    m_rest = rest;
    setPosition(rest);
}

void ChatButton::adjustPosition() {
    // A glide still running would pull against the new one.
    stopAllActions();
    // m_rest is the end of the glide, set before the move has run, so getRest gives the
    // destination while the button is still under way.
    m_rest = glideTarget(getPosition(), getContentSize(), engine::Director::shared()->getWinSize());
    runAction(engine::MoveTo::create(kGlideSeconds, m_rest));
}

// To the nearer of the two nearest edges of the design area, keeping the other coordinate where it can.
Point ChatButton::glideTarget(Point position, engine::Size size, engine::Size window) {
    const Point centre = position + Point(size.width / 2, size.height / 2);
    const bool left = centre.x < kDesignSize.width / 2;
    const bool bottom = centre.y < kDesignSize.height / 2;
    // Whole units are compared, and a tie goes to the bottom or top: 40.2 and 40.9 both become 40,
    // so dx < dy is false.
    const int dx = static_cast<int>(std::abs(left ? centre.x : kDesignSize.width - centre.x));
    const int dy = static_cast<int>(std::abs(bottom ? centre.y : kDesignSize.height - centre.y));
    const float minX = (window.width - kDesignSize.width) / 2, maxX = minX + kDesignSize.width - size.width;
    const float minY = (window.height - kDesignSize.height) / 2, maxY = minY + kDesignSize.height - size.height;

    Point target = position;
    if (dx < dy) {
        target.x = left ? minX : maxX;
        if (target.y < minY || target.y > maxY) target.y = bottom ? minY : maxY;
    } else {
        target.y = bottom ? minY : maxY;
        if (target.x < minX || target.x > maxX) target.x = left ? minX : maxX;
    }
    return target;
}
