/// The start-up step that makes and registers the screens, one a frame.
#pragma once

#include <vector>

#include "core/startup/InitialisationObject.h"

class ScreenBase;

struct ScreenLoaderInfo {
    static void Describe(engine::Type<ScreenLoaderInfo>& type);

    engine::Ref<ScreenBase> screenBase;  // on a template named like its class
    bool immediatelyShowOnLoad = false;
};

class ScreenLoader : public InitialisationObject {
public:
    static void Describe(engine::Type<ScreenLoader>& type);

    void startInitialising() override;
    void LoadScreens();
    const std::vector<ScreenLoaderInfo>& _pScreensToLoad() const { return screensToLoad; }

private:
    void OnWake() override;
    void OnFrame() override;
    void FinishLoading();

    bool dontDestroyOnLoad = true;
    std::vector<ScreenLoaderInfo> screensToLoad;
    int _currentScreenLoad = 0;
    int _numScreensToLoad = 0;
    bool _isLoading = false;
};
