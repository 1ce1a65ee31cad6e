/// The file in which the local stand-ins for outside services record what they are given, one JSON object a line.
#pragma once

#include <filesystem>

#include "services/analytics/EventData.h"

namespace EventJournal {

/// A journal that has passed this size becomes the one older journal, and a new one is begun.
constexpr uintmax_t MaxBytes = 256 * 1024;

std::filesystem::path File();
/// A failed write is passed over: nothing depends on the journal.
void Append(const std::string& service, const std::string& call, const TavrinEngine::Analytics::EventData& fields = {},
            const TavrinEngine::Analytics::EventData& parameters = {});

}  // namespace EventJournal
