/*
 * Writes pictures and their animations as one file: a PNG with the atlas and the skeleton behind
 * it as two compressed XML documents. Pictures, displays and movements are collected first, in
 * maps held by SkeletonFile, and nothing is laid out until `bytes` is called. Pictures are tied to
 * the skeleton by name and poses to pictures by display index, so both documents take their names
 * from `frameName`.
 */
#include "tools/pack/armature/SkeletonFile.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Text.h"

namespace rig {
namespace {

// Empty pixels kept between neighbouring pictures and along the edges of the sheet.
constexpr int kGap = 2;

// The ampersand must go first, or the ones brought in by the other replacements would be escaped
// again and "<" would end up as "&amp;lt;".
std::string escaped(const std::string& text) {
    return engine::replaceAll(engine::replaceAll(engine::replaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

// Everything of a frame but its start and duration.
std::string frameTail(const Pose& pose, int z) {
    if (!pose.isShown()) return R"(dI="-1"/>)";
    const AffineTransform& m = pose.transform;
    // Each axis gives its own angle and length. For a plain turn of 30 degrees kX and kY are both
    // 30; a mirrored axis keeps a positive scale and shows up as an angle that is 180 degrees off.
    std::string xml =
        fmt::format(R"(x="{:.2f}" y="{:.2f}" kX="{:.2f}" kY="{:.2f}" cX="{:.3f}" cY="{:.3f}" z="{}" dI="{}")", m.tx,
                    m.ty, engine::toDegrees(std::atan2(-m.c, m.d)), engine::toDegrees(std::atan2(m.b, m.a)),
                    std::hypot(m.a, m.b), std::hypot(m.c, m.d), z, pose.display);
    auto byte = [](float channel) { return std::lround(art::clamp01(channel) * 255); };
    const long a = byte(pose.tint.a), r = byte(pose.tint.r), g = byte(pose.tint.g), b = byte(pose.tint.b);
    // If the smallest channel is 255 they all are, and an untinted frame needs no colour element.
    if (std::min({a, r, g, b}) == 255) return xml + "/>";
    return xml + fmt::format(R"(><colorTransform a="{}" r="{}" g="{}" b="{}"/></f>)", a, r, g, b);
}

// The game interpolates between keyframes, so a run of equal frames ends with a keyframe of its own.
std::string trackXml(const Track& track, int z) {
    std::vector<std::string> tails;
    for (const Pose& pose : track.frames) tails.push_back(frameTail(pose, z));

    std::string xml = fmt::format(R"(<b name="{}">)", escaped(track.bone));
    for (auto run = tails.begin(); run != tails.end();) {
        // Compares the written text, so poses that differ by less than the rounding count as equal
        // and share a run.
        auto next = std::find_if(run, tails.end(), [&](const std::string& tail) { return tail != *run; });
        // Five equal frames become one keyframe with dr="4" and a second one for the last frame.
        if (next - run > 1) xml += fmt::format(R"(<f dr="{}" {})", next - run - 1, *run);
        xml += "<f " + *run;
        run = next;
    }
    return xml + "</b>";
}

std::string movementXml(const Movement& movement) {
    // The first track's length stands for the whole movement, and `at` throws if there are no
    // tracks.
    std::string xml = fmt::format(R"(<mov name="{}" dr="{}" lp="{}">)", escaped(movement.name),
                                  movement.tracks.at(0).frames.size(), int(movement.loops));
    int z = 0;
    for (const Track& track : movement.tracks) xml += trackXml(track, z++);
    return xml + "</mov>";
}

void appendDocument(std::string& file, const std::string& xml) {
    // On entry `size` is the room in the buffer; `compress` changes it to the number of bytes
    // used, and only those are appended.
    uLongf size = compressBound(xml.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(xml.data()),
                 xml.size()) != Z_OK) {
        throw std::runtime_error("cannot compress the skeleton");
    }
    file.append(packed, 0, size);
    // Both lengths follow the data, high byte first, so a reader can start at the end of the file
    // and work backwards. A length of 300 is written as 0, 0, 1, 44.
    for (std::size_t length : {std::size_t(size), xml.size()}) {
        for (int shift : {24, 16, 8, 0}) file += char(length >> shift);
    }
}

}  // namespace

AffineTransform placed(Point at, float degrees, Point scale) {
    const float sine = std::sin(engine::toRadians(degrees)), cosine = std::cos(engine::toRadians(degrees));
    // Each scale multiplies a whole axis, so it applies before the turn: 90 degrees with scale (2,
    // 1) takes (1, 0) to (0, 2).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, at.x, at.y};
}

int SkeletonFile::addDisplay(const std::string& armature, const std::string& bone, const std::string& picture) {
    auto& displays = m_armatures[armature].displaysByBone[bone];
    // Displays are only ever appended, so an index given out earlier stays valid for the poses
    // that hold it.
    const int index = std::find(displays.begin(), displays.end(), picture) - displays.begin();
    if (index == std::ssize(displays)) displays.push_back(picture);
    return index;
}

void SkeletonFile::addMovement(const std::string& armature, Movement movement) {
    m_armatures[armature].movements.push_back(std::move(movement));
}

std::string SkeletonFile::bytes() const {
    std::string atlasXml;
    // Must come before the next line, as packing also fills in `atlasXml`. The PNG goes first so
    // that the file still opens as an ordinary picture.
    std::string file = packAtlas(atlasXml).png();
    appendDocument(file, atlasXml);
    appendDocument(file, skeletonXml());
    return file;
}

std::string SkeletonFile::frameName(const std::string& picture) const {
    // An empty name stays empty, without the path, to mark the display that shows nothing.
    return picture.empty() ? "" : escaped(m_path + ":" + picture);
}

std::string SkeletonFile::skeletonXml() const {
    std::string armatures, animations;
    // The map goes by name, so the output doesn't depend on the order in which armatures were
    // added. An armature and its animation carry the same name.
    for (const auto& [name, armature] : m_armatures) {
        armatures += fmt::format(R"(<armature name="{}">)", escaped(name));
        for (const auto& [bone, displays] : armature.displaysByBone) {
            armatures += fmt::format(R"(<b name="{}">)", escaped(bone));
            for (const auto& picture : displays) armatures += fmt::format(R"(<d name="{}"/>)", frameName(picture));
            armatures += "</b>";
        }
        armatures += "</armature>";

        animations += fmt::format(R"(<animation name="{}">)", escaped(name));
        for (const Movement& movement : armature.movements) animations += movementXml(movement);
        animations += "</animation>";
    }
    return fmt::format(R"(<skeleton name="{}" frameRate="{}" version="2.0" exportScale="1">)"
                       "<armatures>{}</armatures><animations>{}</animations></skeleton>",
                       escaped(m_path), kFrameRate, armatures, animations);
}

// Shelves, the tallest pictures first, on a sheet that comes out about square.
art::Canvas SkeletonFile::packAtlas(std::string& xml) const {
    struct Entry {
        const std::string* name;
        const Picture* picture;
        Point at{};
    };
    std::vector<Entry> entries;
    int area = 0, width = 1;
    for (const auto& [name, picture] : m_pictures) {
        entries.push_back({&name, &picture});
        area += (picture.canvas.width() + kGap) * (picture.canvas.height() + kGap);
        width = std::max(width, picture.canvas.width() + 2 * kGap);
    }
    // Wide enough for the widest picture and its gaps, with 15 percent on top of the square's side
    // for space lost at the ends of shelves.
    width = std::max(width, int(std::sqrt(area) * 1.15));
    // A stable sort keeps pictures of equal height in name order, so the same input gives the same
    // sheet.
    std::ranges::stable_sort(entries, std::greater{},
                             [](const Entry& entry) { return entry.picture->canvas.height(); });

    int x = kGap, y = kGap, bottom = kGap;
    for (Entry& entry : entries) {
        const art::Canvas& canvas = entry.picture->canvas;
        // Starts a new shelf below the lowest picture so far. The width fits any single picture,
        // so each one has room on a fresh shelf.
        if (x + canvas.width() + kGap > width) x = kGap, y = bottom;
        entry.at = Point(x, y);
        x += canvas.width() + kGap;
        bottom = std::max(bottom, y + canvas.height() + kGap);
    }

    // Without pictures this is still a sheet of 1 by 2 pixels, not an empty one.
    art::Canvas sheet(width, bottom);
    xml = "<TextureAtlas>";
    for (const auto& [name, picture, at] : entries) {
        sheet.draw(picture->canvas, at);
        xml +=
            fmt::format(R"(<SubTexture name="{}" x="{}" y="{}" width="{}" height="{}" engine_pX="{}" engine_pY="{}"/>)",
                        frameName(*name), at.x, at.y, picture->canvas.width(), picture->canvas.height(),
                        picture->pivot.x, picture->pivot.y);
    }
    xml += "</TextureAtlas>";
    return sheet;
}

}  // namespace rig
