/*
 * Fills the rescue list, the player's kits, the popup for a single kit and the weather popup. The
 * rescue list asks the server on entering and keeps a copy of the answer for its rows; a tap on a
 * row sends the rescue request. The kits and the weather are read from the model once, while their
 * popups are built, and are not observed. The single kit is set from outside, after creation,
 * through setKitId.
 */
#include "scenes/game/guildBoss/GuildBossRescue.h"

#include "components/BaseTips.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/guildboss/GuildBossEvents.h"
#include "model/guildboss/GuildBossModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

namespace {

constexpr engine::Size kCellSize{640, 110};

}  // namespace

// The id is part of the file name, so kit 3 shows jinnang3.png. The callers check for null and
// then go without a picture.
engine::Sprite* kitPicture(unsigned id) {
    return engine::Sprite::create(fmt::format("ui/guildBoss/jinnang{}.png", id));
}

void GuildBossRescueCell::bind(LayoutBinder& layout) {
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pPower", m_pPower);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pBtnRescue", m_pBtnRescue);
    layout.member("m_pNotRescue", m_pNotRescue);
    layout.member("m_pRescued", m_pRescued);
    layout.menu("callBackRescue", &GuildBossRescueCell::callBackRescue);
}

void GuildBossRescueCell::setData(guildboss::GuildWoundedUser* wounded) {
    // Kept for callBackRescue, and set even when null, so a cell without a record does not act on
    // the one it showed before.
    m_wounded = wounded;
    if (!wounded) return;
    m_pPower->setString(tenThousands(wounded->getFight()));
    m_pLevel->setString(fmt::format("{}", wounded->getUserLv()));
    m_pName->setString(wounded->getName());
    m_pCost->setString(fmt::format("{}", configUInt("GUILDBOSS_RESCUE_COST")));
    // An empty rescuer's name is what marks a member as still waiting for help.
    const bool rescued = !wounded->getRescueName().empty();
    m_pNotRescue->setVisible(!rescued);
    m_pRescued->setVisible(rescued);
    // The player's own wound is for a mate to tend: the tap says so.
    m_pBtnRescue->setReady(wounded->getUserId() != player()->getUserId());
    if (rescued) m_pRescued->setString(localText("GuildBossRescued", wounded->getRescueName()));
}

void GuildBossRescueCell::callBackRescue() {
    if (!m_wounded) return;
    // The same test as for the button's look in setData, repeated here because this is what keeps
    // the request from being sent for oneself.
    if (m_wounded->getUserId() == player()->getUserId()) {
        return BaseTips::sharedTips()->alert(localText("GuildBossSelfRescue"));
    }
    // Only the id is sent, and the cell is not changed here: it shows the rescuer once setData
    // brings a record with his name.
    httpClient()->guildExploreRescue(m_wounded->getUserId());
}

bool GuildBossRescue::init() {
    if (!initPart("ui/ccb/guildBoss/guildBossHelp")) return false;
    m_table = ListView<GuildBossRescueCell>::addTo(m_pContainer, kCellSize, "ui/ccb/guildBoss/guildBossHelpCell",
                                                   {this, &GuildBossRescue::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_pDBtnBack->getButton()->setCallback({this, &GuildBossRescue::callBackClose});
    return true;
}

void GuildBossRescue::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pDBtnBack", m_pDBtnBack);
    layout.menu("closeCallBack", &GuildBossRescue::callBackClose);
}

void GuildBossRescue::onEnter() {
    DLayer::onEnter();
    // The observer comes before the request, so the list's arrival is not missed.
    observe(m_model, kGuildexploreGetWoundedlist, &GuildBossRescue::updateView);
    m_model->syncWoundedList();
}

void GuildBossRescue::updateView() {
    // The list is taken before the count is set, since fillCell reads its rows from m_list. Count
    // and rows thus come from the same answer, even if the model's list changes later.
    m_list = ArrayOf<guildboss::GuildWoundedUser>(m_model->getWoundedUserList());
    m_table->setCount(m_list.size());
}

void GuildBossRescue::fillCell(GuildBossRescueCell* cell, unsigned index) { cell->setData(m_list.at(index)); }

void GuildBossKitsCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pContent", m_pContent);
    layout.member("m_pNum", m_pNum);
}

