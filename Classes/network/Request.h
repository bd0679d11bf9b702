#pragma once

#include <string>
#include <string_view>

// A request of the game server, by its service and method. Its key, "Service_method", names it in the request's
// record and in the tables of replies/; nothing else spells it.
struct Request {
    std::string_view service, method;

    std::string key() const { return std::string(service) + '_' + std::string(method); }
};

// Declares the request `Service_method` of the game server, e.g. `TARV_REQUEST(Explore, exec);`.
#define TARV_REQUEST(service, method) \
    inline constexpr Request service##_##method { #service, #method }
