/*
 * Fills the soul road's rivals and ranking rows from JSON, and tests achievements against the
 * progress that the soul road model holds at the moment of the call.
 */
#include "model/soulroad/SoulRoadRecords.h"

#include "model/DataManager.h"
#include "model/soulroad/SoulRoadModel.h"

namespace soulRoad {

bool SoulRoadReward::canReward() const {
    SoulRoadModel* road = models()->getSoulRoadModel();
    // Type 1 compares the best level, so a drop keeps it earned: a goal of 10 passes with best 12
    // and level 9. Whether the award was already claimed is left to the caller.
    return (m_type == 1 ? road->getBl() : road->getWs()) >= m_num;
}

void SoulRoadTarget::parseData(const Json::Value& value) {
    JsonView json(value);
    // The id may arrive as text.
    if (json.has("id")) m_id = static_cast<unsigned>(json["id"].parseInt());
    json.read("name", m_name);
    json.read("server", m_server);
    json.read("lv", m_lv);
    json.read("slv", m_slv);
    json.read("lid", m_lid);
    json.read("ldid", m_ldid);
    json.read("siteId", m_siteId);
    json.read("serverId", m_serverId);
    json.read("uid", m_uid);
    json.read("isLocal", m_isLocal);
}

void SoulRoadRankInfo::parse(const Json::Value& value) {
    JsonView json(value);
    json.read("uid", uid);
    json.read("lv", lv);
    json.read("name", name);
    json.read("lid", lid);
    json.read("ldid", ldid);
    json.read("num", num);
    json.read("srlv", srlv);
}

}  // namespace soulRoad
