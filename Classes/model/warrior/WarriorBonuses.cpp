// A hero's final stats. Bonuses are added in the server's order, in single precision.
#include <array>

#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/avatar/AvatarModel.h"
#include "model/destiny/DestinyModel.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationModel.h"
#include "model/gear/Growth.h"
#include "model/gundam/GundamModel.h"
#include "model/skill/SkillModel.h"
#include "model/stars/StarsModel.h"
#include "model/warrior/WarriorModel.h"

using namespace equip;

namespace warrior {
namespace {

// Heroes, equipment and pills number their stats alike.
enum Stat { kAttack, kDefence, kHp, kSpeed, kDodge, kCritical, kBlock, kForce, kStatCount };

class Totals {
public:
    explicit Totals(const WarriorCurInfo& hero)
        : m_hero(hero),
          m_own{static_cast<float>(hero.getAttack()), static_cast<float>(hero.getDefence()),
                static_cast<float>(hero.getHp()), static_cast<float>(hero.getBaseInfo()->getBasicSpeed())},
          m_sum(m_own) {}

    float operator[](int stat) const { return m_sum[stat]; }

    void addBonuses() {
        formation::PositionInfo* position = models()->getFormationModel()->getPositionInfoByWid(m_hero.getWid());
        addFates();
        addDresses();
        if (position) addStars(position->pid);
        addDestinies();
        if (!position) return;
        addEquipment(position->id);
        addPills(position->id);
        addGundam(position->id);
    }

private:
    void addFates() {
        float gained[GearRow::kGrowingStats] = {};
        for (FateInfo* fate : ArrayOf<FateInfo>(m_hero.getBaseInfo()->getFateArray())) {
            if (!models()->getWarriorModel()->checkFateActivated(fate)) continue;
            gained[kAttack] += static_cast<float>(fate->attackPercent) * m_own[kAttack] * 0.01f;
            gained[kDefence] += static_cast<float>(fate->defencePercent) * m_own[kDefence] * 0.01f;
            gained[kHp] += static_cast<float>(fate->hpPercent) * m_own[kHp] * 0.01f;
        }
        for (int stat : {kAttack, kDefence, kHp}) m_sum[stat] += gained[stat];
    }

    // Every owned dress counts, worn or not.
    void addDresses() {
        const ArrayOf<avatar::AvatarInfo> dresses = models()->getAvatarModel()->findAvatarForWarrior(m_hero.getWid());
        for (avatar::AvatarInfo* owned : dresses) {
            const avatar::AvatarBaseInfo* dress = owned->getBaseInfo();
            m_sum[kAttack] += m_own[kAttack] * dress->getAttack();
            m_sum[kDefence] += m_own[kDefence] * dress->getDefence();
            m_sum[kHp] += m_own[kHp] * dress->getHp();
            addWhole(kSpeed, dress->getSpeed());
            addWhole(kDodge, dress->getDodgeRate());
            addWhole(kCritical, dress->getCriticalRate());
            addWhole(kBlock, dress->getBlockRate());
        }
    }

    void addStars(unsigned slot) {
        formation::FormationUnLockConfig* row = models()->getFormationModel()->getUnlockConfig(slot);
        if (!row) return logWarning("line-up slot {} is unknown", slot);
        const auto total = [&](stars::StarPropType prop) {
            return models()->getStarsModel()->getPropByPType(stars::StarPType(row->starType), prop);
        };
        m_sum[kAttack] += total(stars::kStarPropAttack);
        m_sum[kDefence] += total(stars::kStarPropDefence);
        m_sum[kHp] += total(stars::kStarPropHp);
        m_sum[kAttack] += m_own[kAttack] * total(stars::kStarPropAttack100) / 100;
        m_sum[kDefence] += m_own[kDefence] * total(stars::kStarPropDefence100) / 100;
        m_sum[kHp] += m_own[kHp] * total(stars::kStarPropHp100) / 100;
    }

