/// A widget that is visible unless some source asks for it to be hidden.
#pragma once

#include <optional>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "flow/BooleanStateRequests.h"

namespace engine {
class Graphic;
class Renderer;
}  // namespace engine
class ScreenBase;

// Keeps two answers apart: what this element wants for itself, and what the requests of all
// sources add up to. Subclasses extend the setup through OnInitialiseElement.
class ScreenElementBase : public engine::Component {
public:
    /// What hiding changes: nothing, the widget's alpha or flag, the renderer's flag, or the object's.
    ENGINE_NESTED_ENUM(EHideMethod, NONE, ALPHA, ENABLED, RENDERER, ACTIVE);

    static void Describe(engine::Type<ScreenElementBase>& type);

    // Stricter than IsVisible, which ignores whether the object or a parent of it is inactive.
    bool _pIsVisible() const { return Owner()->IsActiveInHierarchy() && _isVisible; }
    EHideMethod _pHideMethod() const { return _hideMethod; }
    // Change this only while the element is visible. Showing uses the method set at that moment,
    // so what an earlier method hid would stay hidden.
    void _pHideMethod(EHideMethod method) { _hideMethod = method; }
    engine::Ref<ScreenBase> _pScreen() const { return _screen; }
    bool _pWantVisibleSelf() const { return _wantVisibleSelf; }
    void _pWantVisibleSelf(bool wantVisible);
    engine::Event<>& _pOnVisibleStateChanged() { return _onVisibleStateChanged; }

    void RequestVisible(bool wantRequest, engine::Ref<engine::Object> source, int priority, bool wantVisible);
    // Passing false takes the request back; it does not ask for the element to be shown.
    void RequestHide(bool wantHidden, engine::Ref<engine::Object> context) {
        RequestVisible(wantHidden, context, 0, false);
    }
    void CheckInitialiseElement();
    void InitialiseElement();
    void SetVisible(bool wantVisible);
    bool IsVisible() const { return _isVisible; }

protected:
    // Runs while _isInitialised is still false, so an override must not call RequestVisible on
    // this element: that would start the initialisation again.
    virtual void OnInitialiseElement() {}
    void OnWake() override { CheckInitialiseElement(); }

private:
    void ApplyVisible(bool wantVisible);

    EHideMethod _hideMethod = EHideMethod::ACTIVE;
    bool _isInitialised = false;
    engine::Ref<ScreenBase> _screen;
    engine::Ref<engine::Graphic> _widget;
    engine::Ref<engine::Renderer> _renderer;
    // Empty until InitialiseElement, because its callbacks capture this element.
    std::optional<BooleanStateRequests> _isVisibleRequests;
    bool _wantVisibleSelf = true;
    bool _isVisible = true;
    float _cachedAlpha = 0;
    engine::Event<> _onVisibleStateChanged;
};
