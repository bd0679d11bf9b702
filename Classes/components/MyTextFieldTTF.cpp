/*
 * Sets up an edit box with a plain background, one font for text and placeholder, and the length
 * limit. The field is null when the box cannot be initialised.
 */
#include "components/MyTextFieldTTF.h"

#include "engine/widget/NineSlice.h"

MyTextFieldTTF* MyTextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, engine::Size size,
                                                         engine::TextAlignment, const std::string& fontName,
                                                         float fontSize) {
    auto* field = engine::construct<MyTextFieldTTF>();
    if (!field->initWithSizeAndBackgroundSprite(size, engine::NineSlice::create())) return nullptr;
    field->setPlaceHolder(placeholder);
    // The cast drops the fraction, so a size of 23.8 becomes 23.
    field->setFont(fontName.c_str(), static_cast<int>(fontSize));
    field->setPlaceholderFont(fontName.c_str(), static_cast<int>(fontSize));
    field->setMaxLength(kMaxLength);
    return field;
}

// Reports success whatever the touch action did.
bool MyTextFieldTTF::attachWithIME() {
    touchDownAction();
    return true;
}
