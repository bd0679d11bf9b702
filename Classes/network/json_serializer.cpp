/*
 * Text fills the key slot when that is empty; otherwise it is stored as the value under that key,
 * which frees the slot again.
 */
#include "network/json_serializer.h"

#include "utils/JsonView.h"

json_serializer& json_serializer::operator<<(const std::string& text) {
    if (!pendingKey.empty()) return *this << Json::Value(text);
    pendingKey = text;
    return *this;
}

json_serializer& json_serializer::operator<<(const Json::Value& value) {
    m_value[pendingKey] = value;
    pendingKey.clear();
    return *this;
}

std::string json_serializer::toString() const { return m_value.isNull() ? "{}" : JsonView(m_value).toString(); }
