/*
 * Plays a spin in which pictures pass through a window until only the result is left. The
 * animation is not loaded from a file: `skeletonXml` writes it from the key tables, with one bone
 * for each picture. `setData` supplies the nodes and has to come before `start`, which hangs them
 * on the bones and plays the armature. `onComplete` then swaps the armature for the plain result
 * node. `m_spinning` guards both `setData` and `start` during a spin.
 */
#include "components/DOneArmBandit.h"

#include <fmt/core.h>

#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "armature/SPContainer.h"
#include "engine/render/Renderer.h"

namespace {

constexpr const char* kSkeleton = "OneArmBandit";
constexpr const char* kArmature = "OneArmBanditFk";
constexpr const char* kResultBone = "six";
constexpr const char* kReelBones[] = {"one", "two", "three", "four", "five"};
// The frames of each track must add up to this. For "six" they are 43 speeding up, 4 rounds of 7
// and 80 slowing down, together 151. A change to a key or to `kFastRounds` has to keep all six
// sums equal to it.
constexpr int kSpinFrames = 151;
constexpr int kFastRounds = 4;
constexpr float kTimeScale = 0.5f;

struct Key {
    // Downwards from the window; nothing while the picture is hidden.
    std::optional<float> y;
    int frames;
};
constexpr std::nullopt_t kHidden = std::nullopt;

// A track runs `speedingUp` once, `fastRound` `kFastRounds` times and `slowingDown` once. In a
// usual pass the picture goes from 160 through 0, its place in the window, to -160 and is then
// hidden. "one" starts at 0, so it is in view first; "six" alone ends there, which leaves the
// result showing.
struct Track {
    const char* bone;
    std::vector<Key> speedingUp, fastRound, slowingDown;
};

// From back to front.
// clang-format off
const Track kTracks[] = {
    {"six", {{kHidden, 34}, {160, 3}, {0, 1}, {-70, 1}, {kHidden, 4}},
     {{160, 1}, {0, 1}, {-160, 1}, {kHidden, 4}},
     {{160, 1}, {0, 2}, {-160, 1}, {kHidden, 15}, {160, 5}, {0, 6}, {-160, 1}, {kHidden, 36}, {160, 8}, {26.65, 4}, {0, 1}}},
    {"five", {{kHidden, 30}, {160, 4}, {0, 3}, {-160, 1}, {kHidden, 4}},
     {{160, 1}, {0, 1}, {-160, 1}, {kHidden, 4}},
     {{160, 1}, {0, 1}, {-160, 1}, {kHidden, 13}, {160, 4}, {0, 5}, {-160, 1}, {kHidden, 31}, {160, 11}, {0, 12}, {-160, 1}}},
    {"four", {{kHidden, 24}, {160, 6}, {0, 4}, {-170, 1}, {kHidden, 6}},
     {{170, 1}, {0, 1}, {-170, 1}, {kHidden, 4}},
     {{170, 1}, {0, 1}, {-170, 1}, {kHidden, 10}, {170, 4}, {0, 4}, {-170, 1}, {kHidden, 26}, {170, 10}, {0, 11}, {-170, 1},
      {kHidden, 12}}},
    {"three", {{kHidden, 16}, {160, 8}, {0, 6}, {-160, 1}, {kHidden, 9}},
     {{160, 1}, {0, 1}, {-160, 1}, {kHidden, 4}},
     {{160, 1}, {0, 1}, {-160, 1}, {kHidden, 7}, {160, 4}, {0, 4}, {-160, 1}, {kHidden, 21}, {160, 9}, {0, 10}, {-160, 1},
      {kHidden, 23}}},
    {"two", {{160, 5}, {137.15, 11}, {0, 8}, {-160, 1}, {kHidden, 14}},
     {{160, 1}, {0, 1}, {-170, 1}, {kHidden, 4}},
     {{160, 1}, {0, 1}, {-170, 1}, {kHidden, 5}, {160, 3}, {0, 4}, {-170, 1}, {kHidden, 18}, {160, 7}, {0, 9}, {-160, 1},
      {kHidden, 33}}},
    {"one", {{0, 5}, {-22.85, 11}, {-162.85, 1}, {kHidden, 20}, {160, 2}, {0, 1}, {-160, 1}},
     {{kHidden, 4}, {160, 1}, {0, 1}, {-160, 1}},
     {{kHidden, 4}, {160, 2}, {0, 3}, {-160, 1}, {kHidden, 16}, {160, 6}, {0, 7}, {-160, 1}, {kHidden, 42}}},
};
// clang-format on

std::string keysXml(const std::vector<Key>& keys, int z) {
    std::string xml;
    for (const auto& [y, frames] : keys) {
        // A key of 160 for 3 frames is written with dr 3 and y 160; a hidden key gets a dI of -1
        // in place of a position.
        xml += y ? fmt::format(R"(<f dr="{}" y="{}" z="{}"/>)", frames, *y, z)
                 : fmt::format(R"(<f dr="{}" dI="-1"/>)", frames);
    }
    return xml;
}

std::string skeletonXml() {
    std::string bones, tracks;
    int z = 0;
    for (const Track& track : kTracks) {
        bones += fmt::format(R"(<b name="{}"><d name=""/></b>)", track.bone);
        tracks += fmt::format(R"(<b name="{}">{})", track.bone, keysXml(track.speedingUp, z));
        for (int round = 0; round < kFastRounds; ++round) tracks += keysXml(track.fastRound, z);
        // Raised only after all parts of the track have used it, so "six" at the back gets 0 and
        // "one" at the front gets 5.
        tracks += keysXml(track.slowingDown, z++) + "</b>";
    }
    return fmt::format(R"(<skeleton frameRate="24" exportScale="1" version="2.0">
        <armatures><armature name="{0}">{1}</armature></armatures>
        <animations><animation name="{0}"><mov name="{0}" dr="{2}" lp="0">{3}</mov></animation></animations>
        <TextureAtlas/></skeleton>)",
                       kArmature, bones, kSpinFrames, tracks);
}

