#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

// Thrown to refuse a source; `what` reads "file:line: message".
struct SourceError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Place {
    std::string file;
    int line = 1;

    std::string text() const { return fmt::format("{}:{}", file, line); }

    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw SourceError(text() + ": " + fmt::format(format, std::forward<Args>(args)...));
    }
};

// One file of a feature's folder.
struct Source {
    struct Line {
        Place place;
        std::string text;
    };

    std::string file;  // as messages name it
    std::string path;  // below the feature's folder, which is the path that the game asks for
    std::string bytes;

    Place at(int line) const { return {file, line}; }
    // Without blank lines and those that start with "#".
    std::vector<Line> lines() const;
};

// Every file of every feature, in the order of their names.
std::vector<Source> readSources(const std::string& contentFolder);

// Gathers refusals, so that one run reports them all.
class Problems {
public:
    template <class Step>
    void attempt(Step step) {
        try {
            step();
        } catch (const SourceError& error) {
            add(error.what());
        }
    }

    const std::vector<std::string>& messages() const { return m_messages; }

private:
    void add(const std::string& message);

    std::vector<std::string> m_messages;
};

}  // namespace pack
