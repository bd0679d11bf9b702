/*
 * Runs the guild quiz: it shows the current question, counts down to the next one and sends the
 * player's answer. Events from the model refill the page through updateView, which also resets the
 * countdown from the server's time. A right answer leaves its request's uuid in m_sequence, and
 * that value is handed on once, by the end of the gain animation, by cancelling or by closing;
 * whoever takes it sets it to 0, so the award is not announced twice.
 */
#include "scenes/game/guild/GuildQuestionView.h"

#include <limits>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/drop/DropEvents.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "network/HttpClient.h"
#include "scenes/game/guild/GuildHead.h"
#include "utils/Counts.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace guild;

namespace {

constexpr unsigned kRight = 1, kWrong = 2;

}  // namespace

bool GuildQuestionView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildBook")) return false;
    m_model = models()->getGuildModel();
    m_pQuestion->setString("");
    // A right answer's award shows however the quiz closes, its gain still playing or not.
    whenClosed([this] {
        if (m_sequence)
            globalEvents()->postNotification(kShowDrops, engine::Integer::create(int(std::exchange(m_sequence, 0))));
    });
    return true;
}

void GuildQuestionView::bind(LayoutBinder& layout) {
    layout.member("guild_head", m_head);
    layout.member("guild_question", m_pQuestion);
    layout.member("guild_answer0", m_pAnswer0);
    layout.member("guild_answer1", m_pAnswer1);
    layout.member("guild_yes", m_pYes);
    layout.member("guild_no", m_pNo);
    layout.member("guild_time", m_pTime);
    layout.member("guild_next", m_pNext);
    layout.menu("callBackYes", {this, [this] { answer(kAnswerYes); }});
    layout.menu("callBackNo", {this, [this] { answer(kAnswerNo); }});
    layout.menu("callBackCancel", &GuildQuestionView::callBackCancel);
}

void GuildQuestionView::onEnter() {
    m_sequence = 0;
    DLayer::onEnter();
    scheduleUpdateOnServer({this, &GuildQuestionView::update});
    observe(m_model, kGuildGet, &GuildQuestionView::updateView, Refresh::now);
    observe(m_model, kGuildGetNotice, &GuildQuestionView::updateNotice, Refresh::now);
    m_model->syncFromServer();
    m_model->getGuildNoticeByType(GuildNoticeTypeAnswer);
}

void GuildQuestionView::onExit() {
    m_filled = false;
    DLayer::onExit();
}

void GuildQuestionView::updateQuestion() {
    GuildUser* self = m_model->getSelfInfo();
    // An id of 0 means no question is open: the texts are emptied, both answers disabled and
    // m_pNext shown instead.
    GuildQuestion* question = self->getQuestionID() ? m_model->getGuildQuestion() : nullptr;
    m_pQuestion->setString(question ? question->questionStr : std::string());
    m_pAnswer0->setString(question ? question->answer1Str : std::string());
    m_pAnswer1->setString(question ? question->answer2Str : std::string());
    m_pYes->setEnabled(self->getQuestionID() != 0);
    m_pNo->setEnabled(self->getQuestionID() != 0);
    m_pNext->setVisible(!question);
    const unsigned interval = configUInt("GUILD_QUESTION_INTERVAL");
    // The inner call gives the seconds since the last answer, the outer what is left of the
    // interval: 300 with an answer 100 seconds ago leaves 200.
    m_countdown = float(remaining(interval, remaining(serverTime(), self->getLastAnswer())));
}

void GuildQuestionView::update(float dt) {
    m_countdown = std::max(0.0f, m_countdown - dt);
    if (m_countdown < std::numeric_limits<float>::epsilon()) {
        m_pTime->setVisible(false);
        m_model->askForQuestion();
        // Refilled right after asking, or the next frame would find zero and ask again.
        m_countdown = float(configUInt("GUILD_QUESTION_INTERVAL"));
        return;
    }
    m_pTime->setVisible(true);
    m_pTime->setString(TimeUtil::getSeconds2String(std::int64_t(m_countdown), "%H:%M:%S", ":", "%02d"));
}

void GuildQuestionView::updateView() {
    GuildInfo* guild = m_model->getGuildInfo();
    GuildUser* self = m_model->getSelfInfo();
    m_head->setName(guild->getName());
    m_head->setKnighthood(self->getKnighthoodName());
    m_head->setLevel(guild->getLevel());
    // The last argument is 0 for the first fill after entering and 0.2 for later ones; onExit
    // clears m_filled, so coming back starts at 0 again.
    m_head->setGuildExp(guild->getContributionLevel(), guild->getContributionNext(), m_filled ? 0.2f : 0);
    m_filled = true;
    m_head->setUserExp(self->getNextExp());
    updateQuestion();
}

void GuildQuestionView::updateNotice() { m_head->setNotice(m_model->getGuildNoticeByType(GuildNoticeTypeAnswer)); }

void GuildQuestionView::answer(unsigned answer) {
    // Without an open question a tap sends nothing.
    if (!m_model->getSelfInfo()->getQuestionID()) return;
    httpClient()->guildQues(answer, {this, &GuildQuestionView::callBackAnswer});
}

void GuildQuestionView::callBackAnswer(JsonView args, JsonView reply) {
    if (!succeeded(reply) || !isRunning()) return;
    const unsigned result = reply["data"]["res"].asUInt();
    m_sequence = 0;
    if (result == kWrong) {
        BaseTips::sharedTips()->alert(localText("GuildWrongAnswer"));
        updateView();
        if (m_delegate) m_delegate->willCloseQuestionView(0);
        return;
    }
    // Results other than right and wrong change nothing on the page.
    if (result != kRight) return;
    // Set before the animation starts, so that closing while it plays still shows the award.
    m_sequence = args["uuid"].asUInt();
    sp::Armature* armature = GuildExpEffect::getArmature(int(m_model->getGuildInfo()->getContributionAdded()),
                                                         int(m_model->getSelfInfo()->getContributionAdded()));
    // With no animation to wait for, its end is handled at once.
    if (!armature) return callBackShowExp();
    m_gain = armature;
    armature->getAnimation()->addObserver({this, &GuildQuestionView::callBackShowExp}, sp::COMPLETE);
    addChild(armature);
}

void GuildQuestionView::callBackShowExp() {
    if (m_sequence)
        globalEvents()->postNotification(kShowDrops, engine::Integer::create(int(std::exchange(m_sequence, 0))));
    if (m_gain) m_gain->removeFromParent();
    m_gain.reset();
    updateView();
    // The delegate comes last, since it may take the view down.
    if (m_delegate) m_delegate->willCloseQuestionView(0);
}

void GuildQuestionView::callBackCancel() {
    // The sequence is cleared before the delegate runs, so closing from inside that call finds 0
    // and posts nothing; without a delegate it stays.
    if (m_delegate) m_delegate->willCloseQuestionView(std::exchange(m_sequence, 0));
}
