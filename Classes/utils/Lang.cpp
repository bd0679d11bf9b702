/*
 * Holds one table of texts in memory and looks them up by key. setLangFile only stores the name,
 * so it must come before the instance is built; a later change shows only after purgeLang.
 */
#include "utils/Lang.h"

#include "engine/base/Boxed.h"
#include "engine/base/EventCenter.h"
#include "engine/base/Log.h"
#include "utils/SoundEvents.h"

namespace {

std::string langFile;

}  // namespace

void Lang::setLangFile(const char* name) { langFile = name; }

Lang* Lang::sharedLang() { return engine::singleton<Lang>(); }

void Lang::purgeLang() { engine::singletonSlot<Lang>().reset(); }

bool Lang::init() {
    loadFile(langFile);
    return true;
}

void Lang::loadFile(const std::string& name) { parseLocal(readTable(name)); }

void Lang::parseLocal(const Table& rows) {
    for (const TableRow& row : rows) {
        // The table spells a line break as backslash and n, and a space as \x20. When a key occurs
        // twice, the later row wins.
        m_texts[row.text(0)] = engine::replaceAll(engine::replaceAll(row.text(1), "\\n", "\n"), "\\x20", " ");
    }
}

std::string Lang::getLocalString(const std::string& key) const {
    auto found = m_texts.find(key);
    if (found == m_texts.end()) {
        engine::logError("no text for the key \"{}\"", key);
        return key;
    }
    engine::EventCenter::shared()->postNotification(kFindLocalString, engine::String::create(key));
    return found->second;
}
