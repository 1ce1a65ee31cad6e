/// The failure of reading malformed JSON, or of writing calls that would not form JSON.
#pragma once

#include <stdexcept>

class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
