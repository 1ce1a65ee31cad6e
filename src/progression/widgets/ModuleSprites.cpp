/*
 * Turns a card's style, icon and rarity values into the sprites set on this component. Describe
 * ties names to the sprite fields, OnWake files the references in three maps, and Paint looks up
 * two of them to dress a pair of images. The maps are empty until OnWake has run, so Paint has to
 * come after it. Paint leaves the frame map alone; that one is public for other code to read.
 */
#include "progression/widgets/ModuleSprites.h"

#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"
#include "presentation/effects/MaterialEffects.h"

using namespace engine;

// A new sprite needs three edits that belong together: the member, its line here and its entry in
// one of the maps in OnWake.
void ModuleSprites::Describe(Type<ModuleSprites>& type) {
    type.Field("FrameCommon", &ModuleSprites::FrameCommon)
        .Field("FrameRare", &ModuleSprites::FrameRare)
        .Field("FrameEpic", &ModuleSprites::FrameEpic)
        .Field("FrameLegendary", &ModuleSprites::FrameLegendary)
        .Field("BgAttraction", &ModuleSprites::BgAttraction)
        .Field("BgElectric", &ModuleSprites::BgElectric)
        .Field("BgEnergy", &ModuleSprites::BgEnergy)
        .Field("BgHealing", &ModuleSprites::BgHealing)
        .Field("BgImpact", &ModuleSprites::BgImpact)
        .Field("BgPower", &ModuleSprites::BgPower)
        .Field("BgSimple", &ModuleSprites::BgSimple)
        .Field("BgSpeed", &ModuleSprites::BgSpeed)
        .Field("BgStuds", &ModuleSprites::BgStuds)
        .Field("BgVibration", &ModuleSprites::BgVibration)
        .Field("BgVirus", &ModuleSprites::BgVirus)
        .Field("IconEnergy", &ModuleSprites::IconEnergy)
        .Field("IconHandWrench", &ModuleSprites::IconHandWrench)
        .Field("IconKatana", &ModuleSprites::IconKatana)
        .Field("IconKatana2", &ModuleSprites::IconKatana2)
        .Field("IconMagnet", &ModuleSprites::IconMagnet)
        .Field("IconShield", &ModuleSprites::IconShield)
        .Field("IconShuriken", &ModuleSprites::IconShuriken)
        .Field("IconShurikens", &ModuleSprites::IconShurikens)
        .Field("IconSpecial", &ModuleSprites::IconSpecial)
        .Field("IconStud", &ModuleSprites::IconStud);
}

void ModuleSprites::OnWake() {
    using Rarity = Module::ERarity;
    using Style = Module::EStyle;
    using Icon = Module::EIcon;
    // The names do not line up one to one: an UNCOMMON card gets FrameRare and a RARE card gets
    // FrameEpic. Matching them by name would shift the frames by one step.
    _listFrames = {{Rarity::COMMON, FrameCommon},
                   {Rarity::UNCOMMON, FrameRare},
                   {Rarity::RARE, FrameEpic},
                   {Rarity::LEGENDARY, FrameLegendary}};
    // The maps hold copies of the references, so a field changed after waking does not reach them.
    _listBackgrounds = {{Style::ATTRACTION, BgAttraction}, {Style::ELECTRIC, BgElectric}, {Style::ENERGY, BgEnergy},
                        {Style::HEALING, BgHealing},       {Style::IMPACT, BgImpact},     {Style::POWER, BgPower},
                        {Style::SIMPLE, BgSimple},         {Style::STUDS, BgStuds},       {Style::SPEED, BgSpeed},
                        {Style::VIBRATION, BgVibration},   {Style::VIRUS, BgVirus}};
    _listIcons = {{Icon::ENERGY, IconEnergy},     {Icon::HANDWRENCH, IconHandWrench}, {Icon::KATANA, IconKatana},
                  {Icon::KATANA2, IconKatana2},   {Icon::MAGNET, IconMagnet},         {Icon::SHIELD, IconShield},
                  {Icon::SHURIKEN, IconShuriken}, {Icon::SHURIKENS, IconShurikens},   {Icon::SPECIAL, IconSpecial},
                  {Icon::STUD, IconStud}};
}

void ModuleSprites::Paint(const Module& card, Image& background, MaterialModifier& backgroundColor, Image& icon,
                          MaterialModifier& iconColor) const {
    constexpr int ColorCount = 10;
    // at() throws std::out_of_range for a style without an entry, so every style that a card can
    // carry needs one in OnWake. The same goes for the icon below.
    background.SetSprite(_listBackgrounds.at(card._background));
    // The remainder keeps the index within 0 to 9 for any value that is not negative: 3 stays 3,
    // and 12 becomes 2.
    backgroundColor.SetColorIndex(static_cast<int>(card._backgroundColor) % ColorCount);
    icon.SetSprite(_listIcons.at(card._icon));
    iconColor.SetColorIndex(static_cast<int>(card._iconColor) % ColorCount);
}
