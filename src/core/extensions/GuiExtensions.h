/// Changes a text or an image only when the new value differs.
#pragma once

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

namespace Extensions {

inline void SetTextIfChanged(engine::Ref<engine::Text> label, const std::string& text) {
    if (label->GetText() != text) label->SetText(text);
}

inline void SetColourIfChanged(engine::Ref<engine::Text> label, engine::Color colour) {
    if (label->GetColor() != colour) label->SetColor(colour);
}

inline void SetSpriteIfChanged(engine::Ref<engine::Image> image, engine::Ref<engine::Sprite> sprite) {
    if (image->GetSprite() != sprite) image->SetSprite(sprite);
}

}  // namespace Extensions
