/*
 * Reduces frames to grids of coarse colours and either compares them with the prints kept in a
 * text file or rewrites that file. The constructor reads the kept prints. `check` then handles the
 * shots one by one, comparing at once or collecting in `m_taken`, and `finish` ends the run by
 * looking for kept prints that went unused or by merging `m_taken` into the file. The names in
 * `m_names` serve both to refuse duplicates and to find those leftovers.
 */
#include "tools/drive/Shots.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/render/Image.h"
#include "tools/drive/Failure.h"

namespace drive {

namespace {

constexpr const char* kRewriting = "scripts/shots rewrites the fingerprints after a deliberate change";

std::string sizeOf(const engine::Image& frame) { return fmt::format("{}x{}", frame.width, frame.height); }

// Takes lowercase digits only, as `fingerprint` writes them: 'c' gives 12.
int digit(char hex) { return hex <= '9' ? hex - '0' : hex - 'a' + 10; }

// How far the two cells, each three hex digits, are apart: the most that one of their digits differs by.
int distance(std::string_view cell, std::string_view other) {
    // "3a7" and "3c6" differ by 0, 2 and 1, so they are 2 apart. Taking the greatest keeps a
    // change in one colour from being averaged away.
    int most = 0;
    for (int channel = 0; channel < 3; ++channel)
        most = std::max(most, std::abs(digit(cell[channel]) - digit(other[channel])));
    return most;
}

}  // namespace

Shots::Rewrite Shots::asked() {
    const char* asked = std::getenv("TARV_SHOTS_REWRITE");
    const std::string_view rewrite = asked ? asked : "";
    // An empty variable counts as unset, and a value other than `all` asks for the drifted ones.
    return rewrite.empty() ? Rewrite::none : rewrite == "all" ? Rewrite::all : Rewrite::drifted;
}

Shots::Shots(std::string file, Rewrite rewrite) : m_file(std::move(file)), m_rewrite(rewrite), m_kept(read(m_file)) {}

// A file that cannot be read gives no prints. The first line after a blank one is a header, such
// as "menu 640x960", split at its first space; the lines up to the next blank one are its rows.
// Lines starting with '#' are skipped wherever they stand.
std::vector<Shots::Print> Shots::read(const std::string& file) {
    std::vector<Print> prints;
    std::istringstream lines(engine::readFile(file).value_or(""));
    bool inPrint = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#')) continue;
        if (line.empty()) {
            inPrint = false;
        } else if (!inPrint) {
            auto blank = line.find(' ');
            prints.push_back({line.substr(0, blank), blank == line.npos ? "" : line.substr(blank + 1), {}});
            inPrint = true;
        } else {
            prints.back().rows.push_back(line);
        }
    }
    return prints;
}

std::vector<std::string> Shots::fingerprint(const engine::Image& frame) {
    // Picks the number of rows that makes the cells nearly square, with half the width added to
    // round to the nearest. A 640x960 frame gives (19200 + 320) / 640 = 30 rows, so its cells are
    // 32 pixels each way.
    int rows = std::max(1, (kColumns * frame.height + frame.width / 2) / std::max(1, frame.width));
    std::vector<std::string> print;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int column = 0; column < kColumns; ++column) {
            // Each cell ends where the next begins, so no pixel is left out when the size does not
            // divide evenly: at a width of 50, the first two columns cover pixels 0 to 1 and 2 to
            // 4.
            int left = column * frame.width / kColumns, right = (column + 1) * frame.width / kColumns;
            int top = row * frame.height / rows, bottom = (row + 1) * frame.height / rows;
            // A frame narrower than the grid has cells without pixels; a count of at least one
            // keeps the division below valid, and such a cell comes out black.
            long sums[3] = {}, count = std::max(1, (right - left) * (bottom - top));
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const engine::Color4B& pixel = frame.at(x, y);
                    sums[0] += pixel.r, sums[1] += pixel.g, sums[2] += pixel.b;
                }
            }
            if (column > 0) line += ' ';
            // Maps a mean of 0 to 255 onto 0 to 15, rounding to the nearest, since 255 / 15 is 17:
            // 128 gives 136 / 17 = 8, and 255 gives 15.
            for (long sum : sums) line += "0123456789abcdef"[(sum / count + 8) / 17];
        }
        print.push_back(std::move(line));
    }
    return print;
}

Shots::Drift Shots::drift(const Print& taken, const Print& kept) {
    Drift drift;
    for (std::size_t row = 0; row < taken.rows.size(); ++row) {
        // A cell takes three digits and a space, hence the step of 4; the last cell of a row has
        // no space after it, hence the test with 3.
        for (std::size_t at = 0; at + 3 <= taken.rows[row].size(); at += 4) {
            // Two digits differ by 15 at most, so the 16 of a missing cell is beyond the tolerance
            // and outranks a mere change of colour.
            bool missing = row >= kept.rows.size() || at + 3 > kept.rows[row].size();
            int apart = missing ? 16
                                : distance(std::string_view(taken.rows[row]).substr(at, 3),
                                           std::string_view(kept.rows[row]).substr(at, 3));
            if (apart <= kTolerance) continue;
            ++drift.cells;
            if (apart > drift.worst)
                drift.worst = apart, drift.where = fmt::format("column {}, row {}", at / 4 + 1, row + 1);
        }
    }
    // The loop goes over the taken rows only, so kept rows beyond them would otherwise pass
    // unnoticed.
    if (taken.rows.size() != kept.rows.size()) ++drift.cells;
    return drift;
}

