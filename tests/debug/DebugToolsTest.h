/// Fixtures that press the debug menu's buttons, and that look at what the debug tools draw.
#pragma once

#include "debug/pages/TavrinDebugMenuManager.h"
#include "engine/assets/Resources.h"
#include "engine/gui/input/EventDispatcher.h"
#include "engine/render/Graphics.h"
#include "support/GameTest.h"

inline std::vector<std::string> ButtonTexts(const TavrinDebugMenu& page) {
    std::vector<std::string> texts;
    for (const auto& button : page._pButtons()) texts.push_back(button->_buttonText);
    return texts;
}

/// Presses the buttons with those texts, each on the page that is then on top.
inline TavrinDebugMenu& Press(std::initializer_list<std::string> texts) {
    const auto manager = TavrinDebugMenuManager::_pInstance();
    if (!manager->_pIsShowing()) manager->OnShow();
    for (const std::string& text : texts) {
        const auto buttons = manager->TopPage()->_pButtons();
        const auto found = std::ranges::find(buttons, text, &TavrinDebugMenuButton::_buttonText);
        if (found == buttons.end()) throw std::runtime_error("No button reads " + text);
        (*found)->Press();
    }
    return *manager->TopPage();
}

class DebugToolsTest : public GameClassesTest {
protected:
    void AddMenu() {
        Add<engine::EventDispatcher>()->Owner()->KeepAcrossScenes();
        engine::Instantiate(engine::Resources::Load<engine::SceneObject>("boot/DebugMenu"));
        Step();
    }
};

class DebugPicturesTest : public DebugToolsTest {
protected:
    void Configure(engine::Options& options) override { options.display = engine::DisplayKind::Offscreen; }

    /// DEBUG_SHOTS names a folder that gets the pictures.
    static void Keep(const std::string& name) {
        if (const char* folder = std::getenv("DEBUG_SHOTS"))
            engine::Graphics::SaveScreenshot(folder + ("/" + name + ".png"));
    }
};
