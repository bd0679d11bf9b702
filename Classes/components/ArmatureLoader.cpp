/*
 * Shows a loading animation while the registry reads a skeleton, then replaces it with the
 * armature. Each load clears the node and stores its request in the members, which loadingCallBack
 * reads once the file has arrived.
 */
#include "components/ArmatureLoader.h"

#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "components/ResourceManager.h"

namespace {

sp::ArmatureDataManager* registry() { return sp::ArmatureDataManager::sharedArmatureDataManager(); }

}  // namespace

void ArmatureLoader::load(const std::string& imagePath, const std::string& skeletonName,
                          const std::string& armatureName, bool fullColor, sp::RENDER_TYPE renderType,
                          bool restoreScale) {
    removeAllChildren();
    m_armature = nullptr;
    m_skeletonName = skeletonName;
    m_armatureName = armatureName;
    m_renderType = renderType;
    m_restoreScale = restoreScale;

    if (!registry()->hasCache(imagePath, skeletonName)) showLoading();
    // An earlier file may still arrive.
    auto arrived = [this, thisLoad = ++m_loads] {
        if (thisLoad == m_loads) loadingCallBack();
    };
    registry()->addArmatureFileInfoAsync(imagePath, skeletonName, {this, arrived}, fullColor);
}

void ArmatureLoader::showLoading() {
    hideLoading();
    m_loading = resources()->getUIAnimate("loading");
    if (!m_loading) return;
    m_loading->setPosition(0, 100);
    m_loading->setScale(0.5f);
    addChild(m_loading);
}

void ArmatureLoader::hideLoading() {
    if (m_loading) m_loading->removeFromParent();
    m_loading = nullptr;
}

void ArmatureLoader::loadingCallBack() {
    hideLoading();
    m_armature = sp::Armature::create(m_skeletonName, m_armatureName, m_renderType, m_restoreScale);
    // Creation can fail, and then the node stays empty with the animation already gone.
    if (!m_armature) return;
    m_armature->getAnimation()->playByIndex(0);
    addChild(m_armature);
}
