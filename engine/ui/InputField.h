#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text entry. The content type decides which characters a player can type:
//   Standard       anything but control characters
//   IntegerNumber  digits, and '-' as the first character
//   DecimalNumber  as IntegerNumber, plus one '.'
//   Alphanumeric   ASCII letters and digits
//   Name           letters (any non-ASCII character counts as one), a blank after a
//                  letter or apostrophe, an apostrophe after a letter; each word starts
//                  with a capital
// characterLimit counts characters, not bytes (0 or less: no limit). Malformed UTF-8
// is dropped.
class InputField : public Selectable {
public:
    enum class ContentType : int32_t { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name };

    std::string text;  // scene field; set as given
    ObjRef placeholder;  // its Text is shown only while the field is empty
    int32_t characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    // Replaces the text as a player typing `typed` into the emptied field would: refused
    // characters are dropped, the limit applied, then onValueChanged and onEndEdit hear
    // the result. Refused (false, nothing changes) unless the field is usable.
    bool typeText(const std::string& typed);
    // Sets the text from code, kept to what the field accepts; onValueChanged hears it
    // when it changed.
    void setText(std::string value);
    // What the field would hold after a player typed `typed` into it when empty.
    std::string accepted(std::string_view typed) const;

    void onEnable() override;

    static void reflect(TypeBuilder<InputField>& b);

private:
    void showPlaceholder() const;
};

template <>
struct EnumNames<InputField::ContentType> {
    static std::vector<std::string> names() {
        return {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name"};
    }
};

}  // namespace engine
