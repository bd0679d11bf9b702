/*
 * Runs three popups: a notice that confirms a deletion or reports a full list, a search by player
 * id, and a card for the player found. They share their data through the friends model, which
 * holds the friends marked for removal and the last player found, so they pass nothing to one
 * another. Taps are checked locally before a request goes out, and a successful reply moves on
 * through the delegate. A popup that has left the screen ignores its reply.
 */
#include "scenes/game/friends/FriendsPopups.h"

#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/config/ErrorTipModel.h"
#include "model/friends/FriendsModel.h"
#include "model/user/UserInfo.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "model/warrior/WarriorTables.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

namespace {

constexpr float kSearchFontSize = 12;
// Raw values that init casts to the engine's input mode and return type, so they must stay in step
// with those enums.
constexpr int kNumericInput = 2, kReturnDone = 1;

FriendsModel* friendsModel() { return models()->getFriendsModel(); }

}  // namespace

// The confirmation box

bool FriendsTipsView::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_pDBtnEnter->getButton()->setCallback({this, &FriendsTipsView::callBackEnter});
    m_pDBtnCancel->getButton()->setCallback({this, &FriendsTipsView::callBackCancel});
    m_pTTFRemoveTips->setString(localText("FriendsDeleteConfirm"));
    m_pTTFFullTips->setString(localText("FriendsFullError"));
    // The count is read once, here, so the friends must be marked before the box is created. With
    // no marked list the layout's own text stays.
    if (engine::Array* marked = friendsModel()->getRemoveFriends())
        m_pBMFCount->setString(std::to_string(marked->count()));
    // Shows the default deletion side until the owner calls setNav with the real case.
    setNav(m_nav);
    return true;
}

void FriendsTipsView::bind(LayoutBinder& layout) {
    layout.member("m_pDBtnCancel", m_pDBtnCancel);
    layout.member("m_pDBtnEnter", m_pDBtnEnter);
    layout.member("m_pTTFFullTips", m_pTTFFullTips);
    layout.member("m_pTTFRemoveTips", m_pTTFRemoveTips);
    layout.member("m_pBMFCount", m_pBMFCount);
    layout.member("m_pNodeFullError", m_pNodeFullError);
    layout.member("m_pNodeRemoveConfirm", m_pNodeRemoveConfirm);
}

void FriendsTipsView::setNav(FriendsNav nav) {
    m_nav = nav;
    // Exactly one of the two nodes shows; any value but kFriendsNavFull gives the deletion side.
    m_pNodeFullError->setVisible(nav == kFriendsNavFull);
    m_pNodeRemoveConfirm->setVisible(nav != kFriendsNavFull);
}

void FriendsTipsView::callBackEnter() {
    // The removal is started before navigating, because the move closes this box. In the full-list
    // case entering only leads to the friends tab.
    if (m_nav == kFriendsNavDeleteConfirm) friendsModel()->removeFriendsServer();
    navigate(kFriendsNavFriendsTab);
}

void FriendsTipsView::callBackCancel() {
    // Cancelling a deletion also drops the marks in the model. Only the popup closes, so the page
    // below stays.
    if (m_nav == kFriendsNavDeleteConfirm) friendsModel()->setRemoveFriends(nullptr);
    navigate(kFriendsNavClosePopup);
}

// The search

bool FriendsSearchView::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    const engine::Size window = engine::Director::shared()->getWinSize();
    // Scaled by the shorter window side and cut to a whole number: at 750 by 1334, 12 * 750 / 320
    // = 28.125 gives 28.
    const int fontSize = static_cast<int>(kSearchFontSize * std::min(window.width, window.height) / 320);
    m_input = DEditBox::create(m_pContainer->getContentSize(), engine::NineSlice::create());
    if (!m_input) return false;
    m_input->setFont("Arial", fontSize);
    m_input->setPlaceholderFont("Arial", fontSize);
    m_input->setFontColor({56, 40, 24});
    m_input->setPlaceholderFontColor({140, 124, 100});
    m_input->setPlaceHolder(localText("FriendInputID"));
    m_input->setMaxLength(kMaxBytes);
    m_input->setReturnType(static_cast<engine::KeyboardReturnType>(kReturnDone));
    m_input->setInputMode(static_cast<engine::EditBoxInputMode>(kNumericInput));
    m_input->setText("");
    m_input->setDelegate(this);
    m_input->setAnchorPoint({});
    m_input->setTouchEnabled(true);
    m_pContainer->addChild(m_input);
    m_pBtnClose->setCallback({this, &FriendsSearchView::callBackClose});
    // Close and cancel share one callback, which navigates to the list and does not merely close
    // the popup.
    m_pDBtnCancel->getButton()->setCallback({this, &FriendsSearchView::callBackClose});
    m_pDBtnEnter->getButton()->setCallback({this, &FriendsSearchView::callBackSearch});
    m_pDBtnEnter->getButton()->setReady(false);
    return true;
}

