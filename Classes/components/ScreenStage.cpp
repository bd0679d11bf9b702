/*
 * Swaps the layer's screens over two frames, with m_leaving as the state: once leave has filled
 * it, enter hides its screen until awaitFrame sees a newly drawn frame and calls finish. So leave
 * must come before enter; otherwise the new screen simply joins whatever the layer holds.
 */
#include "components/ScreenStage.h"

#include "engine/base/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;

ScreenStage::~ScreenStage() { Scheduler::main()->unschedule(this, &ScreenStage::awaitFrame); }

bool ScreenStage::leave() {
    if (isEntering() || !m_layer->isRunning() || m_layer->getChildren().empty()) return false;
    for (Node* shown : m_layer->getChildren()) {
        shown->onExit();
        shown->setTag(Node::kNoTag);
        m_leaving.emplace_back(shown);
    }
    // If the count is 41 here, awaitFrame waits while it stays 41 and finishes at 42.
    m_leavingDrawnAt = Director::shared()->getDrawnFrames();
    Scheduler::main()->schedule({this, &ScreenStage::awaitFrame}, 0);
    return true;
}

void ScreenStage::enter(Node* screen) {
    if (!isEntering()) return m_layer->addChild(screen);
    m_entering = screen;
    screen->setVisible(false);
    m_layer->addChild(screen);
    screen->refreshLayouts();
    TextureCache::shared()->deferAwaited();
}

void ScreenStage::awaitFrame(float) {
    if (Director::shared()->getDrawnFrames() != m_leavingDrawnAt) finish();
}

void ScreenStage::finish() {
    Scheduler::main()->unschedule(this, &ScreenStage::awaitFrame);
    if (!isEntering()) return;
    // m_leaving is emptied first, so isEntering is already false when m_left runs.
    for (const RefPtr<Node>& shown : std::exchange(m_leaving, {})) m_layer->removeChild(shown);
    if (m_entering) m_entering->setVisible(true);
    m_entering = nullptr;
    m_left();
}

void ScreenStage::clear() {
    Scheduler::main()->unschedule(this, &ScreenStage::awaitFrame);
    m_leaving.clear();
    m_entering = nullptr;
    m_layer->removeAllChildren();
    m_left();
}
