#pragma once

#include <json/value.h>

#include <string>

// Builds a request's arguments, written as key, value, key, value.
class json_serializer {
public:
    json_serializer& operator<<(const std::string& text);
    json_serializer& operator<<(const char* text) { return *this << std::string(text); }
    // Every integer and flag travels as an unsigned number.
    json_serializer& operator<<(unsigned number) { return *this << Json::Value(number); }
    json_serializer& operator<<(const Json::Value& value);
    json_serializer& operator<<(const json_serializer& other) { return *this << other.m_value; }

    // Null while nothing is stored.
    const Json::Value& value() const { return m_value; }
    // Compact, with a newline at the end; "{}" while nothing is stored.
    std::string toString() const;

private:
    Json::Value m_value;
    std::string pendingKey;
};

// The elements of any range, such as a list of ids.
template <class Range>
Json::Value jsonArray(const Range& elements) {
    Json::Value array(Json::arrayValue);
    for (const auto& element : elements) array.append(element);
    return array;
}
