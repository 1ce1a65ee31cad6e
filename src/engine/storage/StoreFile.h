/// The SQLite file behind the key-value store.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using StoredValue = std::variant<int32_t, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

struct StoreError : std::runtime_error {
    StoreError(const char* message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

    /// The file itself is at fault, and not a passing condition such as a lock or a full disk.
    bool isDamage;
};

/// Every operation throws StoreError when it fails.
class StoreFile {
public:
    /// Creates the file when it is missing.
    explicit StoreFile(const std::filesystem::path& path);

    StoredValues Read();
    /// Brings those keys into line with the values, in one transaction.
    void Write(const StoredValues& values, const std::set<std::string>& keys);

    /// Renames the file and its journal to a name that is free, and gives that name.
    static std::filesystem::path SetAside(const std::filesystem::path& path);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace engine
