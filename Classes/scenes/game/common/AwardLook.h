#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Color.h"

namespace drop {
class Drop;
}

// What every view of an award shows of it, by kind; the views pick their own size of the picture.
struct AwardLook {
    enum class Picture { kNone, kItem, kEquip, kWarrior, kAvatar, kAlchemy, kGundam, kStar };
    enum class Mark { kNone, kSoul, kDress, kFrag };

    // Null, or a kind that has no look, gives nothing.
    static std::optional<AwardLook> of(const drop::Drop* drop);

    std::string name, desc;
    Picture picture = Picture::kNone;
    unsigned pictureId = 0;
    std::uint64_t count = 1;
    bool showCount = true;
    // Whether the grade frame and the grade animation show, and their tint; a gundam without its grade has none.
    bool graded = false;
    std::optional<engine::Color3B> gradeColor;
    Mark mark = Mark::kNone;
};