void FriendsSearchView::bind(LayoutBinder& layout) {
    layout.member("m_pBtnClose", m_pBtnClose);
    layout.member("m_pDBtnEnter", m_pDBtnEnter);
    layout.member("m_pDBtnCancel", m_pDBtnCancel);
    layout.member("m_pContainer", m_pContainer);
}

// Whole characters only, however many bytes each takes.
// A search takes its tap to say why, but looks shut, while what is typed names no one to find.
void FriendsSearchView::editBoxReturn(DEditBox* box) {
    // The cut text has to be in the box before the next line, because typedId reads it from there.
    if (box->getText().size() > kMaxBytes) box->setText(engine::utf8CutBytes(box->getText(), kMaxBytes));
    m_pDBtnEnter->getButton()->setReady(!box->getText().empty() && !refusal(typedId()));
}

// Reads the leading digits only: "12a3" gives 12, and "a" or an empty text gives 0, which refusal
// rejects.
unsigned long long FriendsSearchView::typedId() const {
    unsigned long long id = 0;
    for (char digit : m_input->getText()) {
        // Stopping once the value has passed 32 bits keeps the multiplication from overflowing,
        // however long the text. For "42949672961" the first ten digits give 4294967296, the loop
        // ends there, and refusal turns that value down.
        if (digit < '0' || digit > '9' || id > 0xFFFFFFFFull) break;
        id = id * 10 + static_cast<unsigned>(digit - '0');
    }
    return id;
}

const char* FriendsSearchView::refusal(unsigned long long id) {
    // The range test must come first, since it makes the cast below lossless. Otherwise 4294967301
    // would be looked up as friend 5.
    if (id == 0 || id > 0xFFFFFFFFull) return "FriendSearchError";
    if (id == player()->getUserId()) return "FriendSearchSelf";
    if (friendsModel()->isFriend(static_cast<unsigned>(id))) return "FriendSearchAdded";
    return nullptr;
}

void FriendsSearchView::callBackSearch() {
    if (m_input->getText().empty()) return;
    const unsigned long long id = typedId();
    if (const char* why = refusal(id)) return tips()->alert(localText(why));
    httpClient()->searchFriend(static_cast<unsigned>(id), {this, &FriendsSearchView::onSearched});
    // Emptying the field also stops a second tap from sending the search again, as an empty field
    // returns at the top.
    m_input->setText("");
    m_pDBtnEnter->getButton()->setReady(false);
}

void FriendsSearchView::onSearched(JsonView, JsonView reply) {
    // Opening the found card replaces this popup. After a failure the search stays open for
    // another id.
    if (succeeded(reply) && isRunning()) navigate(kFriendsNavFound);
}

// The found player

bool FriendsFoundView::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    // Blanks the layout's texts, so that none of them shows if the model holds no found player.
    m_pTTFName->setString("");
    m_pTTFTips->setString("");
    return true;
}

void FriendsFoundView::bind(LayoutBinder& layout) {
    layout.member("m_pTTFName", m_pTTFName);
    layout.member("m_pTTFTips", m_pTTFTips);
    layout.member("m_pBMFLevel", m_pBMFLevel);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pRgbaGrade", m_pRgbaGrade);
    layout.menu("callBackClose", &FriendsFoundView::callBackClose);
    layout.menu("callBackAdd", &FriendsFoundView::callBackAdd);
}

void FriendsFoundView::onEnter() {
    // The card is filled before the base class enters it.
    updateView();
    DLayer::onEnter();
}

void FriendsFoundView::updateView() {
    friends::FriendBasic* found = friendsModel()->getFound();
    if (!found) return;
    m_pTTFName->setString(found->getName());
    m_pTTFTips->setString(localText("FriendCofirm%s", found->getName()));
    m_pBMFLevel->setString(std::to_string(found->getLevel()));
    // Clears the earlier head first, so that repeated updates do not stack them. Without an icon
    // the container stays empty.
    m_pContainer->removeAllChildren();
    if (engine::Sprite* head = resources()->getWarriorIcon60PForFriendFound(found->getAvatarID())) {
        m_pContainer->addChild(head);
    }
    // A leader without a row of its own keeps the frame's colour.
    WarriorModel* warriors = models()->getWarriorModel();
    if (const warrior::WarriorBaseInfo* leader = warriors->getWarriorBaseByWID(found->getLeaderID())) {
        m_pRgbaGrade->setColor(warriors->getWarriorColorByColorGrade(leader->getColorGrade()));
    }
}

void FriendsFoundView::callBackAdd() {
    // A full list is reported at once, with no request sent and the card left open.
    if (friendsModel()->isFriendsFull()) return models()->getErrorTipModel()->showErrorTips("4403");
    // The player is read from the model again at the tap, so the request goes to whoever is held
    // as found at that moment; with none, nothing is sent.
    friends::FriendBasic* found = friendsModel()->getFound();
    if (found) httpClient()->addFriend(found->getFriendID(), {this, &FriendsFoundView::onAdded});
}

void FriendsFoundView::onAdded(JsonView, JsonView reply) {
    // A failed request leaves the card open, so the player can tap again.
    if (succeeded(reply) && isRunning()) navigate(kFriendsNavClosePopup);
}
