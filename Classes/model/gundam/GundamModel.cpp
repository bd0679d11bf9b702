/*
 * Loads the gundam tables in init and then keeps the player's gundams and fragments in step with
 * the server's JSON. Whole lists come in through parseGundams and parseGundamFrags, single changes
 * through updateGundam and updateGundamFrag, and observers hear of them by notification. Two
 * separate flags tell whether the gundam list and the fragment list have arrived, and a sync
 * method sends its request only while its flag is unset. m_fighting refers to one of the gundams
 * in m_owned, so code that removes or replaces a gundam has to look after both. reset drops the
 * player's data and leaves the tables alone.
 */
#include "model/gundam/GundamModel.h"

#include <limits>

#include "model/DataManager.h"
#include "model/Lists.h"
#include "model/gundam/GundamEvents.h"
#include "model/item/ItemModel.h"
#include "network/HttpClient.h"

using namespace gundam;

namespace {

// A record without a grade row counts as grade 0, which puts it below the grades of GUNDAM_GRADE.
unsigned gradeOf(const GundamRecord* record) { return record->getGradeInfo() ? record->getGradeInfo()->getGrade() : 0; }

bool couldFight(GundamInfo* gundam) { return gundam->getFid() != 0 && !gundam->getIsFormation(); }

}  // namespace

// The grades are read before the kinds because the last loop looks up a grade record for each
// kind.
bool GundamModel::init() {
    m_levels = readRecordsById<GundamLevelExp>("data/gundam_level_exp");
    m_grades = readRecordsById<GundamGradeInfo>("data/gundam_grade_info");
    // Rows that share grade and promotion gather in one array in table order, and
    // isPromoteAvalible relies on that order to number the cells.
    for (GundamPromoteNeed* need : readRecords<GundamPromoteNeed>("data/gundam_promote_need"))
        m_needs[{need->getGrade(), need->getLevel()}].add(need);
    loadMaterials();
    m_bases = readRecordsById<GundamBaseInfo>("data/gundam_baseinfo");
    for (GundamBaseInfo* base : m_bases) base->setGradeInfo(getGradeInfoByGrade(base->getGrade()));
    return Model::init();
}

void GundamModel::loadMaterials() {
    for (GundamMaterialBaseInfo* line : readRecords<GundamMaterialBaseInfo>("data/gundam_material_compose")) {
        // The table has one row per ingredient, so a material made from three items takes three
        // rows. The first row creates the material and sets its number and unlock level; later
        // rows only add their ingredient.
        if (!m_materials.contains(line->getId())) {
            m_materials.set(line->getId(), GundamMaterialInfo::create());
            m_materials.at(line->getId())->setData(line->getId(), line->getNum(), line->getUnlockLv());
        }
        m_materials.at(line->getId())->addNeedMaterial(line);
    }
}

void GundamModel::reset() {
    m_owned.clear();
    m_fighting.reset();
    m_fragments.clear();
    // With the flag cleared, addGundamFrag ignores changes and the next sync asks the server
    // again.
    m_fragmentsSynced = false;
    Model::reset();
}

void GundamModel::sortedGundamMaterials(engine::Array* out, bool) const {
    const auto grade = [](GundamMaterialInfo* material) {
        // The item may have no configuration, in which case the material sorts with the white
        // ones.
        item::ItemBase* base = material->getItemInfo()->getBaseInfo();
        return base ? base->getItemGrade() : item::kItemGradeWhite;
    };
    const ArrayOf<GundamMaterialInfo> materials = m_materials.values();
    materials.sort([&](GundamMaterialInfo* a, GundamMaterialInfo* b) { return grade(a) < grade(b); });
    fillArray(out, materials);
}

GundamInfo* GundamModel::getGundamByFid(unsigned positionId) const {
    // Position 0 means that a gundam stands nowhere, so passing 0 finds a gundam without a
    // position.
    return m_owned.find([&](GundamInfo* gundam) { return gundam->getFid() == positionId; });
}

ArrayOf<GundamInfo> GundamModel::sorted() const {
    const auto rank = [](GundamInfo* gundam) {
        // Tuples compare from left to right: a grade 3 gundam of level 1 comes before a grade 2
        // gundam of level 50.
        return std::tuple(gradeOf(gundam), gundam->getLevel(), gundam->getUpLevel(),
                          gundam->getBaseInfo()->getConfigId());
    };
    // Unknown kinds must go before the sort, since rank reads the configuration without a check.
    const auto gundams = m_owned.values().filter([](GundamInfo* gundam) { return gundam->getBaseInfo(); });
    gundams.sort([&](GundamInfo* a, GundamInfo* b) { return rank(a) > rank(b); });
    return gundams;
}

