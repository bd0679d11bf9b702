/*
 * Builds the announcement list from two sources. Local rows are loaded once in init and kept
 * aside; each server reply clears the shown list, fills it with its own rows and then, unless
 * IN_APPROVAL is set, appends the local rows that fit the player's day. addLocalAnnounceList only
 * appends, so it relies on parseAnnounces having cleared the list first.
 */
#include "model/announce/AnnounceModel.h"

#include "components/ImageLoader.h"
#include "engine/widget/Sprite.h"
#include "model/config/ConfigModel.h"
#include "model/user/UserModel.h"
#include "utils/TimeUtil.h"

namespace announce {

AnnounceInfo* AnnounceInfo::create(const TableRow& row) {
    auto* local = create();
    local->m_title = row.text(1);
    // The table spells a line break as a backslash and an n, which become one real newline here.
    local->m_content = engine::replaceAll(row.text(2), "\\n", "\n");
    local->m_minDays = row.asUInt(3);
    local->m_maxDays = row.asUInt(4);
    local->m_img = row.text(5);
    local->m_navType = row.asUInt(6);
    local->m_navTag = row.asUInt(7);
    local->m_url = row.text(8);
    return local;
}

void AnnounceInfo::parse(JsonView item) {
    item.read("title", m_title);
    item.read("content", m_content);
    item.read("img", m_img);
    item.read("url", m_url);
    // One number packs the target: 1203 gives type 12 and tag 3. Zero leaves both fields as they
    // were.
    if (unsigned module = item["module"].asUInt()) {
        m_navType = module / 100;
        m_navTag = module % 100;
    }
    m_remote = true;
}

engine::Node* AnnounceInfo::getPic() const {
    if (!hasPic()) return engine::Node::create();
    if (m_remote) return ImageLoader::create(m_img);
    return engine::Sprite::create(m_img);
}

}  // namespace announce

using announce::AnnounceInfo;

bool AnnounceModel::init() {
    parseAnnounceData(readTable("data/announce"));
    return Model::init();
}

void AnnounceModel::parseAnnounceData(const Table& rows) {
    m_locals.clear();
    for (const TableRow& row : rows) m_locals.add(AnnounceInfo::create(row));
}

void AnnounceModel::parseAnnounces(JsonView list) {
    m_announces.clear();
    for (JsonView item : list.elements()) {
        auto* announce = AnnounceInfo::create();
        announce->parse(item);
        m_announces.add(announce);
    }
    setSynced();
    if (configBool("IN_APPROVAL")) return;
    addLocalAnnounceList();
}

void AnnounceModel::addLocalAnnounceList() {
    const unsigned today = TimeUtil::getTimeToday(serverTime(), 0, 0, 0);
    const unsigned registered = TimeUtil::getTimeToday(player()->getRegTs(), 0, 0, 0);
    // Counted from 1: equal day starts give 1, and a difference of two kDay gives 3.
    const unsigned day = (today - registered) / TimeUtil::kDay + 1;
    for (AnnounceInfo* local : m_locals) {
        // A maximum of 0 means no limit only together with a minimum of 0 or 1.
        const bool always = local->getMinDays() <= 1 && local->getMaxDays() == 0;
        if (always || (local->getMinDays() <= day && day <= local->getMaxDays())) m_announces.add(local);
    }
}
