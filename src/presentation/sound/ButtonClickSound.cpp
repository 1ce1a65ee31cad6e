/*
 * Plays a sound group as a one-shot whenever the button on the same object is clicked. OnWake()
 * subscribes Play(), which looks the facade up at each click and stays silent while there is none.
 */
#include "presentation/sound/ButtonClickSound.h"

#include "engine/gui/controls/Button.h"
#include "engine/reflection/Type.h"
#include "presentation/sound/SoundFacade.h"

using namespace engine;

void ButtonClickSound::Describe(Type<ButtonClickSound>& type) {
    type.Field("_soundGroup", &ButtonClickSound::_soundGroup).Naming("sound group");
}

void ButtonClickSound::OnWake() { GetComponent<Button>()->OnClick().Add(this, &ButtonClickSound::Play); }

void ButtonClickSound::Play() const {
    if (const auto sound = SoundFacade::_pInstance())
        sound->PlayOneShotSFX(_soundGroup, 0.0f, {}, {}, "SoundSpawnBehaviourRetrigger");
}
