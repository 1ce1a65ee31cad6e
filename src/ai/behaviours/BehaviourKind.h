/// A row of a brain's table of the behaviours it can make.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>

#include "ai/behaviours/BehaveBase.h"

struct BehaviourKind {
    template <class Behaviour>
    static constexpr BehaviourKind Of(std::string_view name) {
        return {Behaviour::ID, name, []() -> std::unique_ptr<BehaveBase> { return std::make_unique<Behaviour>(); }};
    }
    /// By id or by name; none when the table lacks it.
    template <class Key>
    static const BehaviourKind* Find(std::span<const BehaviourKind> table, Key BehaviourKind::*column, Key key) {
        const auto found = std::ranges::find(table, key, column);
        return found == table.end() ? nullptr : &*found;
    }

    int id;
    std::string_view name;  // as blueprints write it
    std::unique_ptr<BehaveBase> (*create)();
};
