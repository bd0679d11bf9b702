#pragma once

#include <string>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "scenes/game/stars/ConstellationFace.h"

// What the player's own constellation view and another player's share: the face with the line-up's two containers,
// the side in view, and the switch that turns to the other side, out of reach while the face turns.
class ConstellationView : public DLayer, public LayoutOwner {
public:
    // Where the line-up puts its hero list and its hero's details while the view is shown.
    engine::Node* getWarriorListContainer() const { return m_face.warriorList; }
    engine::Node* getWarriorInfoContainer() const { return m_face.warriorInfo; }
    stars::StarPType getPType() const { return m_side; }

    // The slots of the side, then its sums.
    virtual void upDataBox() = 0;
    virtual void upData() = 0;
    void changeType();

    void onEnter() override;

protected:
    // Reads the layout and numbers the slots from 1.
    bool initFace(const std::string& layout);
    // What the view shows again once the switch has turned it.
    virtual void showTurned() = 0;

    stars::StarPType m_side = stars::kStarFront;
    ConstellationFace m_face;

private:
    void equipAlchemyCallBack();
    void finishAnimateCallBack(float);
};
