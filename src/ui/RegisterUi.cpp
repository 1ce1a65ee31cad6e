/*
 * Tells the engine's registry about the UI's component types. One call handles one group: screens
 * with their loading and orientation, screen elements, input, localisation, navigation, lists, and
 * last the smaller widgets. The types are passed as template arguments, and the function keeps no
 * state of its own, so a new component joins by being named in the group it belongs to and having
 * its header included.
 */
#include "ui/RegisterUi.h"

#include "engine/reflection/Registry.h"
#include "ui/input/AnalogButton.h"
#include "ui/input/BackButtonHandler.h"
#include "ui/input/FullScreenCollider.h"
#include "ui/input/OverridableInput.h"
#include "ui/lists/GridPopulator.h"
#include "ui/lists/ScrollRectSnap.h"
#include "ui/lists/ScrollingPooledListBase.h"
#include "ui/localisation/LocalisationFacade.h"
#include "ui/localisation/TavrinNGUILocalize.h"
#include "ui/navigation/DpadNavLayer.h"
#include "ui/navigation/FocusFrame.h"
#include "ui/navigation/FocusKeeper.h"
#include "ui/navigation/FocusRest.h"
#include "ui/navigation/PressOnFocus.h"
#include "ui/navigation/ScreenElementLinks.h"
#include "ui/screens/CustomUICamera.h"
#include "ui/screens/ExitScreenWithFlowChange.h"
#include "ui/screens/Orientation.h"
#include "ui/screens/ScreenDownloader.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/screens/ScreenLoader.h"
#include "ui/screens/UITextureResourceLoader.h"
#include "ui/widgets/AnimSwapSprite.h"
#include "ui/widgets/BikeIconAnimator.h"
#include "ui/widgets/HyperlinkHandler.h"
#include "ui/widgets/ModelWidgets.h"
#include "ui/widgets/PipDisplay.h"
#include "ui/widgets/RingAnimator.h"
#include "ui/widgets/ScalePopper.h"
#include "ui/widgets/SignAnimControl.h"
#include "ui/widgets/UIBarController.h"
#include "ui/widgets/UIBulletController.h"
#include "ui/widgets/UIElementMovers.h"

using namespace TavrinEngine;

// The names need no qualifier because the using directive above opens TavrinEngine, where
// AnalogButton is declared. Others, such as BackButtonHandler, sit in the global namespace.
void RegisterUi(engine::Registry& registry) {
    registry.Add<ScreenFacade, ScreenBase, ScreenLoader, ScreenDownloader, ExitScreenWithFlowChange,
                 UITextureResourceLoader, CustomUICamera, OrientationController, OrientationButton,
                 ScreenOrientationLayoutUpdater>();
    // ScreenInputElementBase, the step between ScreenElementBase and the other two, is not listed.
    // It is abstract because _pCoreInputImpl is pure virtual, so no object can be of exactly that
    // type.
    registry.Add<ScreenElementBase, ScreenButton, ScreenGenericInputElement>();
    // OverridableInputModule adds an OverridableInput to its own object when it wakes, so these
    // two belong together.
    registry.Add<BackButtonHandler, OverridableInput, OverridableInputModule, FullScreenCollider, AnalogButton>();
    registry.Add<TavrinNGUILocalize, LocalisationFacadeSettings>();
    registry.Add<ScreenElementLinks, ScreenDpadNavManager, DpadNavLayer, FocusFrame, FocusKeeper, FocusRest,
                 PressOnFocus>();
    registry.Add<VerticalScrollingPooledList, HorizontalScrollingPooledList, ScrollRectSnap, GridPopulator>();
    registry.Add<ScalePopper, UIElementMover, UIArrowMover, UIElementAlphaFader, UIElementScaler, RingAnimator,
                 SignAnimControl, BikeIconAnimator, AnimSwapSprite, UIBarController, UIBulletController, PipDisplay,
                 HealthPip, HyperlinkHandler, Object3DAnchoring, PrefabRenderer>();
}
