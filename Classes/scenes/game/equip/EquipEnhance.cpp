/*
 * Raises the enhance level of a piece in three ways: one step, automatically, or with the
 * strengthening item. setEquip watches the piece, and updateEquipInfo fills the view, while
 * updateReady decides how the buttons look and also runs when the player's data changes. A tap
 * checks the limits again, stores the level and coins of that moment with remember, and sends the
 * request. The three requests share one reply handler, which compares the reply with the stored
 * values to choose the effect. EnhanceEffect then plays over the game and removes itself.
 */
#include "scenes/game/equip/EquipEnhance.h"
#include "model/equip/EquipEvents.h"

#include <fmt/format.h>

#include "armature/Armature.h"
#include "components/DMessageBox.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/base/EventCenter.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/Label.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationDelegate.h"
#include "model/item/ItemModel.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/equip/EquipLook.h"
#include "utils/Lang.h"
#include "utils/SoundEvents.h"

using namespace equip;

namespace {

// The VIP level that opens automatic enhancement; the view also prints it as the requirement.
constexpr unsigned kAutoVip = 2;
constexpr unsigned kAutoPrivilege = 1;

// Either condition is enough: a player below the VIP level still gets in with the privilege.
bool autoOpen() {
    return player()->getVipLevel() >= kAutoVip || models()->getUserModel()->checkPrivilegeType(kAutoPrivilege);
}
// The rise counts from the centre of the design area: the number sits 60 above it and the critical
// word twice that, 120, so they do not overlap.
constexpr float kNumberRise = 60, kCritFontSize = 40;

unsigned held(unsigned itemId) { return models()->getItemModel()->getItemNum(itemId); }

}  // namespace

// Fails without the main armature. A missing prelude is not a failure: the main armature then
// starts at once.
bool EnhanceEffect::init(unsigned levels, bool crit, bool free) {
    if (!DEffectNode::init()) return false;
    m_armature = resources()->getUIAnimate("equipenhance");
    if (!m_armature) return false;
    m_armature->getAnimation()->addObserver({this, &EnhanceEffect::onComplete}, sp::COMPLETE);
    m_armature->setPosition(kDesignSize.center());
    // The levels gained, and the word for a critical enhancement, ride over the armature.
    auto* number = engine::BitmapLabel::create(fmt::format("+{}", levels), "fonts/level.fnt");
    number->setPosition(kDesignSize.center() + engine::Point{0, kNumberRise});
    addChild(number, 1);
    if (crit) {
        auto* word = engine::TtfLabel::create(localText("EquipEnhanceCrit"), "Arial", kCritFontSize);
        word->setPosition(kDesignSize.center() + engine::Point{0, 2 * kNumberRise});
        addChild(word, 1);
    }
    // A paid enhancement has no prelude, so the main armature starts right here.
    if (!free) {
        start();
        return true;
    }
    sp::Armature* prelude = resources()->getUIAnimate("equipenhancefree", sp::ZORDER);
    if (!prelude) {
        start();
        return true;
    }
    prelude->setPosition(kDesignSize.center());
    prelude->getAnimation()->addObserver({this,
                                          [this, prelude] {
                                              // The prelude goes before the main armature starts,
                                              // so the two never show together.
                                              prelude->removeFromParent();
                                              start();
                                          }},
                                         sp::COMPLETE);
    prelude->getAnimation()->playByIndex(0);
    addChild(prelude);
    return true;
}

// The armature joins the tree only here. Until then m_armature alone keeps it, which matters while
// a prelude is playing.
void EnhanceEffect::start() {
    m_armature->getAnimation()->playByIndex(0, -1, -1, false);
    addChild(m_armature);
}

void EnhanceEffect::onComplete() {
    callback();
    // Comes last, since it may release this node.
    removeFromParent();
}

bool EquipEnhance::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/equip/equipEnhance")) return false;
    m_model = models()->getEquipModel();
    // The layout has two buttons for each of these actions, and both of a pair share one handler.
    for (DButton* button : {m_pAutoEnhanceButton.get(), m_pAutoEnhanceButton1.get()})
        button->getButton()->setCallback({this, &EquipEnhance::onAutoEnhance});
    for (DButton* button : {m_pEnhanceButton.get(), m_pEnhanceButton1.get()})
        button->getButton()->setCallback({this, &EquipEnhance::onEnhance});
    m_pStengButton->getButton()->setCallback({this, &EquipEnhance::onItemStrengthen});
    // Coins can change while the view is open, and that alone changes what is affordable, so the
    // buttons follow the player as well as the piece.
    observe(player(), kUpdateUseinfo, &EquipEnhance::updateReady);
    return true;
}

