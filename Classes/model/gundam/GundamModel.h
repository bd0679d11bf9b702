#pragma once

#include <map>

#include "model/gundam/GundamInfo.h"
#include "model/gundam/GundamMaterialInfo.h"

// The gundam tables, the player's gundams and their fragments. Its events are named "D_EVENT_GUNDAM_..._UPDATE".
class GundamModel : public Model {
public:
    using GundamInfo = gundam::GundamInfo;

    static GundamModel* create() { return engine::make<GundamModel>(); }
    bool init() override;
    void reset() override;

    // Tables.
    gundam::GundamBaseInfo* getGundamBaseInfoByConfigId(unsigned id) const { return m_bases.at(id); }
    gundam::GundamGradeInfo* getGradeInfoByGrade(int grade) const { return m_grades.at(grade); }
    gundam::GundamLevelExp* getLevelExp(unsigned level) const { return m_levels.at(level); }
    gundam::GundamMaterialInfo* getMaterialInfoById(unsigned itemId) const { return m_materials.at(itemId); }
    // By ascending item grade.
    void sortedGundamMaterials(engine::Array* out, bool = false) const;

    // Owned gundams.
    GundamInfo* getGundamByGundamId(unsigned id) const { return m_owned.at(id); }
    GundamInfo* getGundamByFid(unsigned positionId) const;
    // The fighting one, which the engineers drive.
    GundamInfo* getGundamInformation() const { return m_fighting; }
    bool hasGundam() const { return !m_owned.empty(); }
    // By grade, level, promotion and kind, descending unless told otherwise. Unknown kinds are left out.
    void sortedGundams(engine::Array* out, bool ascending = false) const;
    void getGundamsWithoutFid(unsigned positionId, engine::Array* out) const;
    // Those that stand on a position and could become the fighting one.
    void updateCanInforGundams(engine::Array* out) const;
    bool hasUnInforGundam() const;

    // Only reads; null for a null value.
    GundamInfo* parseGundam(JsonView json);
    GundamInfo* updateGundam(JsonView json);
    void parseGundams(JsonView array);
    void addGundam(GundamInfo* gundam);
    bool removeGundam(unsigned id, bool notify);
    void removeGundams(JsonView ids);
    void informatedGundam();
    void equipedGundam();
    // Posts the list event, after a request if the list has not arrived yet.
    void syncGundamsFromServer();

    // The GundamPromoteNeed of the next promotion, or null.
    engine::Array* getPromoteNeeds(const GundamInfo* gundam) const;
    gundam::GundamPromoteNeed* getPromoteNeedById(const GundamInfo* gundam, unsigned cell) const;
    // The spare gundams of the same kind and promotion.
    unsigned getGundamNumForPromote(const GundamInfo* gundam, int = 0) const;
    bool isPromoteAvalible(const GundamInfo* gundam) const;
    // A preview.
    GundamInfo* getNextLevelGundam(const GundamInfo* gundam) const;

    // Fragments. Changes are ignored until their list has arrived.
    bool getIsFragSynced() const { return m_fragmentsSynced; }
    // By grade and kind, descending.
    void sortedGundamFrags(engine::Array* out, bool = false) const;
    gundam::GundamFragInfo* parseGundamFrag(JsonView json);
    // Null when none is left.
    gundam::GundamFragInfo* addGundamFrag(unsigned configId, int delta);
    // Its "num" is a change.
    void updateGundamFrag(JsonView json);
    void parseGundamFrags(JsonView array);
    void syncGundamFragsFromServer();

private:
    void loadMaterials();
    ArrayOf<GundamInfo> sorted() const;

    DictionaryOf<gundam::GundamLevelExp> m_levels;
    DictionaryOf<gundam::GundamGradeInfo> m_grades;
    std::map<std::pair<unsigned, unsigned>, ArrayOf<gundam::GundamPromoteNeed>> m_needs;  // by grade and promotion
    DictionaryOf<gundam::GundamMaterialInfo> m_materials;
    DictionaryOf<gundam::GundamBaseInfo> m_bases;

    DictionaryOf<GundamInfo> m_owned;
    RefPtr<GundamInfo> m_fighting;
    DictionaryOf<gundam::GundamFragInfo> m_fragments;
    bool m_fragmentsSynced = false;
};
