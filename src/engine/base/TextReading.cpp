/*
 * Places the last character read: Line adds the newlines passed since its previous call, while
 * Column looks back to the nearest one.
 */
#include "engine/base/TextReading.h"

#include <algorithm>

namespace engine {

int TextReading::Line() {
    const char* last = Last();
    _line += static_cast<int>(std::count(_counted, last, '\n'));
    _counted = last;
    return _line;
}

int TextReading::Column() const {
    const std::string_view before(_text.data(), Last() - _text.data());
    return static_cast<int>(before.size() - (before.rfind('\n') + 1)) + 1;  // rfind gives npos, so 0, on line 1
}

}  // namespace engine
