/// The foil card that flies in, spinning, when a blind bag is opened.
#pragma once

#include "progression/cards/Module.h"
#include "progression/widgets/RenderView.h"

// Init prepares a card and Animate moves it frame by frame until _pAnimationFinished says that it
// has landed.
class ShinyCardController : public engine::Component {
public:
    // In the order in which they are played; the last one stays current after its time is up.
    enum class eFlyInState { FLYIN, SPINDOWN, WOBBLE };

    // The side of the square texture, in pixels.
    static constexpr int TARGET_RESOLUTION = 1536;
    // The local z at which the flight starts; it shrinks to 0.
    static constexpr float FLY_IN_DISTANCE = 15000;
    // Seconds.
    static constexpr float FLY_IN_TIME = 0.75f;
    static constexpr float SPIN_DOWN_TIME = 0.25f;
    static constexpr float CENTER_TIME = 0.5f;
    // Two full turns a second, so about one and a half during the flight.
    static constexpr float SPIN_SPEED = 720;  // degrees a second

    static void Describe(engine::Type<ShinyCardController>& type);

    void Init(engine::Ref<Module> module);
    /// One frame of its motion.
    void Animate();
    // Both tests are needed, since the timer also reaches 0 at the end of the two earlier phases.
    bool _pAnimationFinished() const { return _flyInState == eFlyInState::WOBBLE && _animationTimer <= 0; }
    void SkipToEndOfAnimation();
    engine::Ref<engine::Font> GetFontForRarity(Module::ERarity rarity) const;

private:
    using TextureRef = engine::Ref<engine::Texture>;

    // Sets the phase and its time together, so that no phase starts on the timer of another.
    void Enter(eFlyInState state, float duration);
    void Sway(float deltaTime);
    engine::Ref<engine::Material> GetFontMaterialForRarity(Module::ERarity rarity) const;
    TextureRef GetRarityTexture(Module::ERarity rarity) const;
    TextureRef GetBackgroundTexture(Module::EStyle style) const;
    TextureRef GetBackgroundGradientTexture(Module::EStyleColor color) const;
    TextureRef GetIconTexture(Module::EIcon icon) const;
    TextureRef GetIconColorTexture(Module::EIconColor color) const;

    engine::Ref<engine::RawImage> _renderImage;
    engine::Ref<engine::Camera> _renderCamera;
    engine::Ref<engine::WorldText> _titleText, _bonusText, _numberText;
    engine::Ref<engine::Font> _commonFont, _uncommonFont, _rareFont, _legendaryFont;
    engine::Ref<engine::Material> _bronzeFontMaterial, _silverFontMaterial, _goldFontMaterial, _legendaryFontMaterial;
    engine::Ref<engine::Cubemap> _cubeMapCommon, _cubeMapUncommon, _cubeMapRare, _cubeMapLegendary;
    TextureRef _texAttraction, _texElectricity, _texEnergy, _texHealing, _texImpact, _texPower, _texSimple, _texSpeed,
        _texStudRain, _texVibrations, _texVirus;
    TextureRef _texBlueGrad, _texGreenGrad, _texPurpleGrad, _texRedGrad, _texYellowGrad;
    TextureRef _texIconBronzeGrad, _texIconGoldGrad, _texIconSilverGrad;
    TextureRef _texItemEnergy, _texItemHandWrench, _texItemKatana, _texItemKatana2, _texItemMagnet, _texItemShield,
        _texItemShuriken, _texItemShuriken_3, _texItemStud;

    // Set by Init, and used up by the next Animate.
    bool _resetFlyIn = false;
    eFlyInState _flyInState = eFlyInState::FLYIN;
    // How far the sway has come on each axis, from 0 up to 360. Not reset between cards.
    engine::Vector3 _cardAngleCounter;  // degrees
    float _spinSpeed = 0;
    // Degrees, also carried over from card to card.
    float _spinAngle = 0;
    // Seconds left in the current phase, never below 0.
    float _animationTimer = 0;
    // Owns the texture that the camera and the image point to, so it has to live as long as they
    // use it.
    RenderView _view;
};
