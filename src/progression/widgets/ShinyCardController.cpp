/*
 * Dresses a foil card for one module and moves it through a flight, a slowing spin and a final
 * turn. Init fills in the texts and the material, connects the camera's picture to the screen
 * image and asks for a new flight; Animate then has to be called once a frame. The phase and the
 * seconds left in it are shared state, changed together through Enter, and every pose is worked
 * out from them. The getters at the end choose fonts, materials and textures through LookUp, which
 * goes by the order of the enumerations.
 */
#include "progression/widgets/ShinyCardController.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/gui/Image.h"
#include "engine/gui/WorldText.h"
#include "engine/gui/text/Font.h"
#include "engine/math/Curve.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "progression/Surroundings.h"
#include "progression/widgets/CardText.h"

using namespace engine;

namespace {

using Rarity = Module::ERarity;

/// The entry at the value's place in its enumeration; the first, with an error, for a value that has none.
template <class Enum, class T>
Ref<T> LookUp(Enum value, std::initializer_list<Ref<T>> table, const std::string& error) {
    // The table has to follow the order of EnumValues, since a wrong order picks a wrong entry
    // without any error. A value that is not found gets the index values.size(), which reaches the
    // error below only if the table is no longer than the enumeration. The table must not be
    // empty, because its first entry is the fallback.
    const std::vector<Enum> values = EnumValues<Enum>();
    const size_t index = std::ranges::find(values, value) - values.begin();
    if (index < table.size()) return table.begin()[index];
    Log::Error(error + EnumName(value));
    return *table.begin();
}

}  // namespace

void ShinyCardController::Describe(Type<ShinyCardController>& type) {
    using Card = ShinyCardController;
    type.Field("_renderImage", &Card::_renderImage)
        .Field("_renderCamera", &Card::_renderCamera)
        .Field("_titleText", &Card::_titleText)
        .Field("_bonusText", &Card::_bonusText)
        .Field("_numberText", &Card::_numberText)
        .Field("_commonFont", &Card::_commonFont)
        .Field("_uncommonFont", &Card::_uncommonFont)
        .Field("_rareFont", &Card::_rareFont)
        .Field("_legendaryFont", &Card::_legendaryFont)
        .Field("_bronzeFontMaterial", &Card::_bronzeFontMaterial)
        .Field("_silverFontMaterial", &Card::_silverFontMaterial)
        .Field("_goldFontMaterial", &Card::_goldFontMaterial)
        .Field("_legendaryFontMaterial", &Card::_legendaryFontMaterial)
        .Field("_cubeMapCommon", &Card::_cubeMapCommon)
        .Field("_cubeMapUncommon", &Card::_cubeMapUncommon)
        .Field("_cubeMapRare", &Card::_cubeMapRare)
        .Field("_cubeMapLegendary", &Card::_cubeMapLegendary)
        .Field("_texAttraction", &Card::_texAttraction)
        .Field("_texElectricity", &Card::_texElectricity)
        .Field("_texEnergy", &Card::_texEnergy)
        .Field("_texHealing", &Card::_texHealing)
        .Field("_texImpact", &Card::_texImpact)
        .Field("_texPower", &Card::_texPower)
        .Field("_texSimple", &Card::_texSimple)
        .Field("_texSpeed", &Card::_texSpeed)
        .Field("_texStudRain", &Card::_texStudRain)
        .Field("_texVibrations", &Card::_texVibrations)
        .Field("_texVirus", &Card::_texVirus)
        .Field("_texBlueGrad", &Card::_texBlueGrad)
        .Field("_texGreenGrad", &Card::_texGreenGrad)
        .Field("_texPurpleGrad", &Card::_texPurpleGrad)
        .Field("_texRedGrad", &Card::_texRedGrad)
        .Field("_texYellowGrad", &Card::_texYellowGrad)
        .Field("_texIconBronzeGrad", &Card::_texIconBronzeGrad)
        .Field("_texIconGoldGrad", &Card::_texIconGoldGrad)
        .Field("_texIconSilverGrad", &Card::_texIconSilverGrad)
        .Field("_texItemEnergy", &Card::_texItemEnergy)
        .Field("_texItemHandWrench", &Card::_texItemHandWrench)
        .Field("_texItemKatana", &Card::_texItemKatana)
        .Field("_texItemKatana2", &Card::_texItemKatana2)
        .Field("_texItemMagnet", &Card::_texItemMagnet)
        .Field("_texItemShield", &Card::_texItemShield)
        .Field("_texItemShuriken", &Card::_texItemShuriken)
        .Field("_texItemShuriken_3", &Card::_texItemShuriken_3)
        .Field("_texItemStud", &Card::_texItemStud);
}