void GuildBossKitsCell::setData(guildboss::GuildKit* kit) {
    if (!kit) return;
    // A cell may be filled more than once, and without this the pictures would pile up in the
    // container.
    m_pContainer->removeAllChildren();
    if (engine::Sprite* picture = kitPicture(kit->getId())) m_pContainer->addChild(picture);
    m_pName->setString(kit->getName());
    m_pContent->setString(kit->getContent());
    m_pNum->setString(fmt::format("{}", kit->getNum()));
}

bool GuildBossKits::init() {
    if (!initPart("ui/ccb/guildBoss/guildKits")) return false;
    auto* table = ListView<GuildBossKitsCell>::addTo(m_pContainer, kCellSize, "ui/ccb/guildBoss/guildKitsCell",
                                                     {this, &GuildBossKits::fillCell});
    table->setVerticalFillOrder(engine::kFillTopDown);
    // Counted once, when the popup is built; a kit gained or used while it is open does not change
    // the number of rows.
    table->setCount(m_model->getGuildExploreUser()->getKitsCount());
    m_pOk->getButton()->setCallback({this, &GuildBossKits::callBackClose});
    return true;
}

void GuildBossKits::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pOk", m_pOk);
}

void GuildBossKits::fillCell(GuildBossKitsCell* cell, unsigned index) {
    // The index runs over the kits the player has, as the count does, and is not a kit's id.
    cell->setData(m_model->getGuildExploreUser()->getHaveKitByIndex(index));
}

bool GuildBossGetKit::init() {
    if (!initPart("ui/ccb/guildBoss/guildGetKit")) return false;
    m_pButtonOK->getButton()->setCallback({this, &GuildBossGetKit::onCloseCallBack});
    return true;
}

void GuildBossGetKit::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pButtonOK", m_pButtonOK);
}

// Needs the model and the labels, so it comes after init. An id of 0 or less, or one the model
// does not know, leaves the popup as its layout made it.
void GuildBossGetKit::setKitId(int id) {
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    guildboss::GuildKit* kit = id > 0 ? m_model->getGuildKitById(static_cast<unsigned>(id)) : nullptr;
    if (!kit) return;
    m_pContainer->removeAllChildren();
    if (engine::Sprite* picture = kitPicture(kit->getId())) m_pContainer->addChild(picture);
    m_pDesc->setString(localText("GuildBossGetKit", kit->getName()));
}

bool GuildBossWeather::init() {
    if (!initPart("ui/ccb/guildBoss/guildWeather")) return false;
    const unsigned weather = m_model->getGuildExploreWeather();
    // The weather is an index into the pictures and the descriptions alike: 0 shows m_pWeather0
    // and the text of row 0. A number beyond the pictures hides them all, and one beyond the rows
    // leaves the text as laid out.
    for (unsigned n = 0; n < std::size(m_pWeather); ++n) m_pWeather[n]->setVisible(n == weather);
    ArrayOf<guildboss::GuildBossWeather> rows(m_model->getWeatherList());
    if (weather < rows.size()) m_pDesc->setString(rows.at(weather)->getDesc());
    m_pButtonOK->getButton()->setCallback({this, &GuildBossWeather::callBackClose});
    return true;
}

void GuildBossWeather::bind(LayoutBinder& layout) {
    layout.member("m_pButtonOK", m_pButtonOK);
    layout.member("m_pDesc", m_pDesc);
    // The names are built from the index, so the layout must number its nodes from 0 without a
    // gap, up to the size of the array.
    for (unsigned n = 0; n < std::size(m_pWeather); ++n) layout.member(fmt::format("m_pWeather{}", n), m_pWeather[n]);
}