// A level that the player cannot pay for takes the tap to say so, but looks shut.
void EquipEnhance::updateReady() {
    const EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return;
    // Treasures are paid for with items and other pieces with coins. Exactly the cost is enough:
    // 500 coins against a cost of 500 leave the button ready.
    const bool affordable =
        piece->getBaseInfo()->isTreasure()
            ? held(configUInt("ITEM_TREASURE_ENHANCE")) >= m_model->getEquipTreasureEnhanceCost(piece)
            : player()->getCoins() >= m_model->getEquipEnhanceCost(piece);
    for (DButton* button : {m_pEnhanceButton.get(), m_pEnhanceButton1.get()})
        button->getButton()->setReady(affordable && !piece->checkLevelLimit());
    // The strengthening item has its own cost and does not depend on the coins.
    m_pStengButton->getButton()->setReady(!piece->checkLevelLimit() &&
                                          held(unsigned(configFloat("EQUIP_MAGIC_STRENG_ITEM"))) >=
                                              m_model->getEquipEnhanceItemCost(piece));
}

void EquipEnhance::bind(LayoutBinder& layout) {
    layout.member("m_pEnhanceButton", m_pEnhanceButton);
    layout.member("m_pEnhanceButton1", m_pEnhanceButton1);
    layout.member("m_pAutoEnhanceButton", m_pAutoEnhanceButton);
    layout.member("m_pAutoEnhanceButton1", m_pAutoEnhanceButton1);
    layout.member("m_pStengButton", m_pStengButton);
    layout.member("m_pThreeNode", m_pThreeNode);
    layout.member("m_pTwoNode", m_pTwoNode);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pEquipGradeName", m_pEquipGradeName);
    layout.member("m_pRefineLevel", m_pRefineLevel);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pPropertyResult", m_pPropertyResult);
    layout.member("m_pEquipPropertyType", m_pEquipPropertyType);
    layout.member("m_pItemBox", m_pItemBox);
    layout.member("m_pItemName", m_pItemName);
    layout.member("m_pItemNeed", m_pItemNeed);
    layout.member("m_pItemCount", m_pItemCount);
    layout.member("m_pVipLvNeed", m_pVipLvNeed);
    layout.member("m_pDescWeapon", m_pDescWeapon);
    layout.member("m_pDescArmor", m_pDescArmor);
    layout.member("m_pDescOrnament", m_pDescOrnament);
    layout.member("m_pDescTreasure", m_pDescTreasure);
    layout.menu("closeCallBack", {this, &EquipEnhance::onClose});
}

void EquipEnhance::setEquip(EquipCurInfo* piece) {
    // Runs before the early return below, so a player who has gained a level sees the right node
    // even when the same piece is set again. The two nodes are opposites, and exactly one is
    // visible.
    m_pThreeNode->setVisible(float(player()->getUserLv()) >= configFloat("EQUIP_MAGIC_STRENG_LV"));
    m_pTwoNode->setVisible(!m_pThreeNode->isVisible());
    // The piece is already watched and shown. A null piece goes on to the watch, so it replaces
    // the former one.
    if (piece && piece == m_piece) return;
    // No call to updateEquipInfo follows, so the first fill depends on the watch running its
    // handler.
    m_piece.watch(piece, kUpdateEquipInfo, &EquipEnhance::updateEquipInfo);
}

void EquipEnhance::updateEquipInfo() {
    const EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return prompts::tip(localText("EquipInfoError"));
    const EquipBaseInfo* base = piece->getBaseInfo();
    fillHolder(m_pContainer, resources()->getEquipIcon(piece->getEquipId()));
    fillName(m_pEquipGradeName, piece);
    fillHolder(m_pRefineLevel, resources()->getUpLevel(std::int8_t(piece->getRefineLevel())));

    const EquipType type = base->getEquipType();
    // One description fits the type; for any other type all four stay hidden.
    m_pDescWeapon->setVisible(type == kEquipTypeWeapon);
    m_pDescArmor->setVisible(type == kEquipTypeArmor);
    m_pDescOrnament->setVisible(type == kEquipTypeOrnament);
    m_pDescTreasure->setVisible(type == kEquipTypeTreasure);
    const EquipPropType prop = mainStat(type);
    m_pProperty->setString(statText(m_model->computeEquipInfo(piece, prop, false)));
    m_pPropertyResult->setString(statText(m_model->computeEquipInfo(piece, prop, true)));
    m_pEquipPropertyType->setEquipType(prop);

    // The box shows what one level costs and how much of it the player holds: the treasure item,
    // or coins.
    if (base->isTreasure()) {
        const unsigned itemId = configUInt("ITEM_TREASURE_ENHANCE");
        fillHolder(m_pItemBox->getContainer(), resources()->getItemIcon50P(itemId));
        item::ItemBase* item = models()->getItemModel()->getItemBaseByID(itemId);
        m_pItemName->setString(item ? item->getItemName() : "");
        m_pItemCount->setString(fmt::format("{}", held(itemId)));
        m_pItemNeed->setString(fmt::format("X {}", m_model->getEquipTreasureEnhanceCost(piece)));
    } else {
        fillHolder(m_pItemBox->getContainer(), resources()->getItemIcon50P(configUInt("ITEM_COIN")));
        m_pItemName->setString(localText("Coin"));
        m_pItemCount->setString(fmt::format("{}", player()->getCoins()));
        m_pItemNeed->setString(fmt::format("X {}", m_model->getEquipEnhanceCost(piece)));
    }
    m_pVipLvNeed->setString(fmt::format("{}", kAutoVip));
    // These stay tappable while they look shut, because onAutoEnhance explains the missing VIP
    // level.
    for (DButton* button : {m_pAutoEnhanceButton.get(), m_pAutoEnhanceButton1.get()})
        button->getButton()->setReady(autoOpen());
    updateReady();
}

