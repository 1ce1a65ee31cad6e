/// The blueprints in order, found by name.
#pragma once

#include <deque>
#include <functional>
#include <span>

#include "core/blueprints/DataBlueprint.h"

namespace DataBlueprints {

class IDataBlueprintListReadOnly {
public:
    using Iterator = std::deque<DataBlueprint>::const_iterator;

    virtual ~IDataBlueprintListReadOnly() = default;
    /// The first of that name; null for an empty or unknown one.
    virtual const DataBlueprint* GetBlueprint(std::string_view name) const = 0;
    /// Throws std::out_of_range.
    virtual const DataBlueprint& operator[](int index) const = 0;
    virtual int Count() const = 0;
    virtual Iterator begin() const = 0;
    virtual Iterator end() const = 0;
};

class IDataBlueprintList : public IDataBlueprintListReadOnly {};

class DataBlueprintList : public IDataBlueprintList {
public:
    void Add(DataBlueprint blueprint) { _listInternal.push_back(std::move(blueprint)); }
    /// Links the blueprints to this list, and cuts, with an error, any parent link that closes a loop.
    void OnBlueprintManagerInitialise();

    const DataBlueprint* GetBlueprint(std::string_view name) const override;
    const DataBlueprint& operator[](int index) const override { return _listInternal.at(index); }
    int Count() const override { return static_cast<int>(_listInternal.size()); }
    Iterator begin() const override { return _listInternal.begin(); }
    Iterator end() const override { return _listInternal.end(); }

    bool Contains(const DataBlueprint* blueprint) const { return IndexOf(blueprint) >= 0; }
    bool Contains(std::string_view name) const { return IndexOf(name) >= 0; }
    // -1 when there is none.
    int IndexOf(const DataBlueprint* blueprint) const;
    int IndexOf(std::string_view name) const;
    int IndexOf(const std::function<bool(const DataBlueprint&)>& predicate) const;
    /// Throws std::out_of_range when they do not fit.
    void CopyTo(std::span<const DataBlueprint*> array, int startIndex) const;

private:
    bool IsOwnAncestor(const DataBlueprint& blueprint) const;

    std::deque<DataBlueprint> _listInternal;
};

}  // namespace DataBlueprints
