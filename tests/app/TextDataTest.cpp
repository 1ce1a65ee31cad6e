#include "app/DataTest.h"
#include "engine/gui/Text.h"
#include "ui/localisation/LocalisationFacade.h"
#include "ui/localisation/TavrinNGUILocalize.h"

TEST_F(DataTest, EveryTextKeyOfATemplateHasAnEnglishText) {
    const auto labels = InTemplates<TavrinNGUILocalize>();
    ASSERT_FALSE(labels.empty());
    ASSERT_EQ(LocalisationFacade::Instance()->_pLanguageCode(), "en");
    for (const auto label : labels) {
        if (label->key.empty()) continue;
        SCOPED_TRACE(label->key + " in " + label->Owner()->Root()->Name());
        const std::string text = LocalisationFacade::Instance()->GetString(label->key).value_or("");
        EXPECT_TRUE(!text.empty() && text != LocalisationFacade::INVALID_STRING);
        EXPECT_TRUE(label->GetComponent<engine::Text>());
    }
}
