/*
 * Runs the furnace screen: it checks the cost of the chosen mode, sends the request and plays the
 * result. A single make by herbs is answered in alchemyCallBack, which sets two timers, one to
 * show the pill and one to free the button. The other modes go through startDropAni, after which
 * dropCallBack and showItemCallBack1 schedule each other, pill by pill, until finishDropAni
 * restores the screen. While m_playing is set, taps on the modes, the item and the stop button all
 * end the batch early. The resting picture is drawn from the model's make state, on entering and
 * after a batch.
 */
#include "scenes/game/alchemy/AlchemyMakeView.h"

#include <cmath>

#include <fmt/format.h>

#include "components/DMessageBox.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "components/gui/UIAnimate.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/Label.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/config/ConfigModel.h"
#include "model/drop/DropEvents.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/navigation/Navigation.h"
#include "utils/Lang.h"

using namespace alchemy;

namespace {

constexpr unsigned kBatch = 10;
// Seconds. A single make shows its pill at 2.4 and frees the button at 2.7; in a batch each pill
// takes 2.4 + 0.3 = 2.7, so ten pills run for 27.
constexpr float kShowPillAfter = 2.4f, kMakeAgainAfter = 2.7f, kNextPillAfter = 0.3f;
constexpr float kFireGrow = 0.2f, kFireSettle = 0.1f, kFireFade = 0.2f;
// Indexed by stage: entry 0 is the unlit fire, entries 1 to 6 are the colours of the six stages.
constexpr const char* kFireImages[] = {"ui/alchemy/img_fireGray.png",   "ui/alchemy/img_fireWhite.png",
                                       "ui/alchemy/img_fireGreen.png",  "ui/alchemy/img_fireBlue.png",
                                       "ui/alchemy/img_firePurple.png", "ui/alchemy/img_fireOrange.png",
                                       "ui/alchemy/img_fireRed.png"};

unsigned herbId() { return configUInt("ITEM_ALCHEMY"); }

engine::Texture* fireOf(unsigned stage) {
    // A stage beyond the table is held to the last picture, so 9 gives entry 6.
    return engine::TextureCache::shared()->addImage(kFireImages[std::min<unsigned>(stage, std::size(kFireImages) - 1)]);
}

void fireAni(engine::Node* fire) {
    // A hide left pending by fireAni1 would put the fire out again after it was lit, so old
    // actions are stopped first.
    fire->stopAllActions();
    fire->setScale(0.3f);
    fire->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kFireGrow, 1.2f), engine::ScaleTo::create(kFireSettle, 1.0f)}));
}

// Hides the fire after a short wait, without changing its scale; setStage brings it back.
void fireAni1(engine::Node* fire) {
    fire->stopAllActions();
    fire->runAction(engine::Sequence::create({engine::DelayTime::create(kFireFade), engine::Hide::create()}));
}

void setEnabled(DButton* button, bool enabled) { button->getButton()->setEnabled(enabled); }

}  // namespace

bool AlchemyMakeView::init() {
    // The layout has to be loaded first, because the buttons and fire nodes used below are members
    // that bind ties to it.
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_model = models()->getAlchemyModel();
    m_pWishButton->getButton()->setCallback({this, &AlchemyMakeView::wishCallBack});
    m_pBtnEquip->getButton()->setCallback({this, &AlchemyMakeView::equipCallBack});
    for (unsigned index = 0; index < kStages; ++index) {
        // Each stage has two sprites: the grey one stays at the bottom, and the lit one above it
        // is shown, hidden and recoloured by setStage.
        m_baseFires[index] = engine::Sprite::createWithTexture(fireOf(0));
        m_litFires[index] = engine::Sprite::createWithTexture(fireOf(0));
        if (!m_baseFires[index] || !m_litFires[index]) return false;  // the fire's picture is damaged
        m_litFires[index]->setVisible(false);
        m_fires[index]->addChild(m_baseFires[index], 0);
        m_fires[index]->addChild(m_litFires[index], 1);
    }
    selectMode(kMakeOne);
    return true;
}

