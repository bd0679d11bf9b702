/*
 * Encrypts and decrypts framed assets through OpenSSL, and makes base64 text and MD5 digests. The
 * encoder and both decoders share cipherInPlace, which needs whole blocks; the length block at the
 * end lets the decoders find the exact size again. Given a length that does not fit, DecodeAES
 * clamps it, while DecodeAESChecked gives nothing.
 */
#include "utils/Crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <memory>

#include "engine/base/ByteReader.h"

namespace {

constexpr std::size_t kBlock = 16;

unsigned char* raw(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* raw(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

void cipherInPlace(std::string_view key, std::string& blocks, bool encrypt) {
    std::string fullKey(key);
    // AES-128 reads exactly 16 bytes of key, so a shorter key is filled with zeros and a longer
    // one cut.
    fullKey.resize(kBlock);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, raw(fullKey), nullptr, encrypt);
    // The frame keeps its own length. With padding on, OpenSSL would hold back the last block when
    // decrypting; without it, one update call gives every block and no final call is needed.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    int written = 0;
    EVP_CipherUpdate(context.get(), raw(blocks), &written, raw(blocks), static_cast<int>(blocks.size()));
}

}  // namespace

std::string EncodeAES(std::string_view key, std::string_view text) {
    // Rounds up to whole blocks: 20 bytes of text fill 32, and the result is 48 with the length
    // block. Empty text gives the length block alone.
    std::size_t filled = (text.size() + kBlock - 1) / kBlock * kBlock;
    std::string blocks(text);
    blocks.resize(filled);
    // The length takes the first four bytes of the last block, where the decoders read it, and the
    // resize below zeroes the other twelve.
    engine::appendBytes(blocks, static_cast<std::uint32_t>(text.size()));
    blocks.resize(filled + kBlock);
    cipherInPlace(key, blocks, true);
    return blocks;
}

std::string DecodeAES(std::string_view key, std::string_view data) {
    if (data.size() < kBlock) return {};
    // Bytes after the last whole block are dropped: 50 bytes are read as 48, which hold at most 32
    // of text.
    std::string blocks(data.substr(0, data.size() / kBlock * kBlock));
    cipherInPlace(key, blocks, false);
    std::size_t filled = blocks.size() - kBlock;
    std::size_t length = engine::ByteReader(std::string_view(blocks).substr(filled)).read<std::uint32_t>();
    blocks.resize(std::min(length, filled));
    return blocks;
}

std::optional<std::string> DecodeAESChecked(std::string_view key, std::string_view data) {
    if (data.size() < kBlock || data.size() % kBlock != 0) return std::nullopt;
    std::string blocks(data);
    cipherInPlace(key, blocks, false);
    const std::size_t filled = blocks.size() - kBlock;
    const std::size_t length = engine::ByteReader(std::string_view(blocks).substr(filled)).read<std::uint32_t>();
    // EncodeAES fills with fewer than 16 bytes, so with 32 bytes ahead of the length block only
    // lengths from 17 to 32 pass.
    if (length > filled || filled - length >= kBlock) return std::nullopt;
    const std::string_view view(blocks);
    const bool zeroed = view.substr(length, filled - length).find_first_not_of('\0') == view.npos &&
                        view.substr(filled + sizeof(std::uint32_t)).find_first_not_of('\0') == view.npos;
    if (!zeroed) return std::nullopt;
    blocks.resize(length);
    return blocks;
}

std::string base64_encode(std::string_view bytes) {
    // A multiple of 3, so a full line is 64 characters without "=", which can appear only in the
    // last line.
    constexpr std::size_t kBytesPerLine = 48;
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
        std::string_view piece = bytes.substr(at, kBytesPerLine);
        // EVP_EncodeBlock also writes a nul after the 64 characters, but does not count it in its
        // result.
        std::string line(65, '\0');
        line.resize(EVP_EncodeBlock(raw(line), raw(piece), static_cast<int>(piece.size())));
        text += at ? '\n' + line : line;
    }
    return text;
}

std::string base64_encode1(const char* bytes, unsigned size) { return base64_encode({bytes, size}); }

std::string base64_decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == '\n' || c == '\r'; });
    std::string bytes(digits.size(), '\0');
    int size = EVP_DecodeBlock(raw(bytes), raw(digits), static_cast<int>(digits.size()));
    if (size <= 0) return {};
    // The decoded size counts each "=" as a zero byte. "QQ==" gives 3 and passes both tests, which
    // leaves 1.
    bytes.resize(size - digits.ends_with("=") - digits.ends_with("=="));
    return bytes;
}

std::vector<unsigned char> base64_decode1(std::string_view text) {
    std::string bytes = base64_decode(text);
    return {bytes.begin(), bytes.end()};
}

std::string md5(std::string_view bytes) {
    unsigned char digest[16];
    EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr);
    std::string text;
    for (unsigned char byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}
