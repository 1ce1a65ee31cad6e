/// A small dictionary that keeps its names in the order they were first set.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

template <class T>
struct NamedList : std::vector<std::pair<std::string, T>> {
    using std::vector<std::pair<std::string, T>>::vector;

    const T* Find(const std::string& name) const {
        const auto found = std::ranges::find(*this, name, &std::pair<std::string, T>::first);
        return found != this->end() ? &found->second : nullptr;
    }

    void Set(const std::string& name, T value) {
        if (!Find(name)) this->emplace_back(name, T());
        *const_cast<T*>(Find(name)) = std::move(value);
    }
};
