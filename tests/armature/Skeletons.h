/*
 * Builds small skeleton files in memory and turns them into armatures for the tests. Skeleton
 * text, a two-coloured sheet and an atlas are packed into one file, which is provided under a
 * name, registered and used to create the armature "a". The registry behind it is shared, so what
 * one call loads stays visible to the next.
 */
#pragma once

#include <zlib.h>

#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "armature/DisplayManager.h"
#include "tests/support/Stage.h"

namespace test {

inline sp::ArmatureDataManager* registry() { return sp::ArmatureDataManager::sharedArmatureDataManager(); }

// Ten frames a second.
inline std::string skeletonXml(const std::string& armatures, const std::string& animations,
                               const std::string& more = "") {
    // The extra text lands inside the opening skeleton tag and so must consist of attributes, such
    // as an export scale.
    return R"(<skeleton name="own" version="2.0" frameRate="10" )" + more + "><armatures>" + armatures +
           "</armatures><animations>" + animations + "</animations></skeleton>";
}

// A red square and a green one, both 10 wide and pivoted at their centre.
inline std::string sheetPng() {
    engine::Image sheet(20, 10, {255, 0, 0, 255});
    // The index runs over the right half row by row: 23 is the pixel at x 13, y 2.
    for (int i = 0; i < 100; ++i) sheet.at(10 + i % 10, i / 10) = {0, 255, 0, 255};
    return sheet.encodePng();
}
inline const std::string kAtlas = R"(<TextureAtlas>
    <SubTexture name="red" x="0" y="0" width="10" height="10" engine_pX="5" engine_pY="5"/>
    <SubTexture name="green" x="10" y="0" width="10" height="10" engine_pX="5" engine_pY="5"/></TextureAtlas>)";

// Appends the atlas and then the skeleton to the picture, each as a zlib stream followed by its
// packed and its plain length. Lengths take four bytes, highest first: 300 becomes 0, 0, 1, 44.
inline std::string packedFile(const std::string& skeleton, std::string file = sheetPng(),
                              const std::string& atlas = kAtlas) {
    for (const std::string& xml : {atlas, skeleton}) {
        std::vector<Bytef> stream(compressBound(xml.size()));
        // Goes in as the room available and comes back as the bytes written, so only that part of
        // the buffer is appended.
        uLongf size = stream.size();
        compress(stream.data(), &size, reinterpret_cast<const Bytef*>(xml.data()), xml.size());
        file.append(stream.begin(), stream.begin() + size);
        for (std::size_t length : {std::size_t(size), xml.size()}) {
            for (int shift : {24, 16, 8, 0}) file += char(length >> shift);
        }
    }
    return file;
}

// The armature "a" shows the red square, in one movement that plays once.
inline std::string squareXml(const std::string& more = "") {
    return skeletonXml(
        R"(<armature name="a"><b name="b"><d name="red"/></b></armature>)",
        R"(<animation name="a"><mov name="m" dr="5" lp="0"><b name="b"><f x="10"/></b></mov></animation>)", more);
}

// The armature "a" of that skeleton, which is loaded as "s".
inline sp::Armature* armatureOf(const std::string& skeleton, sp::RENDER_TYPE type = sp::BATCHNODE_ZORDER) {
    // The file has to be provided before the registry is asked to read it.
    provideFile("s.png", packedFile(skeleton));
    registry()->addArmatureFileInfo("s.png", "s");
    return sp::Armature::create("s", "a", type);
}

// Gives null when the slot shows nothing; the bone itself must exist.
inline engine::Node* shownBy(sp::Armature* armature, const std::string& bone) {
    return armature->getBone(bone)->getDisplayManager()->getDisplayRenderNode();
}

}  // namespace test
