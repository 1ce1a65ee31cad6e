/*
 * Keeps outermost canvases fitted to their screen or camera and lists them in drawing order.
 * Waking, enabling and a change of parent lead to UpdateRole, which decides whether a canvas is a
 * root, updates the shared list of enabled roots and calls Fit. Fit poses the object from the
 * pixel size and the scaler's factor, then passes a changed size on to the children. Nested
 * canvases are left alone by it.
 */
#include "engine/gui/Canvas.h"

#include "engine/base/Global.h"
#include "engine/gui/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct EnabledRoots {
    std::vector<Ref<Canvas>> canvases;
};

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("camera", &Canvas::_camera)
        .Field("planeDistance", &Canvas::_planeDistance)
        .Field("sortingOrder", &Canvas::_sortingOrder);
}

std::vector<Ref<Canvas>> Canvas::Roots() {
    std::vector<Ref<Canvas>> roots = Global<EnabledRoots>().canvases;
    const auto rank = [](Ref<Canvas> canvas) {
        // Canvases without a camera get infinite depth and so come last, in front of the others.
        // The id settles ties, which keeps the order the same from call to call.
        return std::tuple(canvas->_camera ? canvas->_camera->Depth() : Infinity, canvas->_sortingOrder, canvas.Id());
    };
    std::sort(roots.begin(), roots.end(), [&](Ref<Canvas> a, Ref<Canvas> b) { return rank(a) < rank(b); });
    return roots;
}

Ref<Canvas> Canvas::RootOf(Ref<SceneObject> object) {
    Ref<Canvas> root;
    for (; object; object = object->Parent()) {
        // The climb goes on past a match, so the last canvas found is the outermost.
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

Vector2 Canvas::PixelSize() const {
    // At least one pixel each way, because the scale and the rectangle's height are divided by
    // later.
    return Max(Vector2::One(), _camera ? Vector2(_camera->PixelWidth(), _camera->PixelHeight()) : Screen::Size());
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(PixelSize()) : 1;
}

Rect Canvas::LocalRect() const {
    const Vector2 half = PixelSize() / ScaleFactor() / 2;
    return Rect::FromMinMax(-half, half);
}

Vector2 Canvas::WorldToScreen(Vector3 point) const {
    return (_camera ? _camera->WorldToScreenPoint(point) : point).XY();
}

Ray Canvas::ScreenPointToRay(Vector2 point) const {
    return _camera ? _camera->ScreenPointToRay(point) : Ray(Vector3(point), Vector3::Forward());
}

void Canvas::Fit() {
    if (!_isRoot) return;
    SceneObject& object = *Owner();
    const Rect rect = LocalRect();
    Vector3 position(PixelSize() / 2);
    Quaternion rotation;
    float scale = ScaleFactor();
    if (_camera) {
        position = _camera->ViewportToWorldPoint({0.5f, 0.5f, _planeDistance});
        rotation = _camera->Owner()->Rotation();
        // The distance from the view's centre to its top edge is half its height in world units. A
        // view 10 units high over a rectangle of 1080 gives about 0.0093.
        scale = 2 * Distance(position, _camera->ViewportToWorldPoint({0.5f, 1, _planeDistance})) / rect.height;
    }

    const Matrix4 pose = Matrix4::TRS(position, rotation, Vector3::One() * scale);
    if (pose != _fittedPose || object.WorldVersion() != _fittedVersion) {
        const float parentScale = object.Parent() ? object.Parent()->WorldScale().x : 1;
        object.SetPosition(position);
        object.SetRotation(rotation);
        // Dividing by the parent's scale cancels it: under a parent of 2, a scale of 1 is set as
        // 0.5. A parent scaled to zero cannot be cancelled.
        object.SetLocalScale(Vector3::One() * (parentScale != 0 ? scale / parentScale : 1));
        _fittedPose = pose;
        // Read after the writes above, so that they do not count as a change at the next call.
        _fittedVersion = object.WorldVersion();
    }
    if (std::exchange(_fittedSize, rect.Size()) != rect.Size()) RectTransform::RefreshChildren(object, rect);
}

void Canvas::UpdateRole() {
    _isRoot = RootOf(Owner()) == this;
    std::vector<Ref<Canvas>>& roots = Global<EnabledRoots>().canvases;
    // Removed first, so repeated calls do not list a canvas twice and one that became nested drops
    // out.
    std::erase(roots, this);
    if (_isRoot && IsActiveAndEnabled()) roots.push_back(this);
    Fit();
}

void Canvas::OnDisable() { std::erase(Global<EnabledRoots>().canvases, this); }

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("reference", &CanvasScaler::_referenceSize).Field("match", &CanvasScaler::_match);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = Clamp01(match);
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

float CanvasScaler::ScaleFactor(Vector2 pixelSize) const {
    Vector2 reference = Max(_referenceSize, Vector2::One());
    if (pixelSize.y > pixelSize.x) std::swap(reference.x, reference.y);
    const float toWidth = pixelSize.x / reference.x;
    // Blends both ratios by powers. With the default match, 1440 by 1080 pixels have ratios 0.75
    // and 1, which blend to 0.87; the minimum below then returns 0.75.
    const float matched = std::pow(toWidth, 1 - _match) * std::pow(pixelSize.y / reference.y, _match);
    // Layouts are made across the reference's width, so on a screen narrower than the reference the match to its
    // height would push their sides out of sight: there the reference's width is what fits.
    return std::min(matched, toWidth);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("hit", &CanvasGroup::_isHitTarget);
}

}  // namespace engine