void GundamModel::sortedGundams(engine::Array* out, bool ascending) const {
    fillArray(out, sorted());
    if (out && ascending) out->reverseObjects();
}

void GundamModel::getGundamsWithoutFid(unsigned positionId, engine::Array* out) const {
    fillArray(out, sorted().filter([&](GundamInfo* gundam) { return gundam->getFid() != positionId; }));
}

void GundamModel::updateCanInforGundams(engine::Array* out) const { fillArray(out, sorted().filter(couldFight)); }

bool GundamModel::hasUnInforGundam() const { return sorted().find(couldFight); }

GundamInfo* GundamModel::parseGundam(JsonView json) {
    if (!json.isObject()) return nullptr;
    GundamInfo* gundam = GundamInfo::create();
    gundam->setDelegate(this);
    // An unknown kind leaves the configuration null. The gundam is still returned and stored, but
    // sorted() leaves it out.
    gundam->setBaseInfo(getGundamBaseInfoByConfigId(json["gundamId"].asUInt()));
    if (!gundam->getBaseInfo()) logWarning("gundam {} is unknown", json["gundamId"].asUInt());
    gundam->updateInfo(json, false);
    return gundam;
}

GundamInfo* GundamModel::updateGundam(JsonView json) {
    if (!json.isObject()) return nullptr;
    // A gundam that is already owned is updated in place, so m_owned and m_fighting keep the same
    // object.
    GundamInfo* owned = getGundamByGundamId(json["id"].asUInt());
    GundamInfo* gundam = owned ? owned : parseGundam(json);
    if (owned) {
        owned->updateInfo(json, true);
    } else {
        addGundam(gundam);
    }
    // A gundam in formation takes over as the fighting one. One that is not clears m_fighting only
    // if it held that role, so updates of other gundams leave it untouched.
    if (gundam->getIsFormation()) {
        m_fighting = gundam;
    } else if (m_fighting == gundam) {
        m_fighting.reset();
    }
    // A new gundam is added without a notification; parseGundams posts the list event once after
    // its loop.
    if (owned) postNotification(kGundamInfoUpdate);
    return gundam;
}

void GundamModel::parseGundams(JsonView array) {
    // Entries are merged into m_owned by id, so gundams that the array doesn't mention stay.
    setSynced();
    for (JsonView json : array.elements()) updateGundam(json);
    postNotification(kGundamListUpdate);
}

void GundamModel::addGundam(GundamInfo* gundam) {
    if (gundam) m_owned.set(gundam->getId(), gundam);
}

bool GundamModel::removeGundam(unsigned id, bool notify) {
    if (!m_owned.contains(id)) return false;
    // m_fighting holds its own reference and would go on reporting the removed gundam if it were
    // not cleared here.
    if (m_fighting == m_owned.at(id)) m_fighting.reset();
    m_owned.remove(id);
    if (notify) postNotification(kGundamListUpdate);
    return true;
}

void GundamModel::removeGundams(JsonView ids) {
    // The single removals stay silent so that observers get one list event for the whole batch.
    for (unsigned id : ids.asUInts()) removeGundam(id, false);
    postNotification(kGundamListUpdate);
}

void GundamModel::informatedGundam() { postNotification(kGundamInformationUpdate); }

void GundamModel::equipedGundam() {
    postNotification(kGundamEquipedUpdate);
    if (!m_fighting) informatedGundam();
}

void GundamModel::syncGundamsFromServer() {
    if (isSynced()) return postNotification(kGundamListUpdate);
    httpClient()->getGundams();
}

engine::Array* GundamModel::getPromoteNeeds(const GundamInfo* gundam) const {
    if (!gundam || !gundam->getBaseInfo()) return nullptr;
    // Needs are filed under the promotion they lead to: a grade 3 gundam at promotion 2 looks up
    // {3, 3}. No entry means that the table has no further promotion for it.
    auto found = m_needs.find({gundam->getBaseInfo()->getGrade(), gundam->getUpLevel() + 1});
    return found == m_needs.end() ? nullptr : found->second.get();
}

GundamPromoteNeed* GundamModel::getPromoteNeedById(const GundamInfo* gundam, unsigned cell) const {
    return ArrayOf<GundamPromoteNeed>(getPromoteNeeds(gundam)).find([&](GundamPromoteNeed* need) {
        return need->getId() == cell;
    });
}

