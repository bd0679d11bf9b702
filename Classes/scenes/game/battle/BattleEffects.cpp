/*
 * Builds the full-screen start, win and lose animations over a menu item as large as the window. A
 * tap and the COMPLETE event of the closing animation both lead to close, whose body runs once, so
 * whichever comes first ends the effect and calls the callback.
 */
#include "scenes/game/battle/BattleEffects.h"

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "components/gui/DMenuItemImageSound.h"
#include "engine/scene/Director.h"
#include "engine/widget/Menu.h"

bool BattleFrameEffect::initWithAnimation(const std::string& name, bool closes) {
    if (!DEffectNode::init()) return false;
    auto* tapAnywhere = DMenuItemImageSound::create({this, &BattleFrameEffect::menuCallBack});
    engine::Size window = engine::Director::shared()->getWinSize();
    tapAnywhere->setContentSize(window);
    tapAnywhere->setPosition(window.center());
    engine::Menu* menu = engine::Menu::createWithItem(tapAnywhere);
    menu->setPosition({});
    addChild(menu);
    addAnimation(name, closes);
    return true;
}

sp::Armature* BattleFrameEffect::addAnimation(const std::string& name, bool closes) {
    sp::Armature* armature = resources()->getUIAnimate(name);
    if (!armature) {
        // With no armature no COMPLETE event would come, so the close is scheduled; closing at
        // once would run the callback while init is still under way.
        if (closes) scheduleOnce({this, [this] { close(); }}, 0);
        return nullptr;
    }
    if (closes) armature->getAnimation()->addObserver({this, &BattleFrameEffect::animateEnd}, sp::COMPLETE);
    armature->setPosition(kDesignSize.center());
    addChild(armature);
    return armature;
}

void BattleFrameEffect::close() {
    if (m_closed) return;
    m_closed = true;
    // This reference keeps the object alive to the end, since the callback or removeFromParent may
    // drop the last other one.
    RefPtr<BattleFrameEffect> self = this;
    removeAllChildren();
    callback();
    removeFromParent();
}

bool Win::init(unsigned grade) {
    bool stars = grade >= 1 && grade <= 3;
    // With stars the banner only shows, and the stars end the effect.
    if (!initWithAnimation("win", !stars)) return false;
    if (!stars) return true;
    // Grades 1 to 3 play the row's animations 0 to 2. If the row is missing, addAnimation has
    // already scheduled the close.
    if (sp::Armature* row = addAnimation("battlestar", true)) {
        row->getAnimation()->playByIndex(static_cast<int>(grade) - 1, -1, 0, true);
    }
    return true;
}
