/*
 * Sizes the bar of a progress row and plays the sound of a completed one.
 */
#include "progression/widgets/ProgressRow.h"

#include "core/defines/GlobalDefines.h"
#include "engine/gui/Image.h"
#include "progression/Surroundings.h"

using namespace engine;

namespace ProgressRow {

// Dividing by the owner's own scale cancels it on the screen: for half of a width of 200 at scale
// 2, the size is 50 and is drawn as 100. The scale must not be 0.
void SetFill(RectTransform& fill, const Image& background, float share) {
    fill.SetSize(Axis::Horizontal, share * background.GetRectTransform()->Width() / fill.Owner()->LocalScale().x);
}

void PlayCompleteSound() { Surroundings::PlaySound(GameDefines::GlobalDefines::AUDIOHOOK_GUI_ACHIEVEMENT_COMPLETE); }

}  // namespace ProgressRow
