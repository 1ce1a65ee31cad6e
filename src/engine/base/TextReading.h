/// Follows a tokeniser's reading of a text, so that what it reports can be placed by line and column.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace engine {

class TextReading {
public:
    /// The input iterator to hand the tokeniser: each step notes how far it has read.
    struct Iterator {
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        reference operator*() const { return *position; }
        Iterator& operator++() {
            ++position;
            if (reading) reading->_reached = position;
            return *this;
        }
        bool operator==(const Iterator& other) const { return position == other.position; }

        const char* position;
        TextReading* reading;
    };

    explicit TextReading(std::string_view text) : _text(text), _reached(text.data()), _counted(text.data()) {}

    Iterator Begin() { return {_text.data(), this}; }
    Iterator End() { return {_text.data() + _text.size(), nullptr}; }

    // Of the last character read, counted from 1. A number ends at the character after it, so a line counts only
    // once something on it has been read.
    int Line();
    int Column() const;

private:
    const char* Last() const { return _reached > _text.data() ? _reached - 1 : _text.data(); }

    std::string_view _text;
    const char* _reached;
    const char* _counted;  // the lines before it are in _line
    int _line = 1;
};

}  // namespace engine