// May be called again for the next card. The flight is reset before the checks, so even a call
// that returns early, for a null module or a renderer with fewer than two materials, leaves the
// card unfinished and due to fly in.
void ShinyCardController::Init(Ref<Module> module) {
    _resetFlyIn = true;
    Enter(eFlyInState::FLYIN, FLY_IN_TIME);  // so that the last card's landing is not taken for this one's
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer || renderer->SharedMaterials().size() < 2 || !module) return;

    const Rarity rarity = module->_rarity;
    _titleText->SetText(module->_pLocalName());
    _bonusText->SetText(CardText::Description(*module));
    _numberText->SetText(ToText(module->_pCurrentLVL()));
    _titleText->SetSharedMaterial(GetFontMaterialForRarity(rarity));
    _numberText->SetSharedMaterial(GetFontMaterialForRarity(rarity));

    Material& face = *renderer->SharedMaterial();
    face.SetTexture("_FoilReflection", GetRarityTexture(rarity));
    face.SetTexture("_CardParallaxRGBImageMaskA", GetBackgroundTexture(module->_background));
    face.SetTexture("_BGRemapGradient", GetBackgroundGradientTexture(module->_backgroundColor));
    face.SetTexture("_Icon", GetIconTexture(module->_icon));
    face.SetTexture("_IconRemapGradient", GetIconColorTexture(module->_iconColor));
    // The two values work as a pair: _CardRarity tells 0, 1 and 2 apart for the lower rarities,
    // and is not written for a legendary card, where it keeps whatever the card before had set.
    face.SetFloat("_isLegendary", rarity == Rarity::LEGENDARY ? 1 : 0);
    if (rarity != Rarity::LEGENDARY) {
        face.SetFloat("_CardRarity", rarity == Rarity::COMMON ? 0 : rarity == Rarity::UNCOMMON ? 1 : 2);
    }
    // Repeated for each card, but the texture is made only once.
    _view.Connect(_renderCamera, _renderImage, TARGET_RESOLUTION);
    Surroundings::PlaySound("UI_CardReveal");
}

void ShinyCardController::Animate() {
    // The flight starts over at the first Animate after Init, with a full timer and full spin
    // speed. The speed has to be restored because the spin-down of the previous card brought it to
    // 0.
    if (std::exchange(_resetFlyIn, false)) {
        Enter(eFlyInState::FLYIN, FLY_IN_TIME);
        _spinSpeed = SPIN_SPEED;
    }
    const float deltaTime = Time::Delta();
    // Runs from 0 to 1 as the timer runs out: with 0.375 of 0.75 seconds left it gives 0.5.
    const auto elapsedShare = [this](float duration) { return Clamp01(1 - _animationTimer / duration); };
    // Advances the stored angle as well as returning it, so it must run at most once a frame.
    const auto spin = [&] { return _spinAngle = Repeat(_spinAngle + _spinSpeed * deltaTime, 360); };
    SceneObject& card = *Owner();
    switch (_flyInState) {
        case eFlyInState::FLYIN: {
            // The square root makes the card rush in and then ease to a stop. After a quarter of
            // the time the root is 0.5, so the card is already halfway, at z 7500 and tilted by 45
            // degrees.
            const float wayLeft = 1 - std::sqrt(elapsedShare(FLY_IN_TIME));
            card.SetLocalPosition({0, 0, FLY_IN_DISTANCE * wayLeft});
            card.SetLocalEulerAngles({90 * wayLeft, spin(), 0});
            // The timer is lowered only after the switch, so a phase draws its end pose, with a
            // share of exactly 1, before the next one begins. Comparing with 0 is exact because
            // the timer is held at 0 from below.
            if (_animationTimer == 0) Enter(eFlyInState::SPINDOWN, SPIN_DOWN_TIME);
            break;
        }
        case eFlyInState::SPINDOWN:
            // Falls from 720 degrees a second to 0, quickly at first. The position needs no update
            // here, as the last frame of the flight has put it at zero.
            _spinSpeed = SPIN_SPEED * (1 - std::sqrt(elapsedShare(SPIN_DOWN_TIME)));
            card.SetLocalEulerAngles({0, spin(), 0});
            if (_animationTimer == 0) Enter(eFlyInState::WOBBLE, CENTER_TIME);
            break;
        case eFlyInState::WOBBLE: {
            // Tilts the card to 90 degrees while it turns from the angle where the spin stopped to
            // 180. That angle stays fixed in this phase, as spin() is not called: from 300, the
            // halfway pose is 240 with a tilt of 45.
            const float turned = SmoothStep(0, 1, elapsedShare(CENTER_TIME));
            // Needed after SkipToEndOfAnimation, which can come here from the middle of the
            // flight.
            card.SetLocalPosition({0, 0, 0});
            card.SetLocalEulerAngles({90 * turned, Lerp(_spinAngle, 180, turned), 0});
            break;
        }
    }
    _animationTimer = std::max(_animationTimer - deltaTime, 0.0f);
    // Has to follow the switch: each phase sets the angles afresh, so the sway is added to a clean
    // pose and does not pile up from frame to frame. It goes on after the landing.
    Sway(deltaTime);
}

