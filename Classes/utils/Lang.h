#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Object.h"
#include "utils/Format.h"
#include "utils/TableRow.h"

// Localised texts by key.
class Lang : public engine::Object {
public:
    // The table is read on the first lookup, and again after purgeLang.
    static void setLangFile(const char* name);
    static Lang* sharedLang();
    static void purgeLang();

    bool init();

    bool hasLocalString(const std::string& key) const { return m_texts.contains(key); }
    // A key without a text is logged and stands for itself. A found key is announced, so that its voice line can play.
    std::string getLocalString(const std::string& key) const;
    // The text as a format for formatText.
    template <class First, class... Rest>
    std::string getLocalString(const std::string& key, const First& first, const Rest&... rest) const {
        return formatText(getLocalString(key), first, rest...);
    }

private:
    void loadFile(const std::string& name);
    void parseLocal(const Table& rows);

    std::unordered_map<std::string, std::string> m_texts;
};

template <class... Args>
std::string localText(const std::string& key, const Args&... args) {
    return Lang::sharedLang()->getLocalString(key, args...);
}
