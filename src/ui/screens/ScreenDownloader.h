/// Marks the screen loader whose screens could be downloaded; it does nothing itself.
#pragma once

#include "engine/reflection/Type.h"
#include "ui/screens/ScreenLoader.h"

class ScreenDownloader : public engine::Component {
public:
    static void Describe(engine::Type<ScreenDownloader>& type) { type.Field("_loader", &ScreenDownloader::_loader); }

private:
    engine::Ref<ScreenLoader> _loader;
};
