/*
 * Overwrites what the device reports about itself, then checks what the game makes of it: which
 * vibrations it plays, how it scores the processor, and which quality level and materials it
 * picks. The device values have to be set before the code that reads them runs, so each test
 * writes them first.
 */
#include "engine/assets/Resources.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "presentation/fidelity/FidelityFacade.h"
#include "presentation/fidelity/LowFidelityMaterials.h"
#include "presentation/haptics/HapticManager.h"
#include "support/GameTest.h"

using namespace engine;

using DeviceTest = GameClassesTest;

TEST_F(DeviceTest, HapticsFollowTheApiLevelAndTheSetting) {
    // From level 26 strengths go with the times. At 25 the single pulse has 255 in place of 120
    // and the pattern has no strengths, and a system whose level cannot be read plays nothing.
    const std::pair<const char*, std::vector<Vibration>> cases[] = {
        {"OS / API-26 ", {{{40}, {120}}, {{0, 20, 20, 80}, {0, 40, 0, 255}}}},
        {"OS / API-25 ", {{{40}, {255}}, {{0, 20, 20, 80}, {}}}},
        {"unreadable", {}},
    };
    for (const auto& [system, expected] : cases) {
        Restart();
        std::vector<Vibration> played;
        const ListenerId listener =
            Vibrator::OnPlay().Add([&](const Vibration& vibration) { played.push_back(vibration); });
        Device().operatingSystem = system;
        HapticManager::DoHaptic(eHapticType::MEDIUM_IMPACT);
        HapticManager::DoHaptic(eHapticType::SUCCESS);
        HapticManager::ToggleVibrate();
        // Falls between the two toggles, so it must add nothing to the list; the second toggle
        // puts the setting back.
        HapticManager::DoHaptic(eHapticType::FAILURE);
        HapticManager::ToggleVibrate();
        EXPECT_EQ(played, expected) << system;
        // The listener holds a reference to this pass's list, which dies with the pass.
        Vibrator::OnPlay().Remove(listener);
    }
}

TEST_F(DeviceTest, ScoresFollowTheBenchmarkTable) {
    // The score is 125 for each processor, as in 6 * 125 = 750, with no ceiling up to 12.
    for (const auto& [processors, score] : {std::pair{1, 125}, {2, 250}, {6, 750}, {12, 1500}}) {
        Device().processorCount = processors;
        DeviceAnalyser analyser;
        analyser.CalculateScores();
        EXPECT_FLOAT_EQ(analyser._pProcessorScore(), score);
    }
}

TEST_F(DeviceTest, AWeakDeviceGetsTheSimplerPicture) {
    // Added before the template is spawned, so that the table is there when the fidelity code
    // starts. A row holds the material to replace, then its replacement.
    Resources::AddText("LowFidelityMaterialLookUp.json",
                       R"({"class": "LowFidelityMaterialLookUp", "_rows": [["materials/City", "materials/Lit"]]})");
    Device() = {.processorCount = 4, .systemMemory = 2000, .graphicsMemory = 512};
    Spawn(R"({"template": "boot/Fidelity"})");
    Step(3);
    EXPECT_EQ(Quality::Current().name, "Low");

    const Ref<SceneObject> street = SceneObject::Create();
    const auto addMesh = [&](const char* material) {
        const Ref<MeshRenderer> renderer = SceneObject::Create("Mesh", street)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(Resources::Load<Material>(material));
        renderer->Owner()->AddComponent<LowFidelityMaterialSwap>();
        // Read without stepping a frame: the swap has to happen as the component is added.
        return renderer->SharedMaterial()->Name();
    };
    EXPECT_EQ(addMesh("materials/City"), "Lit");
    EXPECT_EQ(addMesh("materials/Neon"), "Neon") << "a material without a row stays";

    // One for a whole tree passes over its objects that draw nothing, itself among them.
    const Ref<SceneObject> tree = Spawn(R"({"components": {"LowFidelityMaterialSwap": {"_affectChildren": true}},
        "children": [{"components": {"MeshRenderer": {"materials": ["materials/City"]}}}]})");
    EXPECT_EQ(tree->Child(0)->GetComponent<Renderer>()->SharedMaterial()->Name(), "Lit");
    EXPECT_FALSE(Spawn(R"({"components": {"DeactivateOnLowFidelity": {}}})")->IsActive());
}
