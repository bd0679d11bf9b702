#pragma once

#include "components/DPopup.h"
#include "components/LayoutOwner.h"

class DButton;

// The close and share buttons that every award popup has. Without sharing the close button moves to the middle.
struct AwardPopupButtons {
    void bind(LayoutBinder& layout);
    // Targets both buttons at `popup`.
    void connect(DPopup* popup);

    RefPtr<DButton> m_pButton, m_pDBtnShare;
    RefPtr<engine::Node> m_pNode1;
};

// Posts "share msg" with the share text, then closes the popup.
void shareAward(DPopup* popup);
