/// The text scrambler's alphabet and code offset, which whoever reads its texts must share.
#pragma once

#include "engine/assets/Asset.h"

/// A resource named "ScramblerSettings" replaces these values.
class ScramblerSettings : public engine::Asset {
public:
    static void Describe(engine::Type<ScramblerSettings>& type);
    static const ScramblerSettings& Current();

    void OnLoaded() override;

    std::string keyDefault = "rwkdzmhaqtfxcopj";
    int codeOffset = 37;
};
