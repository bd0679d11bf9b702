/*
 * Puts a text item near the top right corner that opens or closes one debug panel, made once in
 * init and kept, so that its recorded battle outlasts each closing.
 */
#include "scenes/game/debug/DebugButton.h"

#include "components/DesignSize.h"
#include "engine/widget/Menu.h"
#include "engine/widget/MenuItem.h"
#include "scenes/game/Game.h"
#include "scenes/game/debug/DebugLayer.h"

bool DebugButton::init() {
    engine::MenuItem* item = DebugLayer::textItem("Debug", {this, &DebugButton::toggleDebugLayer});
    const engine::Size size = item->getContentSize();
    item->setPosition(kDesignSize.width - size.width, kDesignSize.height - size.height);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    addChild(menu);

    m_panel = DebugLayer::create();
    if (!m_panel) return false;
    // The panel needs the button for its RemoveDebug command, which takes the button off.
    m_panel->setCtrlButton(this);
    return true;
}

void DebugButton::toggleDebugLayer() {
    if (m_panel->isOpening()) return m_panel->closePopup();
    game()->openPopup(m_panel);
}
