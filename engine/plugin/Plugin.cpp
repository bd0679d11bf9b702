/*
 * Unwraps the variant that `call` returns by its exact type, without converting: a function that
 * gives int 1 reads as false through `callBool`.
 */
#include "engine/plugin/Plugin.h"

namespace engine {
namespace {

template <class T>
T valueOrDefault(const PluginValue& value) {
    return std::holds_alternative<T>(value) ? std::get<T>(value) : T();
}

}  // namespace

bool Plugin::callBool(const std::string& function, const PluginParams& params) {
    return valueOrDefault<bool>(call(function, params));
}

std::string Plugin::callString(const std::string& function, const PluginParams& params) {
    return valueOrDefault<std::string>(call(function, params));
}

}  // namespace engine
