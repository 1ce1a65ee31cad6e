/// Loads built-in scenes by name, through a scene loader of its own.
#pragma once

#include <functional>
#include <string>

class DefaultSceneLoader {
public:
    static constexpr const char* LOG_TAG = "[DefaultSceneLoader]";

    /// `onComplete` is called after a failed load too.
    static bool LoadLevel(const std::string& sceneName, bool isAsync, bool isAdditive, bool isReload,
                          std::function<void()> onComplete, bool isWaitForSceneInit);
    static bool ClearScene(bool isAsync, std::function<void()> onComplete);
    static bool ReloadLevel(std::function<void()> onComplete, bool isWaitForSceneInit);
    static bool IsInBuildSettings(const std::string& sceneName);
    static void CheckCreateInstance();
};
