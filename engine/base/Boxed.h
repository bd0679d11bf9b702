/*
 * Wraps plain values, text and bytes as objects, so that they can go wherever an Object is held.
 * The boxes have no setters, so holders that share one keep seeing the same value. String converts
 * its text anew at each numeric call and stores no parsed result.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/Object.h"
#include "engine/base/Text.h"

namespace engine {

// A plain value as an object, for containers and notifications.
template <class T>
class Boxed : public Object {
public:
    explicit Boxed(T value) : m_value(value) {}
    static Boxed* create(T value) { return construct<Boxed>(value); }

    T getValue() const { return m_value; }

private:
    T m_value;
};

using Integer = Boxed<int>;
using Float = Boxed<float>;
using Bool = Boxed<bool>;

class String : public Object {
public:
    explicit String(std::string text) : m_text(std::move(text)) {}
    static String* create(std::string text) { return construct<String>(std::move(text)); }

    const std::string& getValue() const { return m_text; }
    // The pointer belongs to this String and is valid only as long as the object lives.
    const char* getCString() const { return m_text.c_str(); }
    int intValue() const { return toInt(m_text); }
    // Goes through 64 bits because the upper half of the unsigned range, such as 3000000000, does
    // not fit an int.
    unsigned uintValue() const { return static_cast<unsigned>(toInt64(m_text)); }
    float floatValue() const { return static_cast<float>(toDouble(m_text)); }
    double doubleValue() const { return toDouble(m_text); }
    bool boolValue() const { return toBool(m_text); }

private:
    std::string m_text;
};

// Bytes travel as std::string throughout the engine; this is their boxed form.
class Data : public Object {
public:
    explicit Data(std::string bytes) : m_bytes(std::move(bytes)) {}
    static Data* create(std::string bytes) { return construct<Data>(std::move(bytes)); }

    const std::string& getBytes() const { return m_bytes; }
    std::size_t getSize() const { return m_bytes.size(); }

private:
    std::string m_bytes;
};

}  // namespace engine
