/*
 * On a layer that is off stage the screen is only added, and no frame is held.
 */
#include "components/ScreenEntrance.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

void enterScreen(engine::Node* layer, engine::Node* screen) {
    layer->addChild(screen);
    if (!layer->isRunning()) return;
    screen->refreshLayouts();
    engine::Director::shared()->holdFrame();
}
