/*
 * Shows and hides a widget according to requests from several sources. A request goes through
 * RequestVisible into _isVisibleRequests, which holds SetVisible and IsVisible as its callbacks;
 * SetVisible then lets ApplyVisible change the scene and announces the change. Initialisation must
 * come first, and each request makes sure of it.
 */
#include "ui/elements/ScreenElementBase.h"

#include "engine/gui/Graphic.h"
#include "engine/reflection/Type.h"
#include "engine/render/Renderer.h"
#include "ui/screens/ScreenBase.h"

using namespace engine;

void ScreenElementBase::Describe(Type<ScreenElementBase>& type) {
    type.Field("_hideMethod", &ScreenElementBase::_hideMethod);
}

void ScreenElementBase::CheckInitialiseElement() {
    if (!_isInitialised) InitialiseElement();
}

void ScreenElementBase::InitialiseElement() {
    _screen = Owner()->GetComponentInParent<ScreenBase>();
    _widget = GetComponent<Graphic>();
    _renderer = GetComponent<Renderer>();
    // Built before the hook below runs, with visible as the default state.
    _isVisibleRequests.emplace([this](bool isVisible) { SetVisible(isVisible); }, [this] { return IsVisible(); }, true);
    OnInitialiseElement();
    _isInitialised = true;
}

void ScreenElementBase::_pWantVisibleSelf(bool wantVisible) {
    _wantVisibleSelf = wantVisible;
    // Wanting to be visible only withdraws this element's own hide request, so another source can
    // still keep it hidden.
    RequestHide(!wantVisible, this);
}

void ScreenElementBase::RequestVisible(bool wantRequest, Ref<Object> source, int priority, bool wantVisible) {
    // A request may come before OnWake, when _isVisibleRequests is still empty.
    CheckInitialiseElement();
    _isVisibleRequests->RequestState(wantRequest, source, priority, wantVisible);
}

void ScreenElementBase::SetVisible(bool wantVisible) {
    // Also protects _cachedAlpha: a second hide in a row would otherwise store the 0 set by the
    // first.
    if (wantVisible == _isVisible) return;
    ApplyVisible(wantVisible);
    // Stored before the event fires, so listeners that ask IsVisible get the new state.
    _isVisible = wantVisible;
    _onVisibleStateChanged();
}

// If the method needs a widget or renderer that the object lacks, nothing changes on screen, yet
// SetVisible still records the state and fires the event.
void ScreenElementBase::ApplyVisible(bool wantVisible) {
    if (_hideMethod == EHideMethod::ALPHA && _widget) {
        // With an alpha of 0.8, hiding stores 0.8 and sets 0, and showing puts 0.8 back.
        if (!wantVisible) _cachedAlpha = _widget->GetColor().a;
        _widget->SetColor(_widget->GetColor().WithAlpha(wantVisible ? _cachedAlpha : 0));
    } else if (_hideMethod == EHideMethod::ENABLED && _widget) {
        _widget->SetEnabled(wantVisible);
    } else if (_hideMethod == EHideMethod::RENDERER && _renderer) {
        _renderer->SetEnabled(wantVisible);
    } else if (_hideMethod == EHideMethod::ACTIVE) {
        Owner()->SetActive(wantVisible);
    }
}
