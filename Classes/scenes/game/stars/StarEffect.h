#pragma once

#include <array>

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "model/stars/StarInfo.h"

class StarPropertyType;
class WarriorTypeMark;
namespace sp {
class Armature;
}

// The reveal of one drawn star, then its card; a tap skips the reveal.
class StarEffect : public DPopup, public LayoutOwner {
public:
    static constexpr unsigned kGradeNodes = 4;

    static StarEffect* create(stars::StarCurInfo* star) { return engine::make<StarEffect>(star); }
    bool init(stars::StarCurInfo* star);
    // Told when the player closes the card.
    void setCallBack(Callback<StarEffect*> callback) { m_callback = std::move(callback); }
    void callback();
    // The number of the draw's request, whose awards this card shows.
    void setUuid(unsigned uuid) { m_uuid = uuid; }
    unsigned getUuid() const { return m_uuid; }

private:
    void bind(LayoutBinder& layout) override;
    void closeCallBack();
    void menuCallBack();
    void animateEnd();

    Callback<StarEffect*> m_callback;
    unsigned m_uuid = 0;
    RefPtr<engine::Node> m_panel;
    RefPtr<sp::Armature> m_reveal;
    RefPtr<engine::Node> m_pQ, m_pIconNode, m_pPropBg2;
    RefPtr<engine::MenuItem> m_pCloseButton;
    RefPtr<engine::Label> m_pName, m_pPtype, m_pCost, m_pProp1, m_pProp2;
    RefPtr<WarriorTypeMark> m_pPtyoeMark;
    RefPtr<StarPropertyType> m_pPropType1, m_pPropType2;
    std::array<RefPtr<engine::Node>, kGradeNodes> m_gradeNodes;
};
