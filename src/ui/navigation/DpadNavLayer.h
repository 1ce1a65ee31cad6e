/// The layer over all screens that marks the focused widget. It is always active, and no location lists it.
#pragma once

#include "ui/navigation/ScreenDpadNavManager.h"
#include "ui/screens/ScreenBase.h"

class DpadNavLayer : public ScreenBase, public ScreenDpadNavManager::ISelector {
public:
    static void Describe(engine::Type<DpadNavLayer>& type);

    void OnRegisterScreen() override;
    void SetVisible(bool wantVisible) override { _arrow->SetActive(wantVisible); }
    void SelectWidget(engine::Ref<engine::Graphic> widget) override;

private:
    engine::Ref<engine::SceneObject> _arrow;
};
