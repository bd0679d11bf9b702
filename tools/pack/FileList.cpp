/*
 * Puts the list together from whatever the output holds at the time of the call, so it must run
 * last: a file added afterwards is written by commit but has no row here.
 */
#include "tools/pack/FileList.h"

#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace pack {
namespace {

const std::string kList = std::string("platform/version.txt") + kEncryptedExtension;
constexpr const char* kVersion = "platform/version.json";

}  // namespace

void addFileList(Output& output) {
    std::string text = "file\tmd5\tsize";
    for (const std::string& path : output.paths()) {
        if (path == kList || path == kVersion) continue;
        std::string bytes = output.bytesOf(path);
        text += fmt::format("\r\n{}\t{}\t{}", path, md5(bytes), bytes.size());
    }
    output.add(Place{kList, 0}, kList, EncodeAES(build::kTableKey, text));
}

}  // namespace pack
