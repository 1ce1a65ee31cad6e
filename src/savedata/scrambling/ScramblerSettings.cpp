#include "savedata/scrambling/ScramblerSettings.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "savedata/scrambling/BasicEncryption.h"

using namespace engine;

void ScramblerSettings::Describe(Type<ScramblerSettings>& type) {
    type.Field("keyDefault", &ScramblerSettings::keyDefault).Field("codeOffset", &ScramblerSettings::codeOffset);
}

const ScramblerSettings& ScramblerSettings::Current() {
    const Ref<ScramblerSettings> loaded = Resources::Load<ScramblerSettings>("ScramblerSettings");
    return loaded ? *loaded : Global<ScramblerSettings>();
}

void ScramblerSettings::OnLoaded() {
    if (!BasicEncryption::IsEncryptionKeyValid(keyDefault) || codeOffset <= 0 || codeOffset > 0xFFFF) {
        throw DataError("keyDefault must be 16 different lower-case letters, and codeOffset from 1 to 65535");
    }
}
