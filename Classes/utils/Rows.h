#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A table that each feature adds its rows to from a file of its own, as a static object:
//
//     const ScreenRows kScreens{{kNavPve, createPve}};
//
// `Kind` gives the `Key` that rows are written with, the `Name` that the table is looked up by, the `Value`,
// `name(key)`, and `kWhat` for messages. One name has one value: a second row for it throws std::logic_error, which
// ends the game at start-up.
template <class Kind>
class Rows {
public:
    using Key = typename Kind::Key;
    using Name = typename Kind::Name;
    using Value = typename Kind::Value;
    using Table = std::map<Name, Value, std::less<>>;

    Rows(std::initializer_list<std::pair<Key, Value>> rows) {
        try {
            for (const auto& [key, value] : rows) add(Kind::name(key), value);
        } catch (const std::logic_error&) {
            removeRows();
            throw;
        }
    }
    // The rows stay in the table for as long as the object that added them.
    ~Rows() { removeRows(); }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    // Never destroyed, so that rows going away at exit, in whatever order, find it.
    static Table& all() {
        static Table& table = *new Table;
        return table;
    }
    // Null for a name without a row.
    static const Value* find(const auto& name) {
        auto row = all().find(name);
        return row == all().end() ? nullptr : &row->second;
    }

private:
    void add(Name name, const Value& value) {
        if (!all().emplace(name, value).second) {
            throw std::logic_error(fmt::format("a second row for the {} \"{}\"", Kind::kWhat, name));
        }
        m_names.push_back(std::move(name));
    }
    void removeRows() {
        for (const Name& name : m_names) all().erase(name);
    }

    std::vector<Name> m_names;
};
