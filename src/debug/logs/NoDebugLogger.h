/// Takes the place of a logger where its messages are not wanted.
#pragma once

#include <string_view>

#include "engine/base/Ref.h"

struct NoDebugLogger {
    static void Log(std::string_view, engine::Ref<engine::Object> = nullptr) {}
    static void LogWarning(std::string_view, engine::Ref<engine::Object> = nullptr) {}
    static void LogError(std::string_view, engine::Ref<engine::Object> = nullptr) {}
};
