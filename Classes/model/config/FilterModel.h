#pragma once

#include "model/Model.h"

// Masks forbidden words in what players write.
class FilterModel : public Model {
public:
    bool init() override;

    // Every listed word becomes "**", also inside other words.
    std::string filter(const std::string& text) const;

private:
    std::vector<std::string> m_words;
};
