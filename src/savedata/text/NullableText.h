/// Text for which "none" differs from "empty".
#pragma once

#include <optional>
#include <string>

using NullableText = std::optional<std::string>;
