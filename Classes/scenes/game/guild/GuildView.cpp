/*
 * Draws the guild's main page: its name, level and experience, three notices, a scrolling
 * announcement and a row of function cards. Model events run updateView, which also works out two
 * countdowns from server time, one for signing in and one for the next question. Scheduled ticks
 * then lower them and write them to the cards, while fillCell reads the same two fields when a
 * card is drawn. A tapped card comes back through tableCellTouched, which sends the sign request
 * itself and leaves other screens to the delegate.
 */
#include "scenes/game/guild/GuildView.h"

#include <fmt/format.h>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/DSprite.h"
#include "components/gui/DProgressBar.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/RichLabel.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "network/HttpClient.h"
#include "scenes/game/guild/GuildHead.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace guild;

namespace {

constexpr engine::Size kCardSize{210, 510};
// Cards with index 0 to 3 are enabled; later ones are shown grey.
constexpr unsigned kEnabledCards = 4;
const engine::Color3B kGreyed{255, 120, 255};

}  // namespace

void GuildCell::bind(LayoutBinder& layout) {
    layout.member("m_pPageEnabled", m_pPageEnabled);
    layout.member("m_pPageDisabled", m_pPageDisabled);
    layout.member("m_pTime", m_pTime);
    layout.member("m_pTimePos1", m_pTimePos1);
    layout.member("m_pTimePos2", m_pTimePos2);
    layout.member("m_pTouch1", m_pTouch1);
    layout.member("m_pTouch2", m_pTouch2);
    layout.menu("touchCallBack", &GuildCell::touchCallBack);
}

void GuildCell::onEnter() {
    ListCell::onEnter();
    // Neighbouring cards differ: even ones use the first time position and touch item, odd ones
    // the second. The index is known by the time the cell enters, so the choice is made here.
    const bool odd = getIdx() % 2 == 1;
    m_pTime->setPosition((odd ? m_pTimePos2 : m_pTimePos1)->getPosition());
    m_pTouch1->setVisible(!odd);
    m_pTouch2->setVisible(odd);
}

// Builds two copies of the picture, one plain and one tinted for the disabled page, so that
// changing state later only switches visibility. An unchanged path skips the work, and a picture
// that cannot be made leaves its page empty.
void GuildCell::setFileName(const std::string& path) {
    if (path == m_fileName) return;
    m_fileName = path;
    for (engine::Node* page : {m_pPageEnabled.get(), m_pPageDisabled.get()}) {
        page->removeAllChildren();
        DSprite* card = DSprite::create(path);
        if (!card) continue;
        card->setPosition(page->getContentSize().center());
        if (page == m_pPageDisabled) card->setHsvColorModify(kGreyed);
        page->addChild(card);
    }
}

void GuildCell::setEnabled(bool enabled) {
    m_enabled = enabled;
    showPage();
}

// A card that counts down to its next use is grey meanwhile, and takes its tap to say so.
void GuildCell::setTime(unsigned seconds) {
    m_waiting = seconds > 0;
    m_pTime->setVisible(m_waiting);
    if (seconds) m_pTime->setString(TimeUtil::getSeconds2String(seconds, "%H:%M:%S", ":", "%02d"));
    showPage();
}

// Exactly one of the two pages is visible. A card is grey when it is disabled or waiting, but its
// touch items depend on waiting alone. Both setEnabled and setTime end here, so their order does
// not matter.
void GuildCell::showPage() {
    m_pPageEnabled->setVisible(m_enabled && !m_waiting);
    m_pPageDisabled->setVisible(!m_enabled || m_waiting);
    for (engine::MenuItem* touch : {m_pTouch1.get(), m_pTouch2.get()}) touch->setReady(!m_waiting);
}

void GuildCell::touchCallBack() {
    // fillCell sets the view; a cell without one ignores the tap.
    if (m_view) m_view->tableCellTouched(this);
}

bool GuildView::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_model = models()->getGuildModel();
    m_funcs = m_model->getGuildFuncList();
    m_guildExpBar->setPercent(0);
    for (unsigned i = 0; i < 3; ++i) {
        auto* plain = dynamic_cast<engine::TtfLabel*>(m_notices[i].get());
        // The layout must supply a TtfLabel for each notice, since the rich label is made from it;
        // otherwise the view fails to initialise. The plain label is then emptied so that its text
        // does not show as well.
        if (!plain || !(m_richNotices[i] = engine::RichLabel::replacing(plain))) return false;
        plain->setString("");
    }
    m_guildAnnounce->setString("");
    m_table = ListView<GuildCell>::addTo(m_pContainer, kCardSize, kCellLayout, {this, &GuildView::fillCell});
    m_table->setDirection(engine::kScrollHorizontal);
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_table->setCount(m_funcs.size());
    return true;
}

