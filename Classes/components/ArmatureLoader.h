#pragma once

#include <string>

#include "armature/RenderType.h"
#include "engine/scene/Node.h"

namespace sp {
class Armature;
}

// Stands in for an armature while its file is read, then shows it playing its first movement.
class ArmatureLoader : public engine::Node {
public:
    static ArmatureLoader* create() { return engine::make<ArmatureLoader>(); }

    // May be called again to show something else. The loader stays empty when the file is refused.
    void load(const std::string& imagePath, const std::string& skeletonName, const std::string& armatureName,
              bool fullColor, sp::RENDER_TYPE renderType = sp::BATCHNODE_ZORDER, bool restoreScale = true);
    // Null until it has arrived.
    sp::Armature* getArmature() const { return m_armature; }

    void showLoading();
    void hideLoading();

private:
    void loadingCallBack();

    std::string m_skeletonName, m_armatureName;
    sp::RENDER_TYPE m_renderType = sp::BATCHNODE_ZORDER;
    bool m_restoreScale = true;
    unsigned m_loads = 0;
    engine::RefPtr<sp::Armature> m_armature;
    engine::RefPtr<engine::Node> m_loading;
};