// Each axis swings at its own pace, so the motion does not look like one simple rock: x by up to
// 10 degrees every 3.6 seconds (360 / 100), y by 5 in about 2.6 and z by 5 in 2.
void ShinyCardController::Sway(float deltaTime) {
    const auto swing = [=](float& counter, float speed) {
        // Wrapping at 360 keeps the counter small, so that it loses no precision however long the
        // card is shown.
        counter = Repeat(counter + speed * deltaTime, 360);
        return std::sin(counter * Deg2Rad);
    };
    Owner()->Rotate({10 * swing(_cardAngleCounter.x, 100), 5 * swing(_cardAngleCounter.y, 140),
                     5 * swing(_cardAngleCounter.z, 180)});
}

// Clearing the flag matters: otherwise the next Animate would start the flight again. With the
// timer at 0 the card counts as finished at once, though the final pose, tilted by 90 and turned
// to 180, is set by the next Animate.
void ShinyCardController::SkipToEndOfAnimation() {
    _resetFlyIn = false;
    Enter(eFlyInState::WOBBLE, 0);
}

void ShinyCardController::Enter(eFlyInState state, float duration) {
    _flyInState = state;
    _animationTimer = duration;
}

// Init does not call this; it changes the font materials and leaves the fonts alone.
Ref<Font> ShinyCardController::GetFontForRarity(Rarity rarity) const {
    return LookUp(rarity, {_commonFont, _uncommonFont, _rareFont, _legendaryFont},
                  "ShinyCardController > GetFontForRarity > No Font ");
}

Ref<Material> ShinyCardController::GetFontMaterialForRarity(Rarity rarity) const {
    return LookUp(rarity, {_bronzeFontMaterial, _silverFontMaterial, _goldFontMaterial, _legendaryFontMaterial},
                  "ShinyCardController > GetFontMaterialForRarity > No material ");
}

Ref<Texture> ShinyCardController::GetRarityTexture(Rarity rarity) const {
    return LookUp(rarity, {_cubeMapCommon, _cubeMapUncommon, _cubeMapRare, _cubeMapLegendary},
                  "ShinyCardController > GetRarityTexture > No Texture ");
}

// The stud texture comes before the speed one here, unlike in the list of fields; the order that
// counts is that of the enumeration.
Ref<Texture> ShinyCardController::GetBackgroundTexture(Module::EStyle style) const {
    return LookUp(style,
                  {_texAttraction, _texElectricity, _texEnergy, _texHealing, _texImpact, _texPower, _texSimple,
                   _texStudRain, _texSpeed, _texVibrations, _texVirus},
                  "ShinyCardController > GetBackgroundTexture > No Texture ");
}

Ref<Texture> ShinyCardController::GetBackgroundGradientTexture(Module::EStyleColor color) const {
    return LookUp(color, {_texBlueGrad, _texGreenGrad, _texRedGrad, _texYellowGrad, _texPurpleGrad},
                  "ShinyCardController > GetBackgroundGradientTexture > No Texture ");
}

// The last two places share the stud texture, so both values find an entry and log no error.
Ref<Texture> ShinyCardController::GetIconTexture(Module::EIcon icon) const {
    return LookUp(icon,
                  {_texItemEnergy, _texItemHandWrench, _texItemKatana, _texItemKatana2, _texItemMagnet, _texItemShield,
                   _texItemShuriken, _texItemShuriken_3, _texItemStud, _texItemStud},
                  "ShinyCardController > GetIconTexture > No Texture ");
}

// Five places for three textures: the last three all give gold.
Ref<Texture> ShinyCardController::GetIconColorTexture(Module::EIconColor color) const {
    return LookUp(color, {_texIconBronzeGrad, _texIconSilverGrad, _texIconGoldGrad, _texIconGoldGrad, _texIconGoldGrad},
                  "ShinyCardController > GetIconColorTexture > No Texture ");
}
