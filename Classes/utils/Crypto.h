#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What every encrypted asset carries behind its own extension.
inline constexpr const char* kEncryptedExtension = ".varne";

// The asset framing: the text, zero-filled to whole blocks, then one block with its length; AES-128, block by block.
std::string EncodeAES(std::string_view key, std::string_view text);
// Never gives more than the data holds, whatever length it claims. There is no integrity check.
std::string DecodeAES(std::string_view key, std::string_view data);
// The same, but none unless the framing is whole: whole blocks, a length that they hold, and zeros in the fill and in
// the rest of the length block. A cut, emptied or grown file fails, and so does a damaged last block.
std::optional<std::string> DecodeAESChecked(std::string_view key, std::string_view data);

// In lines of 64 characters, with no line feed at the end.
std::string base64_encode(std::string_view bytes);
std::string base64_encode1(const char* bytes, unsigned size);
// Line ends are skipped; anything else that is not base64 gives an empty result.
std::string base64_decode(std::string_view text);
std::vector<unsigned char> base64_decode1(std::string_view text);

// 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);
