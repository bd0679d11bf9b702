#pragma once

class DPopupDelegate;
namespace engine {
class Node;
}
namespace otherFormation {
class FormationInfo;
}

// Opens another player's or a robot's line-up over a screen, which hides until its `onPopupClose` shows it again.
void showRivalLineUp(engine::Node* screen, DPopupDelegate* host, otherFormation::FormationInfo* info);
