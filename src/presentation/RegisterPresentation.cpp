#include "presentation/RegisterPresentation.h"

#include "engine/reflection/Registry.h"
#include "presentation/cameras/CameraHelpers.h"
#include "presentation/cameras/CameraShake.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/effects/MaterialEffects.h"
#include "presentation/effects/MotionEffects.h"
#include "presentation/effects/MovieTexture.h"
#include "presentation/effects/ObjectEffects.h"
#include "presentation/effects/TyreEffects.h"
#include "presentation/effects/VertexColourChanger.h"
#include "presentation/fidelity/FidelityFacade.h"
#include "presentation/fidelity/LowFidelityMaterials.h"
#include "presentation/fidelity/LowFidelitySwitches.h"
#include "presentation/sound/ButtonClickSound.h"
#include "presentation/sound/MusicController.h"
#include "presentation/sound/SoundFacade.h"
#include "presentation/sound/SoundFacadePooledElement.h"
#include "presentation/sound/SoundSpawnBehaviours.h"
#include "presentation/trails/TavrinTrailRenderer.h"

void RegisterPresentation(engine::Registry& registry) {
    registry.Add<SoundFacade, SoundFacadePooledElement, SoundSpawnBehaviourRegistrar, MusicController,
                 MakeAudioListenerFollowThisOnAwake, ButtonClickSound>();
    registry.Add<FidelityFacade, LowFidelityMaterialLookUp, LowFidelityMaterialSwap, SwapGameObjectOnLowFidelity,
                 DeactivateOnLowFidelity>();
    registry.Add<CamerasManager, SimpleCameraShake, CameraShake>()
        .Add<BaseCamera, PlayerCamera, RemoveDepthMode, DistanceBasedCulling, ControllerVideoCamera>()
        .Add<TavrinTrailRenderer, TavrinTrailRendererManager, TyreSmoke, TyreSkidTrail>()
        .Add<EffectPulse, EffectRotate, SwipeFX, MaterialSwapper, MaterialModifier, VertexColourChanger>()
        .Add<GameObjectAlternator, EnableParticleOnCollision, SetTagRecursivelyOnAwake, MovieTextureQuad>();
}