void GuildView::bind(LayoutBinder& layout) {
    layout.member("guild_name", m_guildName);
    layout.member("guild_level", m_guildLevel);
    layout.member("guild_position", m_guildPosition);
    layout.member("guild_exp", m_guildExp);
    layout.member("guild_exp_bar", m_guildExpBar);
    layout.member("guild_next_exp", m_guildNextExp);
    for (unsigned i = 0; i < 3; ++i) layout.member(fmt::format("guild_notice_{}", i), m_notices[i]);
    layout.member("guild_announce", m_guildAnnounce);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pNodeRequestNum", m_pNodeRequestNum);
    layout.menu("guild_edit_announce", {this, [this] {
                                            if (m_delegate) m_delegate->willShowNoticeView();
                                        }});
    layout.menu("guild_manage", {this, [this] {
                                     if (m_delegate) m_delegate->willShowManageView();
                                 }});
    layout.menu("guild_rank", {this, [this] {
                                   if (m_delegate) m_delegate->willShowRankView();
                               }});
    layout.menu("guild_shop", {this, [this] {
                                   if (m_delegate) m_delegate->willShowMallView();
                               }});
}

void GuildView::onEnter() {
    DLayer::onEnter();
    // Null on the first entry, because the marquee is only made by the first refresh. On later
    // entries it is set back to its start.
    if (m_marquee) {
        m_marquee->setStack(0);
        m_marquee->setFirst(true);
    }
    m_model->syncGuildApplyList();
    observe(m_model, kGuildApplyList, &GuildView::updateView);
    observe(m_model, kGuildGet, &GuildView::updateView, Refresh::now);
    observe(m_model, kGuildGetNotice, &GuildView::updateNoticeView, Refresh::now);
}

void GuildView::updateView() {
    const GuildPosition position = m_model->getSelfInfo()->getPosition();
    engine::Array* applications = m_model->getGuildApplication();
    // The mark for waiting applications shows only to an assistant or the president, and only when
    // the list has entries.
    m_pNodeRequestNum->setVisible(applications && !applications->empty() &&
                                  (position == GuildPositionAssistant || position == GuildPositionPresident));
    updateViewWithDurOfPB(0.2f);
}

void GuildView::updateViewWithDurOfPB(float duration) {
    GuildUser* self = m_model->getSelfInfo();
    GuildInfo* guild = m_model->getGuildInfo();
    m_guildName->setString(guild->getName());
    m_guildLevel->setString(fmt::format("{}", guild->getLevel()));
    m_guildPosition->setString(self->getKnighthoodName());
    m_guildExp->setString(guildtext::amountOrDashes(self->getNextExp()));
    auto [text, fraction] = guildtext::progress(guild->getContributionLevel(), guild->getContributionNext());
    m_guildNextExp->setString(text);
    m_guildExpBar->setPercent(fraction, duration);
    // Made once, on the first refresh, because its place and width come from the bound label. The
    // label's set width is used if it has one, otherwise the width of its content.
    if (!m_marquee) {
        const float width = m_guildAnnounce->getDimensions().width;
        m_marquee = DMarqueeView::create(std::trunc(width > 0 ? width : m_guildAnnounce->getContentSize().width));
        m_marquee->setDataSource(this);
        // Beside the label rather than in it: a label draws no children.
        const engine::Size size = m_guildAnnounce->getContentSize();
        const engine::Point anchor = m_guildAnnounce->getAnchorPoint();
        // Turns the label's anchored position into its lower left corner: at (300, 100) with size
        // 200 by 40 and anchor (0.5, 0.5), the marquee goes to (200, 80).
        m_marquee->setPosition(m_guildAnnounce->getPosition() -
                               engine::Point{size.width * anchor.x, size.height * anchor.y});
        m_guildAnnounce->getParent()->addChild(m_marquee);
    }

    const unsigned now = serverTime();
    // Seconds from the server's present time to the start of its next day, when signing in opens
    // again. An hour before that it is 3600. The tick runs only for a member who has signed.
    m_signCountdown = float(TimeUtil::getDiff(now, TimeUtil::getStartTimeOfTomorrow(now)));
    if (self->getIsSigned()) scheduleUpdateOnServer({this, &GuildView::update});

    const unsigned interval = configUInt("GUILD_QUESTION_INTERVAL");
    if (self->getQuestionID()) {
        // With a question on offer the card shows no time, whatever this value is: both fillCell
        // and updateQuestion show 0 then.
        m_questionCountdown = float(interval);
    } else {
        // Signed, so a last answer ahead of the server's clock gives a negative value rather than
        // a huge one; in that case the countdown is left as it is and nothing is scheduled.
        const int elapsed = int(now - self->getLastAnswer());
        // The old tick is removed before a new one may be added, so repeated refreshes do not
        // leave one running that is no longer wanted.
        unscheduleOnServer(&GuildView::updateQuestion);
        if (elapsed >= 0) {
            // With an interval of 600, 450 elapsed leaves 150 to count down. At 700 the countdown
            // is 0 and the direct call with 1 takes it below zero, which asks for a question at
            // once. At exactly 600 it is scheduled with 0 left, and the first tick that takes time
            // off it asks.
            if (unsigned(elapsed) > interval) {
                m_questionCountdown = 0;
                updateQuestion(1);
            } else {
                m_questionCountdown = float(interval - unsigned(elapsed));
                scheduleOnServer({this, &GuildView::updateQuestion}, 0);
            }
        }
    }
    // Last, because fillCell reads the countdowns worked out above.
    m_table->setCount(m_funcs.size());
}

