/// One field of a web form.
#pragma once

#include "savedata/text/NullableText.h"

struct FormDataEntry {
    /// A null value is kept, and logged as an error.
    FormDataEntry(std::string key, NullableText value, bool doEncrypt = true);
    bool operator==(const FormDataEntry&) const = default;

    std::string key;
    NullableText value;
    bool doEncrypt = true;
};