    void addDestinies() {
        for (WarriorPropType stat : {kPropTypeAttak, kPropTypeDefence, kPropTypeHp})
            addWhole(stat, models()->getDestinyModel()->destinyAddProps(stat));
    }

    void addEquipment(unsigned positionId) {
        for (EquipCurInfo* piece : DictionaryOf<EquipCurInfo>(models()->getEquipModel()->getEquipedsById(positionId))) {
            switch (piece->getBaseInfo()->getEquipType()) {
            case kEquipTypeWeapon: addPiece(piece, kAttack); break;
            case kEquipTypeArmor: addPiece(piece, kDefence); break;
            case kEquipTypeOrnament: addPiece(piece, kHp); break;
            case kEquipTypeTreasure: addTreasure(piece); break;
            default: break;
            }
        }
    }

    // One growing stat, one fixed stat, force and two passive skills.
    void addTreasure(EquipCurInfo* piece) {
        const EquipBaseInfo* base = piece->getBaseInfo();
        if (int stat = base->firstStat(kAttack, kSpeed); stat != kSpeed) addPiece(piece, stat);
        if (int stat = base->firstStat(kSpeed, kForce); stat != kForce) addPiece(piece, stat);
        if (base->getForce() != 0) addPiece(piece, kForce);
        EquipPropType stats[] = {kEquipPropTotal, kEquipPropTotal};
        float shares[2] = {};
        models()->getEquipModel()->computeEquipSkill(piece, stats[0], shares[0], stats[1], shares[1]);
        for (int i : {0, 1}) {
            if (stats[i] != kEquipPropTotal) m_sum[stats[i]] += m_own[stats[i]] * shares[i];
        }
    }

    void addPills(unsigned positionId) {
        AlchemyModel* pills = models()->getAlchemyModel();
        for (alchemy::AlchemyCurInfo* pill :
             DictionaryOf<alchemy::AlchemyCurInfo>(pills->getEquipedsById(positionId))) {
            alchemy::AlchemyPropType stats[] = {alchemy::kAlchemyPropTotal, alchemy::kAlchemyPropTotal};
            unsigned values[2] = {};
            pills->getAlchemyProp(pill, stats[0], values[0], stats[1], values[1]);
            for (int i : {0, 1}) {
                if (stats[i] != alchemy::kAlchemyPropTotal) addWhole(stats[i], values[i]);
            }
        }
    }

    void addGundam(unsigned positionId) {
        gundam::GundamInfo* gundam = models()->getGundamModel()->getGundamByFid(positionId);
        if (!gundam) return;
        m_sum[kHp] += gundam->getHp();
        m_sum[kAttack] += gundam->getAttack();
        m_sum[kDefence] += gundam->getDefense();
    }

    static bool isRate(int stat) { return stat >= kDodge && stat <= kBlock; }

    void addWhole(int stat, unsigned value) { m_sum[stat] += static_cast<float>(value) * (isRate(stat) ? 0.01f : 1); }

    void addPiece(EquipCurInfo* piece, int stat) {
        const float value = models()->getEquipModel()->computeEquipInfo(piece, EquipPropType(stat), false);
        m_sum[stat] += isRate(stat) ? value / 100 : value;
    }

    const WarriorCurInfo& m_hero;
    const std::array<float, kStatCount> m_own;
    std::array<float, kStatCount> m_sum;
};

}  // namespace

unsigned WarriorCurInfo::computeWarriorFinalProps(WarriorPropType type) const {
    if (!m_base) return 0;
    Totals totals(*this);
    if (models()->getWarriorModel()->isMyWarrior(this)) totals.addBonuses();
    if (type >= kPropTypeAttak && type < kPropTypeAll) return growth::truncate(totals[type]);
    return WarriorModel::computeWarriorForce(
        totals[kHp], totals[kForce], totals[kAttack], totals[kDefence], totals[kSpeed], totals[kDodge], totals[kBlock],
        totals[kCritical], models()->getSkillModel()->getForceRatio(m_base->getSkillId(), m_skillLevel));
}

}  // namespace warrior