void AlchemyMakeView::bind(LayoutBinder& layout) {
    layout.member("m_pWishButton", m_pWishButton);
    layout.member("m_pBtnEquip", m_pBtnEquip);
    layout.member("m_pChiNum", m_pChiNum);
    layout.member("m_pYuanbao", m_pYuanbao);
    layout.member("m_pNeedChiNum", m_pNeedChiNum);
    layout.member("m_pNeedYuanbao", m_pNeedYuanbao);
    layout.member("m_pItemBox", m_pItemBox);
    layout.member("m_pStop", m_pStop);
    layout.member("m_pItemNone", m_pItemNone);
    layout.member("m_pAniGet", m_pAniGet);
    // Names in the layout count from 1 while the enum counts from 0, so selectCallBack1 picks
    // kMakeOne and selectCallBack4 picks kMakeTenWithGems.
    for (unsigned index = 0; index < kModes; ++index) {
        layout.member(fmt::format("m_pSelectButton{}", index + 1), m_modeButtons[index]);
        layout.menu(fmt::format("selectCallBack{}", index + 1), {this, [this, index] { selectMode(Mode(index)); }});
    }
    for (unsigned index = 0; index < kStages; ++index) {
        layout.member(fmt::format("m_pFire{}", index + 1), m_fires[index]);
        layout.member(fmt::format("m_pStage{}", index + 1), m_markers[index]);
    }
    layout.menu("stopCallBack", &AlchemyMakeView::stopCallBack);
    layout.menu("iteminfoCallBack", &AlchemyMakeView::iteminfoCallBack);
}

// The herbs are followed through the bag as well, so that a first herb gained here is counted.
void AlchemyMakeView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kUpdateAlchemyMakeStage, &AlchemyMakeView::updateView, Refresh::now);
    observe(models()->getItemModel(), kUpdateItemList, &AlchemyMakeView::followAlchemyItem, Refresh::now);
    observe(player(), kUpdateUseinfo, &AlchemyMakeView::updateUserInfo, Refresh::now);
    m_pStop->setVisible(false);
    m_pAniGet->stop();
    // What the furnace made last is put back at once, without animation.
    const AlchemyMakeState* furnace = m_model->getAlchemyMakeState();
    showDropItem(furnace->getLastId());
    setStage(unsigned(furnace->getStage()), false);
}

void AlchemyMakeView::updateView() { m_pItemNone->setVisible(m_model->getAlchemyMakeState()->getLastId() == 0); }

void AlchemyMakeView::followAlchemyItem() {
    item::ItemInfo* herbs = models()->getItemModel()->getItemInfoByID(herbId());
    // The model may hand out another record for the herbs, and then the watch has to move to it.
    // If the record is the same, or there is still none, only the count is written again.
    if (herbs != m_herbs) return m_herbs.watch(herbs, kUpdateItemInfo, &AlchemyMakeView::updataAlchemyItem);
    updataAlchemyItem();
}

void AlchemyMakeView::updataAlchemyItem() {
    m_pChiNum->setString(fmt::format("{}", models()->getItemModel()->getItemNum(herbId())));
    updateReady();
}

void AlchemyMakeView::updateUserInfo() {
    m_pYuanbao->setString(fmt::format("{}", player()->getPoints()));
    updateReady();
}

// Short of herbs or gems the button takes its tap to say so, but looks shut.
void AlchemyMakeView::updateReady() {
    // Depends on the mode, the herbs and the gems, so a change of any of them has to end here.
    // This is apart from setEnabled, which locks the button while pills are being shown.
    m_pWishButton->getButton()->setReady(models()->getItemModel()->getItemNum(herbId()) >= herbsNeeded(m_mode) &&
                                         player()->getPoints() >= gemsNeeded(m_mode));
}

unsigned AlchemyMakeView::herbsNeeded(Mode mode) const {
    // The gem modes take herbs too. At a cost of 3, both single modes need 3 and both modes of ten
    // need 30.
    const unsigned one = configUInt("ALCHEMY_ALCHEMY_COST");
    return mode == kMakeTen || mode == kMakeTenWithGems ? kBatch * one : one;
}

