/*
 * Shows the icon whose array index equals the stat's value and hides the others.
 */
#include "scenes/game/stars/StarPropertyType.h"

#include "components/LayoutWidget.h"

namespace {

const LayoutWidget<StarPropertyType> kWidget{"StarPropertyType", "ui/ccb/constellation/starPropertyType"};

}  // namespace

// Layout names count from 1: m_pPropertyType1 is m_icons[0].
void StarPropertyType::bind(LayoutBinder& layout) { layout.members("m_pPropertyType{}", m_icons, 1); }

void StarPropertyType::setStarType(stars::StarPropType type) {
    for (std::size_t i = 0; i < m_icons.size(); ++i) m_icons[i]->setVisible(int(i) == type);
}