void Shots::check(const std::string& name, const engine::Image& frame) {
    if (!m_names.insert(name).second) fail("two shots are named \"{}\"", name);
    Print taken{name, sizeOf(frame), fingerprint(frame)};
    if (m_rewrite != Rewrite::none) return rewrite(std::move(taken));
    auto named = [&](const Print& print) { return print.name == name; };
    // A shot with no print at any size fails here, before the search for one of the same size,
    // which may find nothing without failing.
    if (std::ranges::none_of(m_kept, named))
        fail("the shot \"{}\" has no fingerprint in {}; {}", name, m_file, kRewriting);
    auto kept =
        std::ranges::find_if(m_kept, [&](const Print& print) { return named(print) && print.size == taken.size; });
    // Looking at a screen at a size that it was never fingerprinted at holds it to nothing.
    if (kept == m_kept.end()) return;
    if (Drift drifted = drift(taken, *kept); drifted.cells > 0) {
        fail("the shot \"{}\" drifted from its fingerprint in {}: {} cells, the most at {}; {}", name, m_file,
             drifted.cells, drifted.where, kRewriting);
    }
}

// A fingerprint within the tolerance stays as it was, and a shot held to nothing at this size stays so.
void Shots::rewrite(Print taken) {
    auto kept = std::ranges::find_if(
        m_kept, [&](const Print& print) { return print.name == taken.name && print.size == taken.size; });
    if (m_rewrite == Rewrite::all || (kept != m_kept.end() && drift(taken, *kept).cells > 0)) {
        m_taken.push_back(std::move(taken));
    } else if (kept != m_kept.end()) {
        // Noted again although unchanged, because `write` first drops all prints of this size.
        // Keeping the old text also stops small differences from adding up over repeated rewrites.
        m_taken.push_back(*kept);
    } else if (std::ranges::none_of(m_kept, [&](const Print& print) { return print.name == taken.name; }) &&
               (m_kept.empty() ||
                std::ranges::any_of(m_kept, [&](const Print& print) { return print.size == taken.size; }))) {
        m_taken.push_back(std::move(taken));
    }
}

void Shots::finish(const std::string& size) {
    if (m_rewrite != Rewrite::none) return write(size);
    for (const Print& print : m_kept) {
        if (print.size == size && !m_names.contains(print.name))
            fail("no shot matched the fingerprint \"{}\" at {} in {}; {}", print.name, size, m_file, kRewriting);
    }
}

// The runs of one scenario at several sizes may finish at once: each replaces its own size's fingerprints while it
// holds the folder's lock. The file lists the sizes in order, and each size's shots in the order taken.
void Shots::write(const std::string& size) const {
    // The lock is on the folder rather than the file, since the file may not exist yet and is
    // replaced or removed below. The call to `flock` waits until another holder lets go.
    const std::string folder = std::filesystem::path(m_file).parent_path().string();
    const int lock = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (lock < 0) fail("cannot open the folder of {}", m_file);
    if (::flock(lock, LOCK_EX) != 0) {
        ::close(lock);
        fail("cannot lock the folder of {}", m_file);
    }
    // Read again under the lock: another run may have written its size since the constructor
    // filled `m_kept`.
    std::vector<Print> prints = read(m_file);
    std::erase_if(prints, [&](const Print& print) { return print.size == size; });
    prints.insert(prints.end(), m_taken.begin(), m_taken.end());
    // Sizes are ordered as text, so "1024x768" comes before "640x960". The sort must be stable to
    // keep the shots of one size in the order taken.
    std::ranges::stable_sort(prints, {}, &Print::size);

    // The outcome is held back until the lock is released, and only then is a failed write
    // reported.
    bool written = true;
    if (prints.empty()) {
        std::filesystem::remove(m_file);
    } else {
        std::string text = fmt::format(
            "# The shots of {}: the mean colour of each cell of a grid, one hex digit for each of red, green and "
            "blue.\n# {}.\n",
            std::filesystem::path(m_file).replace_extension(".lua").filename().string(), kRewriting);
        for (const Print& print : prints) {
            text += fmt::format("\n{} {}\n", print.name, print.size);
            for (const std::string& row : print.rows) text += row + '\n';
        }
        written = engine::writeFileAtomically(m_file, text);
    }
    ::close(lock);
    if (!written) fail("cannot write {}", m_file);
}

}  // namespace drive