unsigned GundamModel::getGundamNumForPromote(const GundamInfo* gundam, int) const {
    if (!gundam || !gundam->getBaseInfo()) return 0;
    const auto isSpare = [&](GundamInfo* other) {
        // Kinds are compared by pointer, which works because gundams of one kind share the record
        // from m_bases. The gundam to be promoted doesn't count as its own spare.
        return other != gundam && other->getBaseInfo() == gundam->getBaseInfo() && other->canDecompose() &&
               other->getUpLevel() == gundam->getUpLevel();
    };
    return m_owned.values().filter(isSpare).size();
}

bool GundamModel::isPromoteAvalible(const GundamInfo* gundam) const {
    if (!gundam) return false;
    unsigned cell = 0;
    for (GundamPromoteNeed* need : ArrayOf<GundamPromoteNeed>(getPromoteNeeds(gundam))) {
        // The counter moves on for filled cells too, so that the number still matches the row.
        // Filled cells need nothing more, and needs of other types than the two below don't block
        // the promotion.
        if (gundam->getRefinedWithIndex(++cell)) continue;
        if (need->getType() == GundamPromoteNeed::kItem &&
            models()->getItemModel()->getItemNum(need->getNeedId()) < need->getNum())
            return false;
        if (need->getType() == GundamPromoteNeed::kSameGundam && getGundamNumForPromote(gundam) < need->getNum())
            return false;
    }
    return gundam->canPromte();
}

GundamInfo* GundamModel::getNextLevelGundam(const GundamInfo* gundam) const {
    if (!gundam) return nullptr;
    // The preview is a separate record that is not entered in m_owned. It takes over kind, refined
    // rate and promotion, with the level one higher.
    GundamInfo* next = GundamInfo::create();
    next->setBaseInfo(gundam->getBaseInfo());
    next->setRefinedRate(gundam->getRefinedRate());
    next->updateInfo(0, gundam->getLevel() + 1, gundam->getUpLevel(), 0, false);
    return next;
}

void GundamModel::sortedGundamFrags(engine::Array* out, bool) const {
    const ArrayOf<GundamFragInfo> fragments = m_fragments.values();
    fragments.sort([](GundamFragInfo* a, GundamFragInfo* b) {
        return std::pair(gradeOf(a), a->getId()) > std::pair(gradeOf(b), b->getId());
    });
    fillArray(out, fragments);
}

GundamFragInfo* GundamModel::parseGundamFrag(JsonView json) {
    if (!json.isObject()) return nullptr;
    GundamFragInfo* fragments = GundamFragInfo::create(json["gundamId"].asUInt(), json["num"].asInt());
    fragments->setDelegate(this);
    return fragments;
}

GundamFragInfo* GundamModel::addGundamFrag(unsigned configId, int delta) {
    // A change can't be applied to a count that has not arrived yet; parseGundamFrags will bring
    // the full numbers.
    if (!m_fragmentsSynced) return nullptr;
    GundamFragInfo* owned = m_fragments.at(configId);
    if (!owned) {
        if (delta <= 0) return nullptr;  // none are held, so none can be taken
        m_fragments.set(configId, GundamFragInfo::create(configId, delta));
        m_fragments.at(configId)->setDelegate(this);
    } else if (const std::int64_t left = std::int64_t{owned->getNum()} + delta; left > 0) {
        // The sum is made in 64 bits and capped: holding 2147483647 and adding 1 leaves 2147483647
        // instead of overflowing.
        owned->updateInfo(configId, static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max())));
    } else {
        // Taking as many as are held, or more, removes the entry: 3 held and a change of -5 gives
        // -2 and ends here. The lookup at the end then returns null.
        m_fragments.remove(configId);
        postNotification(kGundamFragListUpdate);
    }
    return m_fragments.at(configId);
}

void GundamModel::updateGundamFrag(JsonView json) {
    if (json.isObject()) addGundamFrag(json["gundamId"].asUInt(), json["num"].asInt());
}

void GundamModel::parseGundamFrags(JsonView array) {
    // The flag has to be set before the loop, because addGundamFrag ignores everything until then.
    // Clearing matters as well: each "num" is added to what is held, so a second list would
    // otherwise double the counts.
    m_fragmentsSynced = true;
    m_fragments.clear();
    for (JsonView json : array.elements()) updateGundamFrag(json);
    postNotification(kGundamFragListUpdate);
}

void GundamModel::syncGundamFragsFromServer() {
    if (m_fragmentsSynced) return postNotification(kGundamFragListUpdate);
    httpClient()->getGundamFrags();
}
