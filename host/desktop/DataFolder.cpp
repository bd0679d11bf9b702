/*
 * Checks the folders the game is started with and reports trouble as exceptions whose text the
 * user can act on. Claiming a data folder goes from creating it, through locking it, to a trial
 * write in each of its two parts, and only then replaces the hold kept in heldFolder and heldLock.
 * Paths are built by plain concatenation, so folder names must end in a slash.
 */
#include "host/desktop/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/base/Files.h"

namespace host {
namespace {

constexpr const char* kLockFile = "lock";
// Every start reads the string table first.
constexpr const char* kContentMark = "data/local.txt.varne";

// The folder that this process holds, and the lock's descriptor, kept open until the process ends.
std::string heldFolder;
// -1 while no folder is held. Closing this descriptor would give up the lock.
int heldLock = -1;

std::runtime_error cannotWrite(const std::string& folder, const std::string& reason) {
    return std::runtime_error(
        fmt::format("The data folder {} cannot be written: {}. Give another with --data DIR.", folder, reason));
}

// Writes and removes a file in `folder`, as the game and the server write theirs.
void probe(const std::string& dataFolder, const std::string& folder) {
    const std::string file = folder + ".writable";
    engine::removeTemporaryCopies(file);
    if (!engine::writeFileAtomically(file, "")) throw cannotWrite(dataFolder, "nothing can be saved in " + folder);
    std::error_code ignored;
    // A failure to remove the file does not matter, since the write has already shown that the
    // folder can be used.
    std::filesystem::remove(file, ignored);
}

}  // namespace

void claimDataFolder(const std::string& folder) {
    // Without this return a second claim would fail against the process's own lock: flock sets two
    // opens of one file against each other even within a process.
    if (folder == heldFolder) return;  // a test plays one game after another from it
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw cannotWrite(folder, error.message());
    for (const char* part : {"game", "server"}) {
        if (std::filesystem::exists(folder + part, error) && !std::filesystem::is_directory(folder + part, error))
            throw cannotWrite(folder, fmt::format("{}{} is a file", folder, part));
    }

    // The lock counts, not the file's existence, so a file left by an earlier run does no harm.
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor and with it the
    // lock.
    const int lock = open((folder + kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) throw cannotWrite(folder, std::strerror(errno));
    // LOCK_NB makes a held lock fail at once instead of waiting for the other game to end.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw std::runtime_error(fmt::format(
            "Another game is playing from the data folder {}. Close it first, or give this one another folder with "
            "--data DIR.",
            folder));
    }
    // The trial writes come after the lock, so they never touch files in a folder that another
    // game is playing from.
    try {
        for (const char* part : {"game/", "server/"}) {
            std::filesystem::create_directories(folder + part, error);
            if (error) throw cannotWrite(folder, error.message());
            probe(folder, folder + part);
        }
    } catch (...) {
        close(lock);
        throw;
    }
    // The former folder is let go only now, so a claim that throws leaves the earlier hold as it
    // was.
    if (heldLock >= 0) close(heldLock);
    heldLock = lock;
    heldFolder = folder;
}

void requirePackedContent(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw std::runtime_error(fmt::format("There is no content folder {}.", folder));
    }
    // With "content/" this looks for "content/data/local.txt.varne". An error while looking counts
    // as the file not being there.
    if (!std::filesystem::is_regular_file(folder + kContentMark, error)) {
        throw std::runtime_error(fmt::format(
            "The content folder {} holds no packed content. Give one that tarv-pack made, or leave --content out.",
            folder));
    }
}

}  // namespace host
