/// What something costs: a currency, a store product or the watching of an advert.
#pragma once

#include <map>

#include "engine/base/Enum.h"
#include "progression/WidgetParts.h"

namespace TavrinEngine {

class PurchaseCost {
public:
    // NULL is a macro of the language, hence the underscore.
    ENGINE_NESTED_ENUM(EType, NULL_, SOFT_CURRENCY, HARD_CURRENCY, REAL_CURRENCY, REWARD_VIDEO_AD);

    using ButtonSprites = std::map<EType, std::vector<engine::Ref<engine::Sprite>>>;

    static constexpr char LOG_TAG[] = "[PurchaseCost] ";

    static void Describe(engine::Type<PurchaseCost>& type);
    static PurchaseCost NULL_() { return {}; }
    /// Gives each image the sprite at its index for that kind of cost, and hides those that get none.
    static void SetupPurchaseButtonHelper(const std::vector<engine::Ref<engine::Image>>& buttonImages,
                                          const ButtonSprites& buttonSprites, engine::Ref<engine::Text> costText,
                                          const PurchaseCost& cost, const std::string& rvAdText);

    EType _pType() const { return _type; }
    void _pType(EType type) { _type = type; }
    int _pHardSoftCurrencyAmount() const { return _hardSoftCurrencyAmount; }
    void _pHardSoftCurrencyAmount(int amount) { _hardSoftCurrencyAmount = amount; }
    const std::string& _pRealCurrencyPurchaseId() const { return _realCurrencyPurchaseId; }
    void _pRealCurrencyPurchaseId(std::string id) { _realCurrencyPurchaseId = std::move(id); }
    const std::string& _pRewardAdPlacementId() const { return _rewardAdPlacementId; }
    void _pRewardAdPlacementId(std::string id) { _rewardAdPlacementId = std::move(id); }

    /// As "SOFT:250". Throws std::invalid_argument for an unknown kind.
    std::string ToString() const;

private:
    std::string TypeName() const { return _type == EType::NULL_ ? "NULL" : engine::EnumName(_type); }
    std::string Label(const std::string& rvAdText) const;

    EType _type = EType::NULL_;
    int _hardSoftCurrencyAmount = 0;
    std::string _realCurrencyPurchaseId;
    std::string _rewardAdPlacementId;
};

}  // namespace TavrinEngine
