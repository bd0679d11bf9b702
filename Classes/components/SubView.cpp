/*
 * Logs a type under its demangled name, whose malloc'd buffer free releases, or under its raw name
 * if demangling fails.
 */
#include "components/SubView.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

void logRefusedView(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    logError("view {} could not be built, so it is not shown", status == 0 ? name.get() : type.name());
}
