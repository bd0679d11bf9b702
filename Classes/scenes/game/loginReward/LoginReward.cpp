/*
 * Runs a popup of reels, one for each login day, each with a claim button. A claim passes from
 * onGetReward() to the server, and GetRewardResult() reads the drop, has the header hold back a
 * coin or point amount and calls spin(). When the reel stops, onComplete() stamps the day as
 * claimed, releases the held amount and shows the close control if no day is left. The per-day
 * arrays share one index: requests and button tags count days from 1, while the arrays and the
 * reels' tags count from 0.
 */
#include "scenes/game/loginReward/LoginReward.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/drop/Drop.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/user/UserInfoView.h"
#include "utils/Bits.h"
#include "utils/Lang.h"

namespace {

constexpr int kIdleTag = 110, kSpinTag = 104, kClaimedTag = 111;
constexpr engine::Color3B kClaimedColor{0x74, 0xdc, 0x6c};
constexpr const char* kDefaultFace = "ui/loginReward/loginReward/default.png";
constexpr const char* kTitles[] = {"fristday", "secondday", "thridday"};

LoginRewardModel* loginRewards() { return models()->getLoginRewardModel(); }

std::string facePicture(unsigned id) { return fmt::format("ui/loginReward/loginReward/{}.png", id); }

// Id 0 gives null rather than a node, and spin() hands such nulls on to the reel.
LoginRewardNode* face(unsigned id, unsigned amount) {
    return id ? LoginRewardNode::create(facePicture(id), std::to_string(amount)) : nullptr;
}

void addPicture(engine::Node* holder, const std::string& picture) {
    if (engine::Sprite* sprite = engine::Sprite::create(picture)) holder->addChild(sprite);
}

// The tag lets a caller find or remove the animation later; one that is never looked up keeps -1.
void addAnimation(engine::Node* holder, const char* name, int tag = -1) {
    if (sp::Armature* animation = resources()->getUIAnimate(name, sp::RENDER_TYPE(0)))
        holder->addChild(animation, 0, tag);
}

// A claimed day says so in place of its button, unlike a day still to come.
void showClaimed(engine::MenuItem* button) {
    engine::Node* holder = button->getParent();
    // The stamp's tag makes a second call return here, so UpdateInfo() and onComplete() can both
    // ask for it without stacking stamps.
    if (!holder || holder->getChildByTag(kClaimedTag)) return;
    button->setVisible(false);
    engine::Sprite* stamp = engine::Sprite::create("ui/loginReward/claimed.png");
    if (!stamp) return;
    // The stamp shares the button's parent, so the button's position can be copied without
    // converting coordinates.
    stamp->setPosition(button->getPosition());
    holder->addChild(stamp, 0, kClaimedTag);
    engine::TtfLabel* label = engine::TtfLabel::create(localText("LoginRewardClaimed"), "Arial", 22);
    label->setColor(kClaimedColor);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(stamp->getContentSize().center());
    stamp->addChild(label);
}

}  // namespace

// A face

bool LoginRewardNode::init(const std::string& picture, const std::string& text) {
    if (!engine::Node::init()) return false;
    // A picture or label that can't be created is left out, and the face is still valid.
    if (engine::Sprite* sprite = engine::Sprite::create(picture)) {
        sprite->setAnchorPoint({0, 0});
        addChild(sprite);
    }
    if (engine::BitmapLabel* label = engine::BitmapLabel::create(text, "fonts/warrior_value.fnt")) {
        // Anchored at the middle of its foot, so an amount of any length stays centred on x 70.
        label->setAnchorPoint({0.5f, 0});
        label->setPosition(70, 0);
        addChild(label);
    }
    return true;
}

// The popup

