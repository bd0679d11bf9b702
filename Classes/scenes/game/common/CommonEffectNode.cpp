/*
 * Plays an armature centred on the screen and removes itself when the movement completes. The
 * completion observer is attached before playback starts.
 */
#include "scenes/game/common/CommonEffectNode.h"

#include "armature/Armature.h"
#include "components/DesignSize.h"

bool CommonEffectNode::init(sp::Armature* armature) {
    if (!armature) {
        logError("an effect has no armature to play");
        return false;
    }
    if (!DEffectNode::init()) return false;
    armature->getAnimation()->addObserver({this, &CommonEffectNode::onComplete}, sp::COMPLETE);
    armature->setPosition(kDesignSize.center());
    armature->getAnimation()->playByIndex(0);
    addChild(armature);
    return true;
}

void CommonEffectNode::onComplete() {
    // Runs before the removal, which can release this node.
    callback();
    removeFromParent();
}
