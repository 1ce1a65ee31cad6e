/// The contract of a place where the save-data store keeps its values.
#pragma once

#include <functional>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "savedata/text/NullableText.h"

namespace TavrinEngine {

/// Reports the end of a load or a save. May be empty.
using DOnLoadSaveResult = std::function<void(bool success)>;

inline void ReportResult(const DOnLoadSaveResult& onResult, bool success) {
    if (onResult) onResult(success);
}

/// Keys arrive with their group's prefix. Whoever makes a backend owns it; groups only refer to it.
class ISaveDataBackend : public engine::Object {
public:
    virtual std::string _pSaveDataBackendId() const = 0;
    virtual bool _pIsAccessible() const = 0;
    /// A backend that is always accessible throws std::logic_error.
    virtual engine::Event<>& _pOnAccessibleStateChanged() = 0;

    virtual bool HasKey(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
    virtual int64_t GetLong(const std::string& key, int64_t defaultValue) = 0;
    virtual uint64_t GetULong(const std::string& key, uint64_t defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) = 0;
    virtual NullableText GetString(const std::string& key, const NullableText& defaultValue) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetLong(const std::string& key, int64_t value) = 0;
    virtual void SetULong(const std::string& key, uint64_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetDouble(const std::string& key, double value) = 0;
    virtual void SetString(const std::string& key, const NullableText& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    /// Each calls back once, at once or later.
    virtual void Load(DOnLoadSaveResult onResult) = 0;
    virtual void Save(DOnLoadSaveResult onResult) = 0;
};

/// Dates on any backend, as invariant texts of whole seconds.
namespace SaveDataBackendExtensions {

engine::DateTime GetDateTime(ISaveDataBackend& backend, const std::string& key, engine::DateTime defaultValue);
void SetDateTime(ISaveDataBackend& backend, const std::string& key, engine::DateTime value);
void SetDate(ISaveDataBackend& backend, const std::string& key, engine::DateTime value);

}  // namespace SaveDataBackendExtensions
}  // namespace TavrinEngine
