/// A backend in memory that can be written as one text, such as "SaveDataBuffer:SIMPLE:coins=INT~42&name=STRING~a+b".
#pragma once

#include <map>
#include <variant>

#include "engine/base/Enum.h"
#include "savedata/backends/ISaveDataBackend.h"

namespace TavrinEngine::SaveData {

/// A getter sees only values of exactly its type. Keys are not escaped, so they must hold neither '&' nor '='.
class SaveDataBuffer : public ISaveDataBackend {
public:
    /// The owner, who decides where the text lives.
    class ILoadSaveHandler {
    public:
        virtual ~ILoadSaveHandler() = default;
        virtual void Load(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) = 0;
        virtual void Save(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) = 0;
    };

    ENGINE_NESTED_ENUM(EValueTypeID, NONE, BOOL, INT, LONG, ULONG, FLOAT, DOUBLE, STRING);
    ENGINE_NESTED_ENUM(ESerializeType, NONE, SIMPLE, JSON);
    /// The index of the alternative is its EValueTypeID.
    using TypeAndValue = std::variant<std::monostate, bool, int32_t, int64_t, uint64_t, float, double, NullableText>;

    static constexpr char LOG_TAG[] = "[SaveDataBuffer] ";

    /// The handler must outlive the buffer. Without one, loads and saves fail.
    SaveDataBuffer(std::string bufferId, ILoadSaveHandler* loadSaveHandler)
        : _loadSaveHandler(loadSaveHandler), _bufferId(std::move(bufferId)) {}

    const std::string& _pBufferId() const { return _bufferId; }
    void Clear() { _keyValuePairs.clear(); }
    /// Floats keep 7 significant digits and doubles 15.
    std::string Serialize() const;
    /// Replaces the entries, leaving out those that do not read. False, and no change, when the header does not.
    bool Deserialize(const std::string& text);

    std::string _pSaveDataBackendId() const override { return "SaveDataBuffer:" + _bufferId; }
    bool _pIsAccessible() const override { return true; }
    engine::Event<>& _pOnAccessibleStateChanged() override;

    bool HasKey(const std::string& key) override { return _keyValuePairs.contains(key); }
    bool GetBool(const std::string& key, bool defaultValue) override { return Get(key, defaultValue); }
    int32_t GetInt(const std::string& key, int32_t defaultValue) override { return Get(key, defaultValue); }
    int64_t GetLong(const std::string& key, int64_t defaultValue) override { return Get(key, defaultValue); }
    uint64_t GetULong(const std::string& key, uint64_t defaultValue) override { return Get(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue) override { return Get(key, defaultValue); }
    double GetDouble(const std::string& key, double defaultValue) override { return Get(key, defaultValue); }
    NullableText GetString(const std::string& key, const NullableText& defaultValue) override {
        return Get(key, defaultValue);
    }
    void SetBool(const std::string& key, bool value) override { _keyValuePairs[key] = value; }
    void SetInt(const std::string& key, int32_t value) override { _keyValuePairs[key] = value; }
    void SetLong(const std::string& key, int64_t value) override { _keyValuePairs[key] = value; }
    void SetULong(const std::string& key, uint64_t value) override { _keyValuePairs[key] = value; }
    void SetFloat(const std::string& key, float value) override { _keyValuePairs[key] = value; }
    void SetDouble(const std::string& key, double value) override { _keyValuePairs[key] = value; }
    void SetString(const std::string& key, const NullableText& value) override { _keyValuePairs[key] = value; }
    void DeleteKey(const std::string& key) override { _keyValuePairs.erase(key); }

    void Load(DOnLoadSaveResult onResult) override;
    void Save(DOnLoadSaveResult onResult) override;

private:
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const {
        const auto found = _keyValuePairs.find(key);
        if (found == _keyValuePairs.end() || found->second == TypeAndValue(NullableText())) return defaultValue;
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    ILoadSaveHandler* _loadSaveHandler = nullptr;
    std::map<std::string, TypeAndValue> _keyValuePairs;
    std::string _bufferId;
};

}  // namespace TavrinEngine::SaveData