unsigned AlchemyMakeView::gemsNeeded(Mode mode) const {
    if (mode == kMakeOne || mode == kMakeTen) return 0;
    const unsigned one = configUInt("ALCHEMY_CALCHEMY_COST");
    // The discount is asked for the whole sum: at 20 gems a pill, a batch passes 200 in one call,
    // not 20 ten times.
    return models()->getUserModel()->getDiscountedPrice(mode == kMakeTenWithGems ? kBatch * one : one);
}

void AlchemyMakeView::selectMode(Mode mode) {
    // During a batch a tap on a mode only skips to the end; the mode stays as it was.
    if (m_playing) return finishDropAni();
    m_mode = mode;
    for (unsigned index = 0; index < kModes; ++index) {
        engine::MenuItem* item = m_modeButtons[index]->getButton();
        // The buttons work as a radio group, so every other one is unselected on each change.
        index == mode ? item->selected() : item->unselected();
    }
    m_pNeedChiNum->setString(fmt::format("{}", herbsNeeded(mode)));
    m_pNeedYuanbao->setString(fmt::format("{}", gemsNeeded(mode)));
    updateReady();
}

// The gems are checked against the discounted price that the mode shows.
void AlchemyMakeView::wishCallBack() {
    // Comes before any check of cost: at the limit nothing is sent, and the player is offered the
    // dissolve page instead.
    if (m_model->checkNumberLimit()) {
        DMessageBox::showMessageBox(localText("AlchemyNumLimit"), {this, [this](MessageType answer, DMessageBox*) {
                                                                       if (answer == kMessageTypeOk && m_delegate)
                                                                           m_delegate->showInfoView(kAlchemyDecompose,
                                                                                                    nullptr, nullptr);
                                                                   }});
        return;
    }
    // Herbs are checked for all modes, since those with gems use them as well; the gems follow in
    // their own cases.
    if (models()->getItemModel()->getItemNum(herbId()) < herbsNeeded(m_mode))
        return prompts::tip(localText("AlchemyNotEnough"));
    switch (m_mode) {
    // Only this mode is answered by alchemyCallBack. A single make with gems is played as a batch,
    // in the same way as the makes of ten.
    case kMakeOne: return httpClient()->alchemyAlchemy({this, &AlchemyMakeView::alchemyCallBack});
    case kMakeTen: return httpClient()->alchemyAlchemyTimes({this, &AlchemyMakeView::batchCallBack});
    case kMakeOneWithGems:
        if (!prompts::hasPoints(gemsNeeded(m_mode))) return;
        return httpClient()->alchemyCAlchemy({this, &AlchemyMakeView::batchCallBack});
    case kMakeTenWithGems:
        if (!prompts::hasPoints(gemsNeeded(m_mode))) return;
        return httpClient()->alchemyCAlchemyTimes({this, &AlchemyMakeView::batchCallBack});
    default: return;
    }
}

void AlchemyMakeView::equipCallBack() {
    game()->NavigateTo(navigation::kNavFormation, false, engine::Integer::create(1));
}

void AlchemyMakeView::stopCallBack() {
    // The check matters because whenLeaving calls this too: once a batch has ended, leaving must
    // not post its awards again.
    if (m_playing) finishDropAni();
}

// The furnace's result is not one of the player's pills: a record of its kind is shown.
void AlchemyMakeView::iteminfoCallBack() {
    if (m_playing) return finishDropAni();
    if (!m_delegate || !m_shownPill) return;
    if (AlchemyCurInfo* pill = AlchemyCurInfo::create(m_shownPill, 1))
        m_delegate->showInfoView(kAlchemyInfo, pill, nullptr);
}

