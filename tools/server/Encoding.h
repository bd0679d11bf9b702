#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Encoded {
    std::string name, body;  // as Content-Encoding names it
};

// A text or JSON body compressed as the client's Accept-Encoding allows, brotli before gzip, both at a quality that
// costs little time; nothing for a body that goes out as it is, of another type or to a client that takes neither.
std::optional<Encoded> encoded(std::string_view body, std::string_view type, std::string_view accepted);

}  // namespace server