bool LoginReward::init() {
    // The layout must be loaded before the loop, which takes each reel's size from its bound
    // holder.
    if (!DPopup::init(true) || !addLayout(kLayout)) return false;
    for (unsigned i = 0; i < kDays; ++i) {
        m_reels[i] =
            DOneArmBandit::create(LoginRewardNode::create(kDefaultFace, ""), this, m_holder[i]->getContentSize());
        // The tag is the zero-based index by which onStart() and onComplete() find the day of the
        // reel that called.
        m_reels[i]->setTag(int(i));
    }
    UpdateInfo();
    m_TouchBack->setVisible(false);
    // Closed mid-spin, by whatever route, it gives the header back what it held.
    whenClosed([this] {
        for (RefPtr<user::UserInfoDiff>& pending : m_pending) {
            // The exchange empties the slot before the header is told, so an amount released here
            // or in onComplete() is not released again.
            if (pending) UserInfoView::sharedUserInfoView()->removeDiff(std::exchange(pending, nullptr));
        }
    });
    return true;
}

void LoginReward::bind(LayoutBinder& layout) {
    layout.member("m_firstDayBackground", m_background[0]);
    layout.member("m_secondDayBackground", m_background[1]);
    layout.member("m_thridDayBackground", m_background[2]);
    layout.member("m_firstDayContiner", m_holder[0]);
    layout.member("m_secondDayContiner", m_holder[1]);
    layout.member("m_thirdDayContiner", m_holder[2]);
    layout.member("m_firstDayContinerTitle", m_title[0]);
    layout.member("m_secondDayContinerTitle", m_title[1]);
    layout.member("m_thridDayContinerTitle", m_title[2]);
    layout.member("m_firstDayReward", m_claim[0]);
    layout.member("m_secondDayReward", m_claim[1]);
    layout.member("m_thirdDayReward", m_claim[2]);
    layout.member("m_TouchBack", m_TouchBack);
    layout.members("m_pEffectNode{}", m_pEffectNode, 0);
    layout.menu("onGetReward", &LoginReward::onGetReward);
    layout.menu("onTouchBack", &LoginReward::onTouchBack);
}

void LoginReward::UpdateInfo() {
    const std::array<bool, kDays> waiting = loginRewards()->GetLoginAwardDays();
    for (unsigned i = 0; i < kDays; ++i) {
        m_background[i]->removeAllChildren();
        m_title[i]->removeAllChildren();
        m_holder[i]->removeAllChildren();
        // The reel went out with the holder's other children just above; the reference in m_reels
        // keeps it alive to be added again.
        m_holder[i]->addChild(m_reels[i]);
        const bool lit = waiting[i];
        // A day that isn't waiting counts as done, whether claimed or still to come. With waiting
        // days {false, true, false}, m_done starts as {true, false, true}, and the close control
        // appears as soon as the second reel stops.
        m_done[i] = !lit;
        m_claim[i]->setEnabled(lit);
        addPicture(m_background[i], lit ? "ui/loginReward/bg_OneArmBandit_h.png" : "ui/loginReward/OneArmBandit_l.png");
        addPicture(m_title[i], fmt::format("ui/loginReward/font_{}_{}.png", kTitles[i], lit ? "h" : "l"));
        if (lit) addAnimation(m_background[i], "loginreward_n", kIdleTag);
        // Only days whose bit is set in the award mask get the stamp; other days that aren't
        // waiting keep a disabled button.
        if (loginRewards()->getLoginAward() & nthBit(i + 1)) showClaimed(m_claim[i]);
    }
}

void LoginReward::onGetReward(engine::MenuItem* sender) {
    const int day = sender ? sender->getTag() : 0;
    // A null sender gives day 0 and falls out with the other tags outside 1 to kDays. The claiming
    // flag stops a second request for a day whose first is still under way.
    if (day < 1 || day > int(kDays) || m_claiming[unsigned(day - 1)]) return;
    m_claiming[unsigned(day - 1)] = true;
    m_claim[unsigned(day - 1)]->setEnabled(false);
    httpClient()->getLoginReward(unsigned(day), {this, &LoginReward::GetRewardResult});
}

