#pragma once

#include "model/RowRecord.h"

namespace avatar {

// One kind of dress. Hit points, attack and defence are ratios; the rates are in percent.
class AvatarBaseInfo : public RowRecord<AvatarBaseInfo> {
public:
    static constexpr unsigned kForSale = 1, kOwned = 99;

    using RowRecord::RowRecord;
    unsigned getId() const { return unsignedAt(0); }
    unsigned getResId() const { return getId(); }
    const std::string& getName() const { return textAt(1); }
    unsigned getWarriorId() const { return unsignedAt(2); }
    float getHp() const { return floatAt(3); }
    float getAttack() const { return floatAt(4); }
    float getDefence() const { return floatAt(5); }
    unsigned getSpeed() const { return unsignedAt(6); }
    unsigned getDodgeRate() const { return unsignedAt(7); }
    unsigned getCriticalRate() const { return unsignedAt(8); }
    unsigned getBlockRate() const { return unsignedAt(9); }
    const std::string& getDesc() const { return textAt(10); }

    // As of the last findAvatarInfoForWarrior.
    unsigned getIsOwn() const { return m_ownership; }
    void setIsOwn(unsigned mark) { m_ownership = mark; }

private:
    unsigned m_ownership = 0;
};

// One owned dress.
class AvatarInfo : public ValueObjcet {
public:
    static AvatarInfo* create() { return engine::construct<AvatarInfo>(); }
    static AvatarInfo* create(unsigned id);
    void parseInfo(JsonView json);

    unsigned getId() const { return m_id; }
    unsigned getLevel() const { return m_level; }
    AvatarBaseInfo* getBaseInfo() const { return m_base; }

private:
    void setId(unsigned id);

    unsigned m_id = 0, m_level = 1;
    RefPtr<AvatarBaseInfo> m_base;
};

}  // namespace avatar

// The dresses of heroes; which one is worn is up to the hero. Posts "D_EVENT_AVATAR_LIST_UPDATE".
class AvatarModel : public Model {
public:
    bool init() override;

    avatar::AvatarBaseInfo* getAvatarBaseInfoById(unsigned id) const { return m_bases.at(id); }
    avatar::AvatarInfo* getAvatarInfoById(unsigned id) const { return m_owned.at(id); }
    // Null also when the dress has no configuration.
    avatar::AvatarInfo* findAvatarForId(unsigned id) const { return m_bases.contains(id) ? m_owned.at(id) : nullptr; }
    // The hero's owned dresses, as AvatarInfo.
    engine::Array* findAvatarForWarrior(unsigned wid) const;
    bool hasAvatarOfWarrior(unsigned wid) const { return !findAvatarForWarrior(wid)->empty(); }
    // The hero's owned dresses and then those on sale, as AvatarBaseInfo.
    engine::Array* findAvatarInfoForWarrior(unsigned wid) const;

    avatar::AvatarInfo* parseDress(JsonView json, avatar::AvatarInfo* into = nullptr) const;
    void parseDresses(JsonView array);
    void addAvatar(avatar::AvatarInfo* dress);

private:
    DictionaryOf<avatar::AvatarBaseInfo> m_bases;
    DictionaryOf<avatar::AvatarInfo> m_owned;
};
