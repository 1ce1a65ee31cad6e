/// A list that keeps itself in the save-data store as one text.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "savedata/values/SaveDataValue.h"

namespace TavrinEngine::SaveData {

/// It reads its text on first use, and writes it whenever the store saves. Nothing is escaped. A later load of the
/// store brings back the text that the list last read or wrote. Bad indices throw std::out_of_range.
template <class ItemT>
class SaveDataList : public engine::Object {
public:
    using DItemToString = std::function<std::string(const ItemT&)>;
    using DTryParseItem = std::function<std::optional<ItemT>(const std::string&)>;
    using Iterator = typename std::vector<ItemT>::const_iterator;

    static constexpr char LOG_TAG[] = "[SaveDataList] ";
    static constexpr char DEFAULT_ITEM_SEPARATOR = ';';
    static constexpr char DEFAULT_NULL_STR[] = "null";

    /// Without itemToString, items are written in their default text form.
    SaveDataList(std::string key, GroupChoice group, DTryParseItem tryParseItem, DItemToString itemToString = nullptr,
                 char separator = DEFAULT_ITEM_SEPARATOR, std::string nullStr = DEFAULT_NULL_STR)
        : _saveDataString(std::move(key), SaveDataFacade::GetString, SaveDataFacade::SetString, "", std::move(group)),
          _itemSeparator(separator),
          _nullStr(std::move(nullStr)),
          _itemToString(std::move(itemToString)),
          _tryParseItem(std::move(tryParseItem)) {}
    SaveDataList(const SaveDataList&) = delete;

    /// Deletes the key too; a list that is in use writes it again at the next save.
    virtual void Delete() {
        _listImpl.clear();
        _saveDataString.Delete();
    }
    virtual int Count() { return static_cast<int>(Items().size()); }
    virtual void Add(const ItemT& item) { Items().push_back(item); }
    virtual void Clear() { Items().clear(); }
    virtual bool Contains(const ItemT& item) { return IndexOf(item) >= 0; }
    virtual bool Remove(const ItemT& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    decltype(auto) At(int index) { return Items().at(index); }
    int IndexOf(const ItemT& item) {
        const auto found = std::ranges::find(Items(), item);
        return found == _listImpl.end() ? -1 : static_cast<int>(found - _listImpl.begin());
    }
    void Insert(int index, const ItemT& item) {
        CheckIndex(index, std::ssize(Items()) + 1);
        _listImpl.insert(_listImpl.begin() + index, item);
    }
    void RemoveAt(int index) {
        CheckIndex(index, std::ssize(Items()));
        _listImpl.erase(_listImpl.begin() + index);
    }
    void CopyTo(std::span<ItemT> array, int startIndex) {
        CheckIndex(startIndex, std::ssize(array) - std::ssize(Items()) + 1);
        std::ranges::copy(_listImpl, array.begin() + startIndex);
    }
    Iterator begin() { return Items().begin(); }
    Iterator end() { return Items().end(); }

protected:
    const std::string& _pNullStr() const { return _nullStr; }
    void SetItemStringFunctions(DTryParseItem tryParseItem, DItemToString itemToString) {
        _tryParseItem = std::move(tryParseItem);
        _itemToString = std::move(itemToString);
    }

    void CheckInitLoad() {
        if (std::exchange(_isInitialized, true)) return;
        if (SaveDataFacade::_pHasLoaded()) LoadList();
        SaveDataFacade::_pOnLoaded().Add(this, &SaveDataList::LoadList);
        SaveDataFacade::_pOnSave().Add(this, &SaveDataList::SaveList);
    }

    /// Takes one item of the stored text.
    virtual void AddLoaded(const ItemT& item) { Add(item); }

    /// The writer's text, else the default text form, in which an empty optional is the null text.
    template <class T>
    std::string TextOf(const T& value, const std::function<std::string(const T&)>& toString = nullptr) const {
        if (toString) return toString(value);
        if constexpr (requires { value.has_value(); }) {
            return value ? TextOf(*value) : _pNullStr();
        } else if constexpr (requires { engine::ToText(value); }) {
            return engine::ToText(value);
        } else {
            throw std::logic_error("A saved collection of this type needs a function that writes its items");
        }
    }

private:
    static void CheckIndex(ptrdiff_t index, ptrdiff_t limit) {
        if (index < 0 || index >= limit) throw std::out_of_range("SaveDataList: index out of range");
    }

    NullableText _pSaveDataString() { return _saveDataString._pValue(); }
    void _pSaveDataString(const std::string& text) { _saveDataString._pValue(text); }

    std::vector<ItemT>& Items() {
        CheckInitLoad();
        return _listImpl;
    }

    void SaveList() {
        std::string text;
        for (const ItemT& item : _listImpl) text += TextOf(item, _itemToString) + _itemSeparator;
        _pSaveDataString(text);
    }

    void LoadList() {
        Clear();
        const std::vector<std::string> parts = engine::Split(_pSaveDataString().value_or(""), _itemSeparator);
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].empty()) continue;
            const std::optional<ItemT> item = _tryParseItem(parts[i]);
            if (!item) engine::Log::Error(fmt::format("{}LoadList: Failed to parse item {}: {}", LOG_TAG, i, parts[i]));
            AddLoaded(item ? *item : ItemT{});
        }
    }

    std::vector<ItemT> _listImpl;
    SaveDataValue<NullableText> _saveDataString;
    char _itemSeparator = DEFAULT_ITEM_SEPARATOR;
    std::string _nullStr;
    DItemToString _itemToString;
    DTryParseItem _tryParseItem;
    bool _isInitialized = false;
};

}  // namespace TavrinEngine::SaveData