void AlchemyMakeView::alchemyCallBack(JsonView, JsonView reply) {
    // The reply can arrive after the view has left the stage, when there is nothing to animate.
    if (!succeeded(reply) || !isRunning()) return;
    const AlchemyMakeState* furnace = m_model->getAlchemyMakeState();
    // The fire plays the stage from getLastStage. The current stage waits for showItemCallBack, so
    // that the lights change only when the pill is seen.
    playMakeAnimation(unsigned(furnace->getLastStage()), furnace->getLastId());
    scheduleOnceOnServer({this, &AlchemyMakeView::showItemCallBack}, kShowPillAfter);
    scheduleOnceOnServer({this, &AlchemyMakeView::dropAniCallBack}, kMakeAgainAfter);
    // Stays locked until dropAniCallBack, so that a second make cannot start over the running
    // animation. m_playing is not set here, so the modes can still be changed meanwhile.
    setEnabled(m_pWishButton, false);
}

void AlchemyMakeView::showItemCallBack() {
    const AlchemyMakeState* furnace = m_model->getAlchemyMakeState();
    showDropItem(furnace->getLastId());
    setStage(unsigned(furnace->getStage()), true);
}

void AlchemyMakeView::dropAniCallBack() { setEnabled(m_pWishButton, true); }

void AlchemyMakeView::batchCallBack(JsonView args, JsonView reply) {
    if (!succeeded(reply) || !isRunning()) return;
    startDropAni(args, reply);
}

// Pill k comes out of the fire of the stage that it was made in, and lights the stage that followed it.
void AlchemyMakeView::startDropAni(JsonView args, JsonView reply) {
    m_pills.clear();
    for (JsonView drop : reply["data"]["drops"].elements()) m_pills.push_back(drop["pill"]["aid"].asUInt());
    // The model's stage is read before setAlchemyMakeState overwrites it, and goes in front of the
    // reply's stages. From stage 2 with a reply of 3 and 1, the list is 2, 3, 1: the first pill
    // plays fire 2 and lights 3, the second plays fire 3 and lights 1.
    m_stages.assign(1, unsigned(m_model->getAlchemyMakeState()->getStage()));
    for (JsonView stage : reply["data"]["alchemyStages"].elements()) m_stages.push_back(stage.asUInt());
    const unsigned lastPill = m_pills.empty() ? 0 : m_pills.back();
    // Entry 0 is the starting stage, so a size of 1 means that the reply brought no stages, and
    // the furnace is put at stage 1.
    const unsigned lastStage = m_stages.size() > 1 ? m_stages.back() : 1;
    // The final state is stored before the first pill is played, so finishDropAni can read it from
    // the model however early the batch is cut off.
    m_model->setAlchemyMakeState(lastPill, AlchemyMakeStage(lastStage));

    setEnabled(m_pWishButton, false);
    setEnabled(m_pBtnEquip, false);
    m_index = 0;
    // The id comes from the request's arguments and is kept until finishDropAni posts it with
    // kShowDrops.
    m_batch = args["uuid"].asInt();
    m_playing = true;
    if (m_delegate) m_delegate->setTabEnable(false);
    m_pStop->setVisible(true);
    game()->getNavigation()->setNavEnabled(false);
    // Left by any way out mid-batch, the batch ends as a skip ends it: its awards shown, the bar back.
    whenLeaving([this] { stopCallBack(); });
    // Must come last: if the reply has no pills, this runs finishDropAni at once, and locks set
    // after it would never be undone.
    dropCallBack();
}

void AlchemyMakeView::dropCallBack() {
    // The normal end of a batch. Ten pills with ten stages in the reply make eleven entries in
    // m_stages, so the pills run out first, at index 10.
    if (m_index >= m_pills.size() || m_index >= m_stages.size()) return finishDropAni();
    playMakeAnimation(m_stages[m_index], m_pills[m_index]);
    scheduleOnceOnServer({this, &AlchemyMakeView::showItemCallBack1}, kShowPillAfter);
}

void AlchemyMakeView::showItemCallBack1() {
    if (m_index >= m_pills.size() || m_index >= m_stages.size()) return finishDropAni();
    showDropItem(m_pills[m_index]);
    // The index moves on before it is used, so the fires show the stage that followed this pill;
    // the next dropCallBack then plays that same stage.
    if (++m_index < m_stages.size()) setStage(m_stages[m_index], true);
    scheduleOnceOnServer({this, &AlchemyMakeView::dropCallBack}, kNextPillAfter);
}

