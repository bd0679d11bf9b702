#pragma once

#include <fmt/format.h>

#include "model/DataManager.h"
#include "model/Model.h"
#include "tests/support/Network.h"

// Helpers for the tests of models. JSON may be written with ' for ".
namespace test {

inline JsonDocument json(const std::string& text) { return JsonDocument::parse(engine::replaceAll(text, "'", "\"")); }

// Applies members of a reply's "data", such as "'souls':[]".
inline void receive(const std::string& members) { feedReply("User_privileges", "{" + members + "}"); }

inline void setPlayer(unsigned level, unsigned vip = 0) {
    receive(fmt::format("'user':{{'lv':{},'vip':{}}}", level, vip));
}

// Replaces a table by rows whose fields are separated by blanks; what a row lacks is empty.
inline void provideRows(const std::string& table, const std::vector<std::string>& rows) {
    constexpr int kColumns = 24;
    const auto padded = [](const std::string& row) {
        return engine::replaceAll(row, " ", "\t") + std::string(kColumns - 1 - std::ranges::count(row, ' '), '\t') +
               "\n";
    };
    std::string lines = padded("header");
    for (const std::string& row : rows) lines += padded(row);
    provideTable("data/" + table, lines);
}

// One number of each record of a list.
template <class Record, class Base, class Number>
std::vector<unsigned> each(engine::Array* list, Number (Base::*getter)() const) {
    std::vector<unsigned> numbers;
    for (Record* record : ArrayOf<Record>(list)) numbers.push_back((record->*getter)());
    return numbers;
}

// Notes the events that it was told to listen to.
class Events : public engine::Object {
public:
    void listen(Notification* source, std::initializer_list<const char*> names) {
        for (const char* name : names)
            source->addObserver(
                this, [this, name] { m_heard.push_back(name); }, name);
    }
    // Those since the last call.
    std::vector<std::string> take() { return std::exchange(m_heard, {}); }

private:
    std::vector<std::string> m_heard;
};

}  // namespace test
