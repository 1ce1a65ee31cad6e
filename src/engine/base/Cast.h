/// A dynamic_cast that remembers its answers, for casts made every frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace engine {

namespace detail {

/// What casting to one class gave for one class of object, reached through one of its bases.
struct CastAnswer {
    const std::type_info* type = nullptr;  // of the whole object; none in an empty slot
    ptrdiff_t from = 0;                    // where the pointer cast pointed, from the start of the whole object
    ptrdiff_t to = 0;                      // where the answer points, from there too; NotFound for null
};

inline constexpr ptrdiff_t NotFound = PTRDIFF_MIN;

using CastAnswers = std::array<CastAnswer, 32>;

}  // namespace detail

/// The same as dynamic_cast<T*>(from). What that finds depends only on the class of the whole object and on where in it
/// `from` points, so each thread keeps the last answers for each T: reading the class costs a load, where dynamic_cast
/// walks the bases and compares their names as text.
template <class T, class From>
T* CachedCast(From* from) {
    if (!from) return nullptr;
    const auto* whole = static_cast<const char*>(dynamic_cast<const void*>(from));
    const std::type_info* type = &typeid(*from);
    const ptrdiff_t offset = reinterpret_cast<const char*>(from) - whole;
    thread_local std::unique_ptr<detail::CastAnswers> answers;
    if (!answers) answers = std::make_unique<detail::CastAnswers>();
    const size_t slot = (reinterpret_cast<uintptr_t>(type) / sizeof(std::type_info) + offset) % answers->size();
    detail::CastAnswer& answer = (*answers)[slot];
    if (answer.type != type || answer.from != offset) {
        T* found = dynamic_cast<T*>(from);
        const ptrdiff_t to = found ? reinterpret_cast<const char*>(found) - whole : detail::NotFound;
        answer = {type, offset, to};
        return found;
    }
    if (answer.to == detail::NotFound) return nullptr;
    return reinterpret_cast<T*>(const_cast<char*>(whole + answer.to));
}

}  // namespace engine
