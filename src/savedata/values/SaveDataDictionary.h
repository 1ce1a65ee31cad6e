/// A dictionary that keeps itself in the save-data store as one text, such as "5:3;7:1;".
#pragma once

#include <map>

#include "savedata/values/SaveDataList.h"

namespace TavrinEngine::SaveData {

/// The inherited list of pairs is what is saved and enumerated; the map answers look-ups. The list's operations by
/// position change the list alone. Of two stored pairs with one key, the first is kept.
///
///     SaveDataDictionary<int, int> _losses{"losses", "Stats", engine::TryParseInt, engine::TryParseInt};
template <class KeyT, class ValueT>
class SaveDataDictionary : public SaveDataList<std::pair<KeyT, ValueT>> {
public:
    using Pair = std::pair<KeyT, ValueT>;
    using List = SaveDataList<Pair>;
    using DKeyToString = std::function<std::string(const KeyT&)>;
    using DValueToString = std::function<std::string(const ValueT&)>;
    using DTryParseKey = std::function<std::optional<KeyT>(const std::string&)>;
    using DTryParseValue = std::function<std::optional<ValueT>(const std::string&)>;

    static constexpr char DEFAULT_KEY_VALUE_SEPARATOR = ':';

    SaveDataDictionary(std::string key, GroupChoice group, DTryParseKey tryParseKey, DTryParseValue tryParseValue,
                       DKeyToString keyToString = nullptr, DValueToString valueToString = nullptr,
                       char keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR,
                       char keyValuePairSeparator = List::DEFAULT_ITEM_SEPARATOR,
                       std::string nullStr = List::DEFAULT_NULL_STR)
        : List(std::move(key), std::move(group), nullptr, nullptr, keyValuePairSeparator, std::move(nullStr)),
          _keyValueSeparator(keyValueSeparator),
          _keyToString(std::move(keyToString)),
          _valueToString(std::move(valueToString)),
          _tryParseKey(std::move(tryParseKey)),
          _tryParseValue(std::move(tryParseValue)) {
        // The base gets null functions first, because the real ones need this object. Nothing is
        // loaded yet; that waits for the first use.
        Construct();
    }

    /// Throws std::out_of_range for a missing key.
    ValueT Get(const KeyT& key) { return Dict().at(key); }
    /// Adds the key, or replaces its pair where it stands.
    void Set(const KeyT& key, const ValueT& value) {
        // The list finds a pair by comparing key and value, so the old value is needed to locate
        // it. With "5:3;7:1;", Set(5, 9) finds {5, 3} at index 0 and replaces it there, giving
        // "5:9;7:1;". A pair that a positional operation has taken from the list gives -1 and is
        // appended.
        const std::optional<ValueT> old = TryGetValue(key);
        const int index = old ? this->IndexOf({key, *old}) : -1;
        _dictImpl.insert_or_assign(key, value);
        if (index >= 0) {
            this->At(index) = {key, value};
        } else {
            // The qualified call is needed: the overridden Add would find the key already in the
            // map and throw.
            List::Add({key, value});
        }
    }
    std::optional<ValueT> TryGetValue(const KeyT& key) {
        const auto found = Dict().find(key);
        return found == _dictImpl.end() ? std::nullopt : std::optional<ValueT>(found->second);
    }
    bool ContainsKey(const KeyT& key) { return Dict().contains(key); }
    /// Throws std::invalid_argument for a key that is present.
    void Add(const KeyT& key, const ValueT& value) {
        if (ContainsKey(key)) throw std::invalid_argument("SaveDataDictionary: the key has already been added");
        Set(key, value);
    }
    bool Remove(const KeyT& key) {
        // Extracting keeps the key and the value at hand, and the list needs both to find its
        // pair. List::Remove is named outright because the override would look the key up in the
        // map, miss it and leave the list unchanged.
        const auto node = Dict().extract(key);
        if (node) List::Remove({node.key(), node.mapped()});
        return !node.empty();
    }
    // Follows the key order of the map, not the order of the list: after "7:1;5:3;" this gives 5,
    // 7, while iteration starts with 7. Values uses the same order as Keys.
    std::vector<KeyT> Keys() {
        std::vector<KeyT> keys;
        for (const auto& pair : Dict()) keys.push_back(pair.first);
        return keys;
    }
    std::vector<ValueT> Values() {
        std::vector<ValueT> values;
        for (const auto& pair : Dict()) values.push_back(pair.second);
        return values;
    }

    void Delete() override {
        List::Delete();
        // Cleared directly, not through Dict, which could load the stored text first.
        _dictImpl.clear();
    }
    int Count() override { return static_cast<int>(Dict().size()); }
    void Add(const Pair& pair) override { Add(pair.first, pair.second); }
    void Clear() override {
        // Loading calls this override as well, so a reload empties the map together with the list.
        Dict().clear();
        List::Clear();
    }
    bool Contains(const Pair& pair) override { return ContainsKey(pair.first) && Get(pair.first) == pair.second; }
    // Removes the key only if its value matches too.
    bool Remove(const Pair& pair) override { return Contains(pair) && Remove(pair.first); }

private:
    /// The list reads and writes its items as pairs.
    void Construct() {
        // The functions capture this, so the dictionary must stay at its address; the base's
        // deleted copy constructor sees to that.
        this->SetItemStringFunctions([this](const std::string& text) { return TryParsePair(text); },
                                     [this](const Pair& pair) { return PairToString(pair); });
    }

    // Look-ups go through here so that the stored text is read before the map is used. The base
    // raises its flag before loading, so calls made while loading do not start another load.
    std::map<KeyT, ValueT>& Dict() {
        this->CheckInitLoad();
        return _dictImpl;
    }

    void AddLoaded(const Pair& pair) override {
        // Without this test a repeated key in the stored text would make Add throw in the middle
        // of loading. An item that cannot be parsed arrives as a default pair, 0 and 0 for two
        // ints, and is also dropped if its key is present.
        if (!ContainsKey(pair.first)) Add(pair);
    }

    std::string PairToString(const Pair& pair) const {
        return this->TextOf(pair.first, _keyToString) + _keyValueSeparator + this->TextOf(pair.second, _valueToString);
    }

    std::optional<Pair> TryParsePair(const std::string& text) const {
        // The first separator divides the pair, so a value may contain it but a key may not:
        // "a:b:c" gives the key "a" and the value "b:c".
        const size_t cut = text.find(_keyValueSeparator);
        if (cut == text.npos) return std::nullopt;
        const std::optional<KeyT> key = _tryParseKey(text.substr(0, cut));
        const std::optional<ValueT> value = _tryParseValue(text.substr(cut + 1));
        if (!key || !value) return std::nullopt;
        return Pair(*key, *value);
    }

    std::map<KeyT, ValueT> _dictImpl;
    char _keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR;
    DKeyToString _keyToString;
    DValueToString _valueToString;
    // The parsers are called without a test, so unlike the two writers they have no default and
    // must be given.
    DTryParseKey _tryParseKey;
    DTryParseValue _tryParseValue;
};

}  // namespace TavrinEngine::SaveData