// A refused claim gives the day back, and lets the player leave.
void LoginReward::GetRewardResult(JsonView args, JsonView reply) {
    // The day comes from args and not from a member, since claims for several days can be under
    // way at once.
    const unsigned day = args["id"].asUInt();
    // A reply may arrive after the popup has left the stage, and going on would put an amount into
    // the header when the closing hook may already have run.
    if (!isRunning() || day < 1 || day > kDays) return;
    const unsigned i = day - 1;
    if (!succeeded(reply)) {
        m_claiming[i] = false;
        m_claim[i]->setEnabled(true);
        m_TouchBack->setVisible(true);
        return;
    }
    JsonView award = reply["data"]["drop"];
    // Only the low 16 bits are the type, so 0x20003 is read as 3. A drop without a type becomes 0.
    const unsigned type = award.has("type") ? award["type"].asUInt() & 0xffff : 0;
    unsigned amount = 0;
    // Only coins and points have an amount to hold back; other types go to spin() with amount 0.
    if (type == drop::kDropTypeCoin || type == drop::kDropTypePoint) {
        const bool coins = type == drop::kDropTypeCoin;
        amount = award[coins ? "coin" : "point"].asUInt();
        m_pending[i] = user::UserInfoDiff::create();
        if (coins) {
            m_pending[i]->coins = amount;
        } else {
            m_pending[i]->points = int(amount);
        }
        // Must come before spin(), which calls onComplete() at once for an award without a face.
        // In the other order onComplete() would find nothing to release, and the amount would stay
        // held until the popup closes.
        UserInfoView::sharedUserInfoView()->addDiff(m_pending[i]);
    }
    spin(day, type, amount);
}

// An award that no face shows stops the reel at once.
void LoginReward::spin(unsigned day, unsigned type, unsigned amount) {
    const unsigned i = day - 1;
    const loginreward::LoginRewardResult result =
        loginRewards()->getLoginAwardResult(day, type, amount, player()->getUserLv());
    // onComplete() does all the closing work for the day, so this path still stamps it and
    // releases its amount.
    if (result.id == 0) return onComplete(m_reels[i]);
    std::array<engine::Node*, DOneArmBandit::kReelPictures> others{};
    // Both result.ids and result.nums need at least kReelPictures entries, since the loop is
    // bounded by the reel's count alone.
    for (std::size_t k = 0; k < others.size(); ++k) others[k] = face(result.ids[k], result.nums[k]);
    m_reels[i]->setData(face(result.id, result.num), others.data());
    m_reels[i]->start();
}

void LoginReward::onStart(engine::Node* reel) {
    // A negative tag turns into a huge unsigned value, so the one test below rejects tags on both
    // sides of the range.
    const unsigned i = unsigned(reel->getTag());
    if (i >= kDays) return;
    // Hidden and not removed, because onComplete() shows the same node again.
    if (engine::Node* idle = m_background[i]->getChildByTag(kIdleTag)) idle->setVisible(false);
    addAnimation(m_background[i], "loginreward_h", kSpinTag);
}

// Also reached straight from spin() without onStart() before it; then there is no spin animation
// to remove and the idle one was never hidden.
void LoginReward::onComplete(engine::Node* reel) {
    const unsigned i = unsigned(reel->getTag());
    if (i >= kDays) return;
    m_background[i]->removeChildByTag(kSpinTag);
    if (engine::Node* idle = m_background[i]->getChildByTag(kIdleTag)) idle->setVisible(true);
    addAnimation(m_pEffectNode[i], "loginreward_o");
    showClaimed(m_claim[i]);
    m_done[i] = true;
    // The button stays disabled and hidden, so clearing this flag doesn't open the day again.
    m_claiming[i] = false;
    if (m_pending[i]) UserInfoView::sharedUserInfoView()->removeDiff(std::exchange(m_pending[i], nullptr));
    if (std::ranges::all_of(m_done, [](bool done) { return done; })) m_TouchBack->setVisible(true);
}

void LoginReward::onTouchBack() {
    if (m_TouchBack->isVisible()) closePopup();
}

// Follows the same test as the touch control, so the back key does nothing until that control has
// been shown.
void LoginReward::onBackKey() {
    if (m_TouchBack->isVisible()) closePopup();
}