// Puts the node's lower left corner at its parent's origin, whatever anchor it came with, so that
// all pictures line up. Null is passed through.
engine::Node* cornered(engine::Node* node) {
    if (!node) return nullptr;
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint({});
    node->setPosition({});
    return node;
}

}  // namespace

bool DOneArmBandit::init(engine::Node* face, DOneArmBanditDelegate* delegate, engine::Size window) {
    m_content = engine::Node::create();
    // The face is shown until the first `start`, which clears the content.
    if (face) m_content->addChild(cornered(face));
    m_content->setContentSize(window);
    addChild(m_content);
    m_delegate = delegate;
    return true;
}

void DOneArmBandit::setData(engine::Node* result, engine::Node* const* reelNodes) {
    // Ignored during a spin, when the bones are showing the present nodes. `reelNodes` must point
    // to `kReelPictures` entries; a null entry leaves its bone empty.
    if (m_spinning || !reelNodes) return;
    m_result = cornered(result);
    for (int i = 0; i < kReelPictures; ++i) m_reelNodes[i] = cornered(reelNodes[i]);
}

void DOneArmBandit::start() {
    if (std::exchange(m_spinning, true)) return;
    // Takes off the face, or the result left by the last spin, which can then be hung on its bone
    // again.
    m_content->removeAllChildren();

    // Built on the first spin and reused, as the text depends on the tables alone and not on the
    // nodes.
    static const std::string xml = skeletonXml();
    sp::ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(kSkeleton, xml.data(), xml.size());
    auto* armature = sp::Armature::create(kSkeleton, kArmature);
    auto show = [&](const char* bone, engine::Node* node) {
        if (node)
            armature->getBone(bone)->replaceDisplayAt(sp::SPContainer::around(node, armature->getRenderType()), 0);
    };
    show(kResultBone, m_result);
    // Follows the order of `kReelBones`: the first node goes on "one", the picture in the window
    // when the spin begins.
    for (int i = 0; i < kReelPictures; ++i) show(kReelBones[i], m_reelNodes[i]);

    armature->getAnimation()->addObserver({this, &DOneArmBandit::onComplete}, sp::COMPLETE);
    armature->getAnimation()->playByIndex(0);
    armature->setAnimationScale(kTimeScale);
    m_content->addChild(armature);
    if (m_delegate) m_delegate->onStart(this);
}

void DOneArmBandit::onComplete() {
    // Cleared before the delegate is told, so that its `onComplete` can call `setData` and `start`
    // for another spin.
    m_spinning = false;
    m_content->removeAllChildren();
    if (m_result) {
        // The result may still have the parent it was given for the spin, and a node can have only
        // one.
        m_result->removeFromParent();
        m_content->addChild(m_result);
    }
    if (m_delegate) m_delegate->onComplete(this);
}

void DOneArmBandit::visitContents() {
    // Hides the pictures outside the window, such as those at 160. It is a named local because the
    // clipping has to last until the children are drawn.
    engine::ScissorScope window({convertToWorldSpace({}), m_content->getContentSize()});
    engine::Node::visitContents();
}
