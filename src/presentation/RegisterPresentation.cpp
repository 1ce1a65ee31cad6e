#include "presentation/RegisterPresentation.h"

#include "engine/reflection/Registry.h"
#include "presentation/fidelity/FidelityFacade.h"
#include "presentation/fidelity/LowFidelityMaterials.h"
#include "presentation/fidelity/LowFidelitySwitches.h"
#include "presentation/sound/ButtonClickSound.h"
#include "presentation/sound/MusicController.h"
#include "presentation/sound/SoundFacade.h"
#include "presentation/sound/SoundFacadePooledElement.h"
#include "presentation/sound/SoundSpawnBehaviours.h"

void RegisterPresentation(engine::Registry& registry) {
    registry.Add<SoundFacade, SoundFacadePooledElement, SoundSpawnBehaviourRegistrar, MusicController,
                 MakeAudioListenerFollowThisOnAwake, ButtonClickSound>();
    registry.Add<FidelityFacade, LowFidelityMaterialLookUp, LowFidelityMaterialSwap, SwapGameObjectOnLowFidelity,
                 DeactivateOnLowFidelity>();
}
