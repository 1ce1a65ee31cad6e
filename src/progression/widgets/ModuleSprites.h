/// The sprites that flat cards are drawn with.
#pragma once

#include <map>

#include "progression/WidgetParts.h"
#include "progression/cards/Module.h"

class MaterialModifier;

class ModuleSprites : public engine::Component {
public:
    using SpriteRef = engine::Ref<engine::Sprite>;

    static void Describe(engine::Type<ModuleSprites>& type);

    /// Gives two images the card's background and icon, in its colours.
    void Paint(const Module& card, engine::Image& background, MaterialModifier& backgroundColor, engine::Image& icon,
               MaterialModifier& iconColor) const;

    // Filled on waking.
    std::map<Module::ERarity, SpriteRef> _listFrames;
    std::map<Module::EStyle, SpriteRef> _listBackgrounds;
    std::map<Module::EIcon, SpriteRef> _listIcons;

private:
    void OnWake() override;

    SpriteRef FrameCommon, FrameRare, FrameEpic, FrameLegendary;
    SpriteRef BgAttraction, BgElectric, BgEnergy, BgHealing, BgImpact, BgPower, BgSimple, BgSpeed, BgStuds, BgVibration,
        BgVirus;
    SpriteRef IconEnergy, IconHandWrench, IconKatana, IconKatana2, IconMagnet, IconShield, IconShuriken, IconShurikens,
        IconSpecial, IconStud;
};
