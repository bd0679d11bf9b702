#pragma once

#include "engine/layout/LayoutReader.h"

// Reads the game's encrypted layouts, with their texts in the player's language.
class DCCBReader : public engine::LayoutReader {
public:
    using LayoutReader::LayoutReader;

    // The stored file of a layout's name.
    static std::string fileOf(const std::string& name);

    std::string localize(const std::string& key) const override;

private:
    Document loadDocument(const std::string& name) override;
};

// The decrypted layout, for `readNodeGraphFromData`; empty when there is no such file.
engine::Data* loadLayoutData(const std::string& name);
