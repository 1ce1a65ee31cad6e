/*
 * Shows the kit's sheet of interface pieces as the first screen, once in landscape and once in
 * portrait. It checks that each element that can take the focus can also be tapped and is tall
 * enough. Then it checks that the mark sits around the focused element and that a tap in the
 * corner hides it.
 */
#include "engine/assets/Resources.h"
#include "engine/gui/Widgets.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "support/DrawingTest.h"
#include "support/GameTest.h"
#include "ui/navigation/ScreenElementLinks.h"
#include "ui/screens/ScreenFacade.h"

#include "engine/gui/Graphic.h"

using namespace engine;

/// The sheet of every kit piece, on the shipped interface root. Set KIT_SHEETS to a folder to keep its pictures.
class KitTest : public GameClassesTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void Configure(Options& options) override {
        options.display = DisplayKind::Offscreen;
        std::tie(options.width, options.height) = GetParam();
    }
};

TEST_P(KitTest, LaysOutReachableButtonsAndMarksTheFocus) {
    Instantiate(Resources::Load<SceneObject>("boot/Interface"));
    const auto facade = Facades<ScreenFacade>::Instance();
    const auto sheet = Instantiate(Resources::Load<SceneObject>("showcase/Kit"), facade->Owner());
    // Hidden until the facade shows it, so that it comes up the way a screen does.
    sheet->SetActive(false);
    Step();
    facade->ShowFirstScreen(sheet->GetComponent<ScreenBase>());
    Step(20);
    // The width in the name keeps the pictures of the two runs apart: kit-1280.png and
    // kit-720.png.
    if (const char* folder = std::getenv("KIT_SHEETS"))
        Graphics::SaveScreenshot(fmt::format("{}/kit-{}.png", folder, Screen::Width()));

    const auto links = sheet->GetComponent<ScreenElementLinks>();
    // Keeps the loop below from passing on a sheet with few or no elements.
    ASSERT_GT(links->_pElementCount(), 8);
    for (int i = 0; i < links->_pElementCount(); i++) {
        const auto widget = links->GetElement(i).As<ScreenElementLinks::Element>()->_widget;
        EXPECT_TRUE(Widgets::TapPoint(widget->Owner())) << widget->Owner()->Name();
        EXPECT_GE(links->GetElement(i)->_pRect().height, 72) << widget->Owner()->Name();
    }

    const auto mark = facade->Owner()->FindDescendant("Arrow")->GetComponent<Graphic>();
    const Rect frame = mark->GetRectTransform()->ScreenRect();
    const Rect button = ScreenElementLinks::GetWidgetRect(ScreenElementLinks::_pFocusElement());
    EXPECT_TRUE(mark->IsActiveAndEnabled());
    EXPECT_LT(Distance(frame.Center(), button.Center()), 1);
    // A button 200 wide takes a mark from 215 to 223 wide.
    EXPECT_NEAR(frame.width, button.width + 19, 4);

    Input::InjectTap({5, 5});
    Step(3);
    EXPECT_FALSE(mark->IsActiveAndEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothWaysUp, KitTest, testing::Values(std::pair(1280, 720), std::pair(720, 1280)));