void AlchemyMakeView::finishDropAni() {
    // The pending steps are cancelled first. m_pills stays filled and m_index goes back to 0, so a
    // step left over would start the batch again.
    unscheduleOnServer(&AlchemyMakeView::dropCallBack);
    unscheduleOnServer(&AlchemyMakeView::showItemCallBack1);
    // Posted while m_batch still holds the id, which is cleared below.
    globalEvents()->postNotification(kShowDrops, engine::Integer::create(m_batch));
    m_playing = false;
    m_index = 0;
    m_batch = 0;
    setEnabled(m_pWishButton, true);
    setEnabled(m_pBtnEquip, true);
    m_pAniGet->stopAtFirstFrame();
    m_pAniGet->stop();
    // Read from the model rather than from the lists, so a batch skipped at its third pill ends
    // with the same picture as one played through.
    const AlchemyMakeState* furnace = m_model->getAlchemyMakeState();
    showDropItem(furnace->getLastId());
    setStage(unsigned(furnace->getStage()), false);
    if (m_delegate) m_delegate->setTabEnable(true);
    m_pStop->setVisible(false);
    game()->getNavigation()->setNavEnabled(true);
}

void AlchemyMakeView::showDropItem(unsigned pillId) {
    m_shownPill = pillId;
    // The box is emptied before the lookup, so id 0 or an unknown id leaves it blank instead of
    // showing the previous pill.
    fillHolder(m_pItemBox->getContainer(), nullptr);
    m_pItemBox->getGrade()->setVisible(false);
    const AlchemyBaseInfo* base = pillId ? m_model->getAlchemyBaseInfoByID(pillId) : nullptr;
    if (!base) return;
    m_pItemBox->getGrade()->setVisible(true);
    m_pItemBox->getGrade()->setColor(m_model->getAlchemyColorByGrade(base->getAlchemyGrade()));
    fillHolder(m_pItemBox->getContainer(), resources()->getAlchemyIcon50P(base->getResId()));
}

// Stages above the last light every fire in the last stage's colour.
void AlchemyMakeView::setStage(unsigned stage, bool animate) {
    for (unsigned index = 0; index < kStages; ++index) {
        engine::Sprite* fire = m_litFires[index];
        // Stage 3 lights fires 0 to 2 in the colour of stage 3 and shows the marker at index 2.
        // Stage 0 lights nothing, and a stage above 6 shows no marker.
        const bool lit = index < stage;
        fire->setVisible(lit);
        if (lit) {
            // Needed without animation as well: a hide may be pending, or the fire may have been
            // stopped halfway through growing, which is why its scale is also set back to 1.
            fire->stopAllActions();
            fire->setTexture(fireOf(stage));
            animate ? fireAni(fire) : fire->setScale(1.0f);
        }
        m_markers[index]->setVisible(index + 1 == stage);
    }
}

void AlchemyMakeView::playMakeAnimation(unsigned stage, unsigned pillId) {
    // An unknown stage is dropped before the fires are hidden, so they stay as they are. Stage 0
    // hides them and changes the pill but starts no animation; stages 1 to 6 play "fire01" to
    // "fire06".
    if (stage > kStages) return;
    hideStageFire();
    if (stage >= 1) m_pAniGet->playWithName(fmt::format("fire0{}", stage));
    const AlchemyBaseInfo* base = pillId ? m_model->getAlchemyBaseInfoByID(pillId) : nullptr;
    // The pill's icon takes the place of the node in the animation's "dan" bone; for an unknown
    // pill the bone is left alone.
    if (base) m_pAniGet->replaceNodeInBone(resources()->getAlchemyIcon50P(base->getResId()), "dan", 0);
}

void AlchemyMakeView::hideStageFire() {
    for (engine::Sprite* fire : m_litFires) fireAni1(fire);
}
