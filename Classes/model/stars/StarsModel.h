#pragma once

#include "components/DMessageBox.h"
#include "model/gear/GradeColor.h"
#include "model/stars/StarInfo.h"

// The star tables, the player's stars and the state of divination. Posts "starUser update ", "starBag update ",
// "starList update " and "starDATA update ", each with its trailing blank.
class StarsModel : public Model {
public:
    using Star = stars::StarCurInfo;

    static constexpr unsigned kNeverUnlocked = 99;

    bool init() override;
    // A new day brings new draws; the stars stay.
    void reset() override;

    // Tables and rules. What is missing reads as null, 0 or black.
    stars::StarBaseInfo* getStarBaseInfoByID(unsigned id) const { return m_bases.at(id); }
    engine::Color3B getStarColorByGrade(int grade) const { return gradeColor(m_colors, grade); }
    bool isStarOpen() const;
    // The draws allowed in a day.
    unsigned getGetStarTime() const;
    stars::StarGetInfo* getStarInfoByType(unsigned type) const;
    unsigned getCost(unsigned index) const;
    // The player level that opens the box.
    unsigned starBoxIsUnLock(unsigned box, unsigned side) const;
    unsigned getMaxPower() const;
    unsigned getLeftPower(stars::StarPType side) const;
    unsigned getMaxEnhanceLv() const;
    // The highest star level that the next rise of the limit allows.
    stars::StarEnhanceInfo* getNewxEnhance() const;
    unsigned getEnhanceNeedExp(const Star* star) const;
    // Appends the StarBaseInfo of the related kinds.
    void findOtherStars(engine::Array* out, const Star* star) const;

    // Every owned star: inlaid ones first, then by grade, level and kind, descending.
    engine::Array* getStarBags() const { return m_bag; }
    Star* findStarInBags(unsigned id) const;
    Star* findStarByPos(unsigned box) const { return stars::findByBox(m_bag, box); }
    // How many of its type are inlaid on its side.
    unsigned findStarTypeNum(const Star* star) const;
    float getPropByPType(stars::StarPType side, stars::StarPropType prop) const {
        return stars::sumProp(m_bag, side, prop);
    }
    // These three append stars that are not inlaid.
    void getSeleteBagStarsNotUser(engine::Array* out) const;
    void getSellStars(engine::Array* out, stars::StarGrade grade) const;
    void getSeleteStars(stars::StarPType side, engine::Array* out) const;
    // Only reads; null for a null value.
    Star* parseStar(JsonView json) const;
    void addStar(Star* star);
    void parseStarUser(JsonView json);

    // Requests. The first two only post their event when the state is known.
    void getStars();
    void starGetStarUser();
    void starLvUp(unsigned id);
    void starAutoLvUp(unsigned id);
    void StarInlayInlay(Star* star, unsigned box);
    void StarRemove(unsigned box);
    // Asks before it gives up a valuable star.
    void starDecompose(engine::Array* chosen);
    // The answer to the question that `starDecompose` may ask: anything but cancel goes ahead.
    void confirmDecomposeStar(MessageType answer, DMessageBox* box);
    void doDecompose();

    // Their replies.
    void onStarGetStars(JsonView array);
    void onStarGetStarUser(JsonView data);
    void onStarUser(JsonView data);
    void onStarLvUp(JsonView star);
    void onStarAutoLvUp(JsonView star) { onStarLvUp(star); }
    void onStarInlay();
    void onStarRemove(JsonView star);
    void onStarDecompose(JsonView ids);

    // The draws left today.
    unsigned getdvTimes() const { return m_drawsLeft; }
    void setdvTimes(unsigned draws) { m_drawsLeft = draws; }
    unsigned getdvTs() const { return m_drawTime; }
    void setdvTs(unsigned time) { m_drawTime = time; }
    bool getisFirst() const { return m_firstDraw; }
    void setisFirst(bool first) { m_firstDraw = first; }
    // Whether the divination state and the bag have yet to be fetched.
    bool getStarUserIsDirty() const { return m_userDirty; }
    void setStarUserIsDirty(bool dirty) { m_userDirty = dirty; }
    bool getStarIsDirty() const { return m_bagDirty; }
    void setStarIsDirty(bool dirty) { m_bagDirty = dirty; }
    // Set by every inlay and removal; screens clear it.
    bool getStarIsChange() const { return m_changed; }
    void setStarIsChange(bool changed) { m_changed = changed; }
    // Kept for screens and scripts.
    unsigned getfp() const { return m_frontValue; }
    void setfp(unsigned value) { m_frontValue = value; }
    unsigned getbp() const { return m_backValue; }
    void setbp(unsigned value) { m_backValue = value; }
    // The side that the constellation screens show; they post "starDATA chaneg type " after changing it.
    stars::StarPType curPType = stars::kStarFront;
    stars::StarPType getNowStarPyte() const { return curPType; }
    void setNowStarPyte(stars::StarPType side) { curPType = side; }

private:
    // The highest level of the enhance table, which bounds every level that the server sends.
    unsigned highestLevel() const;
    void mergeStars(JsonView array);
    void readDraws(JsonView json);
    void emptyPendingBox();

    DictionaryOf<stars::StarBaseInfo> m_bases;
    ArrayOf<stars::StarGetInfo> m_draws;
    ArrayOf<stars::StarLockInfo> m_locks;
    DictionaryOf<stars::StarColorConfig> m_colors;
    ArrayOf<stars::StarPowerInfo> m_powers;
    ArrayOf<stars::StarEnhanceInfo> m_levels;

    ArrayOf<Star> m_bag, m_selection;
    unsigned m_pendingStar = 0, m_pendingBox = 0;  // of the one inlay or removal under way
    unsigned m_drawsLeft = 0, m_drawTime = 0, m_frontValue = 0, m_backValue = 0;
    bool m_firstDraw = false, m_userDirty = true, m_bagDirty = true, m_changed = false;
};
