/*
 * Shows the announcements in a popup list whose rows are as tall as their contents. The table asks
 * sizeOf for each row's size, and sizeOf lays out a spare cell through setAnnounce to learn it;
 * fillCell later runs the same layout on the visible cell, so both agree. A tap on a row's button
 * goes from the cell through its delegate to NavigationTo, which opens a web page or a game
 * screen.
 */
#include "scenes/game/announce/Announce.h"

#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/announce/AnnounceModel.h"
#include "scenes/game/Game.h"
#include "utils/SystemUtil.h"

using announce::AnnounceInfo;

namespace {

constexpr float kRowWidth = 640, kRowGap = 10, kTextRoom = 40, kButtonRoom = 40;

}  // namespace

bool AnnounceCell::init() {
    if (!(m_root = loadLayout(kLayout))) return false;
    addChild(m_root);
    return true;
}

void AnnounceCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pContent", m_pContent);
    layout.member("m_pBgSpirite", m_pBgSpirite);
    layout.member("m_pButtonContainer", m_pButtonContainer);
    layout.member("m_pButton2Container", m_pButton2Container);
    layout.member("m_pImageGroup", m_pImageGroup);
    layout.member("m_pImageContainer", m_pImageContainer);
    layout.menu("navCallBack", &AnnounceCell::navCallBack);
}

void AnnounceCell::setAnnounce(AnnounceInfo* info) {
    // Null leaves the cell as it was, and the announcement it already holds is not laid out again.
    if (!info || info == m_info) return;
    m_info = info;
    m_pImageGroup->setVisible(info->hasPic());
    m_pImageContainer->removeAllChildren();
    if (engine::Node* picture = info->getPic()) m_pImageContainer->addChild(picture);
    // With a height of 0 the label grows with its text at the kept width. This has to happen
    // before the text's height is read below.
    m_pContent->setDimensions({m_pContent->getDimensions().width, 0});
    m_pTitle->setString(info->getTitle());
    m_pContent->setString(info->getContent());

    const float picture = info->getPicSize().height;
    // Text 100 high under a picture of 200 gives 100 + 200 + 40 = 340; with a button it becomes
    // 380, and the button container sits at -380.
    float height = m_pContent->getContentSize().height + picture + kTextRoom;
    m_pContent->setPositionY(-picture);
    m_pButtonContainer->setVisible(info->isNeedNav());
    m_pButton2Container->setVisible(info->isNeedNav());
    if (info->isNeedNav()) height += kButtonRoom;
    m_pButtonContainer->setPositionY(-height);
    m_pContainer->setPositionY(height);
    m_pBgSpirite->setContentSize({m_pBgSpirite->getContentSize().width, height});
    m_height = height;
}

void AnnounceCell::navCallBack() {
    if (m_delegate && m_info) m_delegate->NavigationTo(m_info);
}

bool Announce::init() {
    if (!DPopup::init(true) || !addLayout(kLayout)) return false;
    m_table = ListView<AnnounceCell>::addTo(m_pContainer, [this](unsigned row) { return sizeOf(row); }, {});
    m_table->addKind<AnnounceCell>("", {this, &Announce::fillCell});
    engine::Array* list = models()->getAnnounceModel()->getAnnounceList();
    m_table->setCount(list ? list->count() : 0);
    return true;
}

void Announce::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.menu("closeCallBack", &Announce::doClosePopup);
}

AnnounceInfo* Announce::announcementAt(unsigned index) const {
    engine::Array* list = models()->getAnnounceModel()->getAnnounceList();
    return list ? dynamic_cast<AnnounceInfo*>(list->objectAtIndex(index)) : nullptr;
}

void Announce::fillCell(AnnounceCell* cell, unsigned index) {
    cell->setDelegate(this);
    cell->setAnnounce(announcementAt(index));
}

engine::Size Announce::sizeOf(unsigned index) {
    // Each row is measured once and its size is kept as long as the popup lives, so an
    // announcement that changes meanwhile keeps its first size.
    auto [found, isNew] = m_sizes.try_emplace(index);
    if (isNew) {
        RefPtr<AnnounceCell> measure = engine::make<AnnounceCell>();
        if (measure) measure->setAnnounce(announcementAt(index));
        // A content height of 340 gives a row of 350, the gap included.
        found->second = {kRowWidth, (measure ? measure->getHeight() : 0) + kRowGap};
    }
    return found->second;
}

// A web page leaves the popup open; a screen takes its place.
void Announce::NavigationTo(AnnounceInfo* info) {
    if (!info || !info->isNeedNav()) return;
    if (!info->getUrl().empty()) return SystemUtil::openURL(info->getUrl().c_str());
    // Navigation may release the popup, so this reference keeps it alive until closePopup has run.
    RefPtr<Announce> held = this;
    game()->NavigateTo(static_cast<navigation::NavigationType>(info->getNavType()), false,
                       engine::Integer::create(static_cast<int>(info->getNavTag())));
    closePopup();
}
