#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
struct Image;
}

namespace drive {

// The fingerprints of a scenario's shots, kept in a text file beside it (NAME.shots for NAME.lua): for each shot and
// each window size that the scenario is played at, the mean colour of each cell of a coarse grid, one hex digit for
// each of red, green and blue.
class Shots {
public:
    static constexpr int kColumns = 20;
    // A cell drifts when one of its digits differs by more than this.
    static constexpr int kTolerance = 1;

    // How `finish` rewrites the fingerprints of the size played: not at all; only those that drifted, and those of
    // shots that have none at any size (where the scenario has fingerprints at that size, or none at all); or every
    // shot's, as for a size that the scenario is newly played at.
    enum class Rewrite { none, drifted, all };
    // As TARV_SHOTS_REWRITE asks: `1` for what drifted, `all` for every shot.
    static Rewrite asked();

    Shots(std::string file, Rewrite rewrite);

    // Fails, naming the shot, when the frame drifted from its fingerprint at its size; a shot whose fingerprints are
    // all of other sizes is not compared. While rewriting, notes what is to be written.
    void check(const std::string& name, const engine::Image& frame);
    // Once the scenario has passed at the window size `size` (WxH): writes that size's fingerprints, keeping those of
    // other sizes, or fails on fingerprints of that size that no shot matched.
    void finish(const std::string& size);

    static std::vector<std::string> fingerprint(const engine::Image& frame);

private:
    struct Print {
        std::string name, size;
        std::vector<std::string> rows;
    };
    struct Drift {
        int cells = 0, worst = 0;
        std::string where;
    };
    static std::vector<Print> read(const std::string& file);
    static Drift drift(const Print& taken, const Print& kept);
    void rewrite(Print taken);
    void write(const std::string& size) const;

    std::string m_file;
    Rewrite m_rewrite;
    std::vector<Print> m_kept, m_taken;
    std::set<std::string> m_names;
};

}  // namespace drive
