#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
struct Image;
}

namespace drive {

// The fingerprints of a scenario's shots, kept in a text file beside it (NAME.shots for NAME.lua): for each shot, its
// size and the mean colour of each cell of a coarse grid, one hex digit for each of red, green and blue.
class Shots {
public:
    static constexpr int kColumns = 20;
    // A cell drifts when one of its digits differs by more than this.
    static constexpr int kTolerance = 1;

    // With `rewrite`, the frames are not compared: `finish` writes them as the new fingerprints.
    Shots(std::string file, bool rewrite);

    // Fails, naming the shot, when the frame drifted from its fingerprint; a frame of another size is not compared.
    void check(const std::string& name, const engine::Image& frame);
    // Once the scenario has passed: writes the file, or fails on fingerprints that no shot matched.
    void finish();

    static std::vector<std::string> fingerprint(const engine::Image& frame);

private:
    struct Print {
        std::string size;
        std::vector<std::string> rows;
    };

    std::string m_file;
    bool m_rewrite;
    std::map<std::string, Print> m_kept;
    std::vector<std::pair<std::string, Print>> m_taken;
    std::set<std::string> m_names;
    bool m_otherSize = false;
};

}  // namespace drive