// The cap, and what one level costs: treasure items, or coins.
bool EquipEnhance::canPay() {
    const EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return false;
    // Checked before the cost, so a piece at its cap is reported as such even when the player
    // could not pay either.
    if (piece->checkLevelLimit()) {
        prompts::tip(localText("EquipMaxLevel"));
        return false;
    }
    // Stored for the reply handler, where unchanged coins must not make a treasure look free.
    m_treasure = piece->getBaseInfo()->isTreasure();
    if (!m_treasure) return prompts::hasCoins(m_model->getEquipEnhanceCost(piece));
    if (held(configUInt("ITEM_TREASURE_ENHANCE")) >= m_model->getEquipTreasureEnhanceCost(piece)) return true;
    prompts::tip(localText("ItemNotEnough"));
    return false;
}

// Has to run before the request is sent, because afterwards the player and the piece may already
// hold the new values. It reads m_piece without a check, so callers make sure that there is one.
void EquipEnhance::remember() {
    m_coinsBefore = player()->getCoins();
    m_levelBefore = m_piece->getLevel();
}

void EquipEnhance::onEnhance() {
    if (!canPay()) return;
    remember();
    httpClient()->enhanceEquip(m_piece->getId(), {this, &EquipEnhance::doEnhanceEquipCallBack});
}

void EquipEnhance::onAutoEnhance() {
    if (!m_piece) return;
    // hasVipLevel is asked only when neither the VIP level nor the privilege opens the feature.
    if (!autoOpen() && !prompts::hasVipLevel(kAutoVip)) return;
    if (!canPay()) return;
    remember();
    httpClient()->autoEnhanceEquip(m_piece->getId(), {this, &EquipEnhance::doEnhanceEquipCallBack});
}

void EquipEnhance::onItemStrengthen() {
    const EquipCurInfo* piece = m_piece;
    if (!piece) return;
    if (piece->checkLevelLimit()) return prompts::tip(localText("EquipMaxLevel"));
    const unsigned need = m_model->getEquipEnhanceItemCost(piece);
    // The item id is read from the config as a float, hence the cast.
    const unsigned have = held(unsigned(configFloat("EQUIP_MAGIC_STRENG_ITEM")));
    if (have < need) {
        DMessageBox::showMessageBox(localText("EquipItemNotSteng%d%d", need, have));
        return;
    }
    DMessageBox::showMessageBox(
        localText("EquipItemSteng%d%d", need, have),
        {this, [this](MessageType answer, DMessageBox*) {
             // The answer comes later than the tap, so the piece is checked again, and the coins
             // and level are taken now and not when the box opened.
             if (answer == kMessageTypeCancel || !m_piece) return;
             remember();
             httpClient()->itemstrengthenEquip(m_piece->getId(), {this, &EquipEnhance::doEnhanceEquipCallBack});
         }});
}

void EquipEnhance::doEnhanceEquipCallBack(JsonView, JsonView reply) {
    // A reply that arrives after the view has left the scene plays nothing.
    if (!succeeded(reply) || !isRunning()) return;
    JsonView data = reply["data"];
    // Signed, so that a level below the remembered one gives a negative number, which is clamped
    // to 0 below, and not a huge unsigned one. From level 12 to 15 the gain is 3.
    const int gained = int(data["equip"]["lv"].asUInt()) - int(m_levelBefore);
    // Unchanged coins mean that items paid. A reply without a coin value falls back to the
    // remembered amount and so counts as unchanged: 1000 before and 1000 or nothing in the reply
    // is free, 900 is not.
    const bool free = data["user"]["coin"].asUInt64(m_coinsBefore) == m_coinsBefore && !m_treasure;
    // A gain of more than one level shows the critical word.
    game()->playEffect(EnhanceEffect::create(unsigned(std::max(gained, 0)), gained > 1, free), false);
    engine::EventCenter::shared()->postNotification(kPlaySfx, engine::String::create("equip_enhance"));
}

// The formation screen takes precedence; the delegate is asked only when the view was not opened
// from there.
void EquipEnhance::onClose() {
    if (m_formation) return m_formation->showFormationView();
    if (m_delegate) m_delegate->closeInfoView(kEquipEnhance);
}
