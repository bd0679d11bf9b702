#pragma once

#include <cstdint>

#include "model/formation/GearPickers.h"
#include "model/stars/StarInfo.h"
#include "model/warrior/WarriorDelegate.h"

namespace engine {
class Array;
class Node;
class Object;
}  // namespace engine
namespace formation {
struct PositionInfo;
}
class StarSelecteDelegate;

// Which page of the line-up editor owns its lists.
enum FormationChangeType : int { kFormationChangeHeroes, kFormationChangeEngineers, kFormationChangeGundam };
// The editing state of an editor page: nothing chosen, a slot chosen, or a list entry chosen.
enum FormationChangeStatus : int { kFormationChangeNone, kFormationChangeSlot, kFormationChangeEntry };

// The line-up screen, which stays the same object while navigation moves between its two views, and opens every
// view of a hero, a piece of equipment, a pill or a star on behalf of its pages.
class FormationDelegate : public WarriorDelegate, public EquipSelecteDelegate, public AlchemySelecteDelegate {
public:
    virtual void showFormationView() = 0;
    // Takes an engine::Integer or null.
    virtual void showChangeFormationView(engine::Object* position) = 0;
    virtual void showEquipSelectView(engine::Array* pieces, formation::PositionInfo* position) = 0;
    virtual void showEquipInfoView(unsigned equipId, formation::PositionInfo* position) = 0;
    virtual void showEquipEnhanceView(unsigned equipId) = 0;
    virtual void showEquipAdvance(unsigned equipId) = 0;
    virtual void showEquipRefineView(unsigned equipId) = 0;
    virtual void showAlchemySelectView(engine::Array* pills, formation::PositionInfo* position) = 0;
    virtual void showAlchemyInfoView(unsigned pillId, formation::PositionInfo* position) = 0;
    virtual void showAlchemyEnhanceView(unsigned pillId) = 0;
    virtual engine::Node* getPopupLayer() = 0;
    virtual void setFormationPage(std::uint8_t page) = 0;
    virtual void showStarsSelectView(stars::StarPType side, int box, StarSelecteDelegate* owner) = 0;
};
