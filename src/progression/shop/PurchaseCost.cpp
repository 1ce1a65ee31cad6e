/*
 * Turns a cost into text and dresses the purchase button that shows it. The kind in _type decides
 * which of the other fields matters: the two game currencies share one amount, while the store
 * product and the advert each have an id. ToString writes kind and value together, whereas Label
 * gives only what a player should read, which the static helper puts on the button beside the
 * sprites for that kind.
 */
#include "progression/shop/PurchaseCost.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace TavrinEngine {

void PurchaseCost::Describe(Type<PurchaseCost>& type) {
    type.Field("_type", &PurchaseCost::_type)
        .Field("_hardSoftCurrencyAmount", &PurchaseCost::_hardSoftCurrencyAmount)
        .Field("_realCurrencyPurchaseId", &PurchaseCost::_realCurrencyPurchaseId)
        .Field("_rewardAdPlacementId", &PurchaseCost::_rewardAdPlacementId);
}

std::string PurchaseCost::ToString() const {
    switch (_type) {
        case EType::NULL_: return "NULL";
        case EType::SOFT_CURRENCY: return "SOFT:" + ToText(_hardSoftCurrencyAmount);
        case EType::HARD_CURRENCY: return "HARD:" + ToText(_hardSoftCurrencyAmount);
        case EType::REAL_CURRENCY: return "REAL:" + _realCurrencyPurchaseId;
        case EType::REWARD_VIDEO_AD: return "RVAD:" + _rewardAdPlacementId;
    }
    // Each named kind has returned by now, so only a value outside the enum gets here. Without a
    // default case, a compiler can warn when a new kind is not handled above.
    throw std::invalid_argument("Unhandled type: " + TypeName());
}

std::string PurchaseCost::Label(const std::string& rvAdText) const {
    switch (_type) {
        case EType::SOFT_CURRENCY:
        case EType::HARD_CURRENCY: return ToText(_hardSoftCurrencyAmount);
        case EType::REAL_CURRENCY: return "$2.99";
        case EType::REWARD_VIDEO_AD: return rvAdText;
        default: Log::Error(LOG_TAG + ("SetupPurchaseButtonHelper: Unexpected cost type: " + TypeName())); return {};
    }
}

void PurchaseCost::SetupPurchaseButtonHelper(const std::vector<Ref<Image>>& buttonImages,
                                             const ButtonSprites& buttonSprites, Ref<Text> costText,
                                             const PurchaseCost& cost, const std::string& rvAdText) {
    std::vector<Ref<Sprite>> sprites;
    if (const auto found = buttonSprites.find(cost._type); found != buttonSprites.end()) sprites = found->second;
    // Evens out the two lists, so that the index below stays in range: three images with one
    // sprite leave the last two with null, which hides them, and surplus sprites are cut off. A
    // kind that is not in the map hides all the images.
    sprites.resize(buttonImages.size());
    for (size_t i = 0; i < buttonImages.size(); ++i) {
        if (!buttonImages[i]) continue;
        buttonImages[i]->SetSprite(sprites[i]);
        buttonImages[i]->SetEnabled(sprites[i] != nullptr);
    }
    costText->SetText(cost.Label(rvAdText));
}

}  // namespace TavrinEngine
