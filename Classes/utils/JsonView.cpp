/*
 * Wraps jsoncpp values in a nullable pointer, so that a chain of lookups can miss at one step and
 * still go on to the end. Type checks go through value(), which puts jsoncpp's shared null in
 * place of an unset pointer; the type found there decides between a conversion and the fallback.
 * The integer readers share one saturating conversion. JsonDocument owns the value that its views
 * look at, and parse hands one out filled only after the reader has accepted the text.
 */
#include "utils/JsonView.h"

#include <json/json.h>

#include <limits>
#include <utility>

#include "engine/base/Text.h"

namespace {

// Brings a number or boolean into the range of Number: 3000000000 read as int gives 2147483647,
// and -5 read as unsigned gives 0. Null, strings, arrays and objects give the fallback.
template <class Number>
Number saturated(const Json::Value& value, Number fallback) {
    using Limits = std::numeric_limits<Number>;
    // std::cmp_less and std::cmp_greater compare by mathematical value. A plain < between signed
    // and unsigned would turn -5 into a huge number.
    auto clamp = [](auto number) {
        if (std::cmp_less(number, Limits::min())) return Limits::min();
        return std::cmp_greater(number, Limits::max()) ? Limits::max() : static_cast<Number>(number);
    };
    switch (value.type()) {
    case Json::intValue: return clamp(value.asInt64());
    case Json::uintValue: return clamp(value.asUInt64());
    case Json::booleanValue: return value.asBool();
    case Json::realValue: {
        double real = value.asDouble();
        // Written as a negation so that NaN, which fails every such comparison, also ends here and
        // never reaches the cast, where it would be undefined.
        if (!(real > static_cast<double>(Limits::min()))) return Limits::min();
        // The highest 64-bit integers round up when made a double, 2^63 - 1 to 2^63, so >= is
        // needed to keep 2^63 itself from the cast.
        return real >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<Number>(real);
    }
    default: return fallback;
    }
}

}  // namespace

const Json::Value& JsonView::value() const { return m_value ? *m_value : Json::Value::nullSingleton(); }

JsonView JsonView::operator[](std::string_view name) const {
    // An unset pointer reads as null and not as an object, so m_value is only followed when set.
    // The end pointer lets the name do without a terminating zero.
    const Json::Value* member = isObject() ? m_value->find(name.data(), name.data() + name.size()) : nullptr;
    return member ? JsonView(*member) : JsonView();
}

// An index past the end gives jsoncpp's null, since the access is const and adds no element.
JsonView JsonView::at(unsigned index) const { return isArray() ? JsonView((*m_value)[index]) : JsonView(); }

bool JsonView::isNull() const { return value().isNull(); }
bool JsonView::isNumber() const { return value().isNumeric(); }
bool JsonView::isString() const { return value().isString(); }
bool JsonView::isArray() const { return value().isArray(); }
bool JsonView::isObject() const { return value().isObject(); }
unsigned JsonView::size() const { return value().size(); }

int JsonView::asInt(int fallback) const { return saturated(value(), fallback); }
unsigned JsonView::asUInt(unsigned fallback) const { return saturated(value(), fallback); }
std::int64_t JsonView::asInt64(std::int64_t fallback) const { return saturated(value(), fallback); }
std::uint64_t JsonView::asUInt64(std::uint64_t fallback) const { return saturated(value(), fallback); }

double JsonView::asDouble(double fallback) const {
    // jsoncpp does not count booleans as numeric, so they are let in separately: true reads as 1.
    // asBool and asFloat rely on this.
    return isNumber() || value().isBool() ? value().asDouble() : fallback;
}

std::string JsonView::asString(std::string fallback) const { return isString() ? m_value->asString() : fallback; }

int JsonView::parseInt() const { return isString() ? engine::toInt(asString()) : asInt(); }

std::string JsonView::asText() const {
    // fmt writes the shortest digits that read back as the same number, so 0.1 stays "0.1";
    // jsoncpp would write 17 digits.
    if (value().type() == Json::realValue) return fmt::format("{}", asDouble());
    // asString throws for arrays and objects, hence the test first. Null gives an empty text.
    return isArray() || isObject() ? std::string() : value().asString();
}

std::vector<JsonView> JsonView::elements() const { return {value().begin(), value().end()}; }

std::vector<unsigned> JsonView::asUInts() const {
    std::vector<unsigned> numbers;
    // An element that is no number still takes its place as 0, so positions match the array: [4,
    // "x", -3] gives 4, 0, 0.
    for (JsonView element : value()) numbers.push_back(element.asUInt());
    return numbers;
}

std::vector<JsonView::Member> JsonView::members() const {
    std::vector<Member> members;
    for (auto it = value().begin(); it != value().end(); ++it) {
        members.push_back({isArray() ? std::to_string(it.index()) : it.name(), *it});
    }
    return members;
}

std::string JsonView::toString() const {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value()) + '\n';
}

// Copies the value, so the document does not depend on the source's lifetime. Copies of the
// document then share that one value.
JsonDocument::JsonDocument(JsonView source) : m_value(std::make_shared<Json::Value>(source.value())) {}

JsonDocument JsonDocument::parse(std::string_view text, bool comments) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["allowComments"] = comments;
    builder["stackLimit"] = 200;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    auto value = std::make_shared<Json::Value>();
    JsonDocument document;
    // The reader takes a zero byte for the end of the text, and throws when the nesting is too deep.
    if (text.empty() || text.find('\0') != text.npos) return document;
    try {
        // A failed parse may leave part of a value behind, so the document takes it only on
        // success and otherwise stays null.
        if (reader->parse(text.data(), text.data() + text.size(), value.get(), nullptr)) document.m_value = value;
    } catch (const Json::Exception&) {
    }
    return document;
}
