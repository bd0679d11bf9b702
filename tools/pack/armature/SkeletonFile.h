#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/art/Canvas.h"

// Armatures for the sample content. As on a canvas, y grows downwards and angles are degrees, clockwise.
namespace rig {

using art::Color;
using engine::AffineTransform;
using engine::Point;

inline constexpr int kFrameRate = 30;

struct Picture {
    art::Canvas canvas;
    // The point that lies on the bone.
    Point pivot;
};

// Scales, then turns, then moves.
AffineTransform placed(Point at, float degrees = 0, Point scale = {1, 1});

// One bone in one frame, in the armature's space.
struct Pose {
    AffineTransform transform{};
    Color tint = art::kWhite;
    int display = 0;

    bool isShown() const { return display >= 0 && tint.a > 0.004f; }
};

struct Track {
    std::string bone;
    std::vector<Pose> frames;
};

// Its tracks are drawn in their order, and all have the same length.
struct Movement {
    std::string name;
    bool loops = false;
    std::vector<Track> tracks;
};

// Collects pictures, bones and movements, and writes them as one picture with the skeleton behind it.
class SkeletonFile {
public:
    // Sprite frames share one name space, so the path goes into every picture's name.
    explicit SkeletonFile(std::string path) : m_path(std::move(path)) {}

    bool hasPicture(const std::string& name) const { return m_pictures.contains(name); }
    void addPicture(const std::string& name, Picture picture) { m_pictures.emplace(name, std::move(picture)); }
    // The index of that picture among the bone's displays; bone and display are added when new. An empty name is a
    // display that shows nothing, for the game to replace.
    int addDisplay(const std::string& armature, const std::string& bone, const std::string& picture);
    void addMovement(const std::string& armature, Movement movement);

    std::string bytes() const;

private:
    struct Armature {
        std::map<std::string, std::vector<std::string>> displaysByBone;
        std::vector<Movement> movements;
    };

    std::string frameName(const std::string& picture) const;
    std::string skeletonXml() const;
    art::Canvas packAtlas(std::string& xml) const;

    std::string m_path;
    std::map<std::string, Picture> m_pictures;
    std::map<std::string, Armature> m_armatures;
};

}  // namespace rig
