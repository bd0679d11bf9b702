#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

// The door for JSON from outside: whatever is absent or wrongly typed reads as the default, and nothing throws.
// A view is passed by value and lives no longer than the value it looks at; keep a JsonDocument instead.
class JsonView {
public:
    struct Member;

    JsonView() = default;
    JsonView(const Json::Value& value) : m_value(&value) {}

    JsonView operator[](std::string_view name) const;
    JsonView at(unsigned index) const;
    // Present and not null.
    bool has(std::string_view name) const { return !(*this)[name].isNull(); }

    bool isNull() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;
    // Of an array or object; otherwise 0.
    unsigned size() const;
    bool empty() const { return size() == 0; }

    // Numbers and booleans. Fractions are cut off, and what does not fit saturates.
    int asInt(int fallback = 0) const;
    unsigned asUInt(unsigned fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    std::uint64_t asUInt64(std::uint64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    bool asBool(bool fallback = false) const { return asDouble(fallback) != 0; }
    std::string asString(std::string fallback = {}) const;

    // For values that arrive either as a number or as its text.
    int parseInt() const;
    std::string asText() const;

    // Overwrites the field only when the member is present and of its type.
    void read(std::string_view name, int& field) const { field = (*this)[name].asInt(field); }
    void read(std::string_view name, unsigned& field) const { field = (*this)[name].asUInt(field); }
    void read(std::string_view name, std::int64_t& field) const { field = (*this)[name].asInt64(field); }
    void read(std::string_view name, std::uint64_t& field) const { field = (*this)[name].asUInt64(field); }
    void read(std::string_view name, float& field) const { field = (*this)[name].asFloat(field); }
    void read(std::string_view name, bool& field) const { field = (*this)[name].asBool(field); }
    void read(std::string_view name, std::string& field) const { field = (*this)[name].asString(field); }

    // An array's elements, or an object's values in the order of their names.
    std::vector<JsonView> elements() const;
    std::vector<unsigned> asUInts() const;
    // An object's members in ascending byte order; an array's elements under their indices.
    std::vector<Member> members() const;

    // Null when absent.
    const Json::Value& value() const;
    // Compact, in raw UTF-8, with a newline at the end.
    std::string toString() const;

private:
    const Json::Value* m_value = nullptr;
};

struct JsonView::Member {
    std::string name;
    JsonView value;
};

// An unchanging JSON value of one's own.
class JsonDocument {
public:
    JsonDocument() = default;
    explicit JsonDocument(JsonView source);
    // Null unless the whole text is one JSON value; `comments` also lets it hold // and /* */ comments.
    static JsonDocument parse(std::string_view text, bool comments = false);

    JsonView view() const { return m_value ? JsonView(*m_value) : JsonView(); }
    operator JsonView() const { return view(); }
    JsonView operator[](std::string_view name) const { return view()[name]; }

private:
    std::shared_ptr<const Json::Value> m_value;
};

// Whether a reply's envelope reports success.
inline bool succeeded(JsonView reply) { return reply["code"].asString() == "0000"; }
