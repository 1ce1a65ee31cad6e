/*
 * Turns each call into one JSON line at the end of the journal, moving a file that has grown too
 * large aside first.
 */
#include "services/sdk/EventJournal.h"

#include <fstream>

#include "engine/storage/Folders.h"

using namespace TavrinEngine::Analytics;
namespace fs = std::filesystem;

namespace {

JsonPtr WithMembers(JsonPtr object, const EventData& data) {
    for (const auto& [key, value] : data) object->Set(key, JsonOf(value));
    return object;
}

}  // namespace

fs::path EventJournal::File() { return engine::Folders::Data() / "analytics.jsonl"; }

void EventJournal::Append(const std::string& service, const std::string& call, const EventData& fields,
                          const EventData& parameters) {
    const JsonPtr line = WithMembers(WithMembers(MakeJson(), {{"service", service}, {"call", call}}), fields);
    if (!parameters.empty()) line->Set("parameters", WithMembers(MakeJson(), parameters));

    const fs::path file = File();
    std::error_code error;
    // The size is tested before writing, so a file of exactly 262144 bytes still takes one more
    // line. For a missing file file_size sets the error and returns the largest value, hence the
    // !error test.
    if (fs::file_size(file, error) > MaxBytes && !error) fs::rename(file, fs::path(file) += ".old", error);
    std::ofstream(file, std::ios::app) << line->ToJson() << '\n';
}