void GuildView::update(float dt) {
    GuildUser* self = m_model->getSelfInfo();
    m_signCountdown -= dt;
    if (m_signCountdown < 0) {
        m_signCountdown = 0;
        // Cleared before updateView, which would otherwise schedule this tick again for a member
        // still marked as signed.
        self->setIsSigned(false);
        unscheduleUpdateOnServer();
        updateView();
    }
    if (self->getIsSigned()) showCardTime(kMenuSign, unsigned(m_signCountdown));
}

void GuildView::updateQuestion(float dt) {
    m_questionCountdown -= dt;
    if (m_questionCountdown < 0) {
        m_questionCountdown = 0;
        // Stopped before asking, so that one expired countdown does not ask again on the next
        // tick.
        unscheduleOnServer(&GuildView::updateQuestion);
        m_model->askForQuestion();
    }
    showCardTime(kMenuQuestion, m_model->getSelfInfo()->getQuestionID() ? 0 : unsigned(m_questionCountdown));
}

void GuildView::showCardTime(unsigned index, unsigned seconds) {
    // A card that is not in the table at the moment is skipped; it gets its time from fillCell
    // when it is drawn.
    if (GuildCell* card = m_table->cellAt(index)) card->setTime(seconds);
}

void GuildView::fillCell(GuildCell* cell, unsigned index) {
    GuildUser* self = m_model->getSelfInfo();
    cell->setGuildView(this);
    if (GuildFunc* func = m_funcs.at(index)) cell->setFileName(func->getIconPath());
    cell->setEnabled(index < kEnabledCards);
    unsigned time = 0;
    // The kMenu values are used as card indexes here and in showCardTime, while tableCellTouched
    // takes the type from the function itself. The function list therefore has to keep the sign
    // and question entries at the indexes equal to their types.
    if (index == kMenuSign && self->getIsSigned()) time = unsigned(m_signCountdown);
    if (index == kMenuQuestion && !self->getQuestionID()) time = unsigned(m_questionCountdown);
    cell->setTime(time);
}

void GuildView::tableCellTouched(GuildCell* cell) {
    // Ignores taps while the view is hidden, and an index beyond the function list, which would
    // have no type to read.
    if (!isVisible() || cell->getIdx() >= m_funcs.size()) return;
    GuildUser* self = m_model->getSelfInfo();
    switch (m_funcs.at(cell->getIdx())->getMenuType()) {
    case kMenuSign:
        // The card still takes a tap while it counts down; the member is told why instead of a
        // second request being sent.
        if (self->getIsSigned()) return BaseTips::sharedTips()->alert(localText("GuildSignError"));
        return httpClient()->guildSign({this, &GuildView::callBackSign});
    case kMenuTree:
        if (m_delegate) m_delegate->willShowTreeView();
        return;
    case kMenuQuestion:
        if (!self->getQuestionID()) return BaseTips::sharedTips()->alert(localText("GuildQuestionError"));
        if (m_delegate) m_delegate->willShowQuestionView();
        return;
    case kMenuShop:
        if (m_delegate) m_delegate->willShowMallView();
        return;
    default: return;
    }
}

void GuildView::callBackSign(JsonView, JsonView reply) {
    if (!succeeded(reply) || !isRunning()) return;
    // Starts the countdown on the card now, without waiting for the refresh that follows the gain
    // effect.
    scheduleUpdateOnServer({this, &GuildView::update});
    showGain();
}

void GuildView::showGain() {
    sp::Armature* armature = GuildExpEffect::getArmature(int(m_model->getGuildInfo()->getContributionAdded()),
                                                         int(m_model->getSelfInfo()->getContributionAdded()));
    // Without an effect the page is refreshed at once; otherwise callBackShowExp does it on
    // completion.
    if (!armature) return updateView();
    if (m_gain) m_gain->removeFromParent();
    m_gain = armature;
    armature->getAnimation()->addObserver({this, &GuildView::callBackShowExp}, sp::COMPLETE);
    addChild(armature);
}

void GuildView::callBackShowExp() {
    if (m_gain) m_gain->removeFromParent();
    m_gain.reset();
    updateView();
}

void GuildView::updateNoticeView() {
    // All three lines are cleared first, so those without a notice stay blank when there are fewer
    // than three.
    for (auto& label : m_richNotices) label->setString("");
    ArrayOf<GuildNotice> notices(m_model->getGuildNoticeByType(GuildNoticeTypeNone));
    const unsigned shown = std::min(3u, notices.size());
    for (unsigned line = 0; line < shown; ++line)
        m_richNotices[line]->setString(notices.at(shown - 1 - line)->getMarquee());
}

engine::String* GuildView::getMarqueeText() {
    GuildInfo* guild = m_model->getGuildInfo();
    // The announcement is escaped so that markup characters in it appear as text instead of being
    // read as formatting. Without a guild the marquee gets an empty string.
    return engine::String::create(guild ? engine::escapeMarkup(guild->getAnnouncement()) : std::string());
}
