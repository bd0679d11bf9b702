#include "model/config/FilterModel.h"

bool FilterModel::init() {
    for (const TableRow& row : readTable("data/filter")) m_words.push_back(row.text(0));
    return Model::init();
}

std::string FilterModel::filter(const std::string& text) const {
    std::string masked = text;
    // Each word searches the already masked text: with "ab" listed before "abc", "abc" becomes
    // "**c".
    for (const std::string& word : m_words) masked = engine::replaceAll(std::move(masked), word, "**");
    return masked;
}
