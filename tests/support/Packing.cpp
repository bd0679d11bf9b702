/*
 * Writes a set of source files into the test's scratch folder, runs the tarv-pack executable on
 * them through a shell, and can pass the packed files on as provided ones. The shell first changes
 * into the scratch folder, so the relative names in the command all lie there.
 */
#include "tests/support/Packing.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "tests/support/Support.h"

namespace test {
namespace fs = std::filesystem;

std::string packedFolder() { return scratchFolder() + "packed/"; }

PackResult pack(const Sources& sources) {
    std::string content = scratchFolder() + "content/";
    // Sources left by an earlier call in the same test would otherwise be packed along with the
    // new ones.
    fs::remove_all(content);
    for (const auto& [path, bytes] : sources) EXPECT_TRUE(engine::writeFileAtomically(content + path, bytes));
    std::string command = fmt::format("cd '{}' && '{}tarv-pack' content packed --cache cache >messages 2>&1",
                                      scratchFolder(), engine::executableFolder());
    bool ok = std::system(command.c_str()) == 0;
    return {ok, engine::readFile(scratchFolder() + "messages").value_or("")};
}

void provideContent(const Sources& sources) {
    PackResult result = pack(sources);
    // A failed run ends here with the packer's messages, so nothing from it is provided.
    ASSERT_TRUE(result.ok) << result.messages;
    for (const auto& entry : fs::recursive_directory_iterator(packedFolder())) {
        if (auto bytes = engine::readFile(entry.path()))
            provideFile(entry.path().lexically_relative(packedFolder()), *bytes);
    }
}

}  // namespace test
