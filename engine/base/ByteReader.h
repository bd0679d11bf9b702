#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

static_assert(std::endian::native == std::endian::little);

// Reads little-endian values. A read past the end gives zero or nothing and marks the reader as failed for good, so a
// parser checks `ok()` once at its end and in the condition of each counted loop.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

    template <class Number>
    requires std::is_arithmetic_v<Number> Number read() {
        Number value{};
        std::string_view bytes = readBytes(sizeof value);
        if (m_ok) std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

    std::string_view readBytes(std::size_t size) {
        if (size > m_rest.size()) fail();
        std::string_view bytes = m_rest.substr(0, size);
        m_rest.remove_prefix(bytes.size());
        return bytes;
    }

    void fail() {
        m_ok = false;
        m_rest = {};
    }
    bool ok() const { return m_ok; }
    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
    bool m_ok = true;
};

// Appends a value as ByteReader reads it.
template <class Number>
requires std::is_arithmetic_v<Number>
void appendBytes(std::string& bytes, Number value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace engine
