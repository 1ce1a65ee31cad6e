/// What the rows of missions and of achievements do alike.
#pragma once

#include "progression/WidgetParts.h"

namespace ProgressRow {

/// Makes the fill that share of the background's width.
void SetFill(engine::RectTransform& fill, const engine::Image& background, float share);
void PlayCompleteSound();

}  // namespace ProgressRow
