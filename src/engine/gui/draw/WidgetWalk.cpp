/*
 * Visits the objects of a canvas from back to front, and gives each one its rectangle, pixel
 * matrix, tint and clip. Walk takes its node by value, adds what the object's components
 * contribute, calls the visitor and hands the result to the children, so siblings do not affect
 * each other. WalkScreen handles one child of the root at a time: nested canvases with a sorting
 * order above 0 are set aside in its list, and walked when the rest of that child is done.
 */
#include "engine/gui/draw/WidgetWalk.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/ClipMask.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/controls/Selectable.h"

namespace engine {
namespace {

constexpr float InvisibleAlpha = 0.002f;

/// The components of one object that matter to the walk.
struct Parts {
    explicit Parts(const SceneObject& object) {
        for (Component* component : object.RawComponents()) {
            // These two are taken even when disabled, because Walk has to see a disabled canvas to
            // leave out its whole subtree.
            if (Take(component, rect) || Take(component, canvas) || !component->IsEnabled()) continue;
            Take(component, group) || Take(component, mask) || Take(component, graphic) || Take(component, control);
        }
    }

    template <class T>
    static bool Take(Component* component, T*& slot) {
        if (slot) return false;
        // A final class has no subclasses, so comparing the exact type is enough.
        if constexpr (std::is_final_v<T>) {
            if (&typeid(*component) == &typeid(T)) slot = static_cast<T*>(component);
        } else {
            slot = dynamic_cast<T*>(component);
        }
        return slot != nullptr;
    }

    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    ClipMask* mask = nullptr;
    Graphic* graphic = nullptr;
    Selectable* control = nullptr;
};

void ApplyMask(WidgetNode& node, const ClipMask& mask) {
    const Rect window = mask.Window(node.rect);
    const Bounds box = Bounds::FromMinMax(Vector3(window.Min()), Vector3(window.Max())).Transformed(node.toPixels);
    Vector2 min = box.Min().XY(), max = box.Max().XY();
    Vector2 softness = mask.Softness() * node.toPixels.Column(0).XYZ().Length();
    if (node.clip) {
        min = Max(min, node.clip->rect.Min());
        max = Min(max, node.clip->rect.Max());
        // Only one fade can be drawn: the outer one where it is the outer mask that cuts.
        for (const int i : {0, 1}) {
            // With a box from 0 to 100 and an outer clip from 20 to 200, the minimum has become
            // 20: the outer mask cuts this axis, and the wider fade is kept.
            const bool isCut = min[i] > box.Min()[i] || max[i] < box.Max()[i];
            if (isCut) softness[i] = std::max(softness[i], node.clip->softness[i]);
        }
    }
    // Masks that do not meet get a size of 0, not a negative one: 20 to 10 becomes 20 to 20, which
    // Walk takes as clipped away.
    node.clip = {Rect::FromMinMax(min, Max(min, max)), softness};
}

void ApplyLook(WidgetNode& node, const Selectable::Look& look) {
    node.tint *= look.tint;
    if (look.scale == 1) return;
    // Keeps the centre in place: at 50, with a scale of 0.9, the shift is 5, and 50 * 0.9 + 5 is
    // 50 again.
    const Vector3 shift(node.rect.Center() * (1 - look.scale));
    node.toPixels = node.toPixels * Matrix4::TRS(shift, {}, Vector3::One() * look.scale);
}

/// A tree that waits to be walked after the rest of its screen, the root canvas's child that holds it, with what it
/// inherits from above.
struct Raised {
    int sortingOrder;
    SceneObject* object;
    WidgetNode above;
};

void Walk(SceneObject& object, WidgetNode node, WalkPurpose purpose,
          const std::function<void(const WidgetNode&)>& visit, std::vector<Raised>* raised);

/// Raised trees go over the rest of their screen and stay under the screens after it, as a screen of higher depth
/// draws over one of lower depth.
void WalkScreen(SceneObject& screen, const WidgetNode& above, WalkPurpose purpose,
                const std::function<void(const WidgetNode&)>& visit) {
    std::vector<Raised> raised;
    Walk(screen, above, purpose, visit, &raised);
    std::ranges::stable_sort(raised, {}, &Raised::sortingOrder);
    // Without a list to go to, the tree is walked in place this time, and so are the canvases
    // nested in it.
    for (const Raised& tree : raised) Walk(*tree.object, tree.above, purpose, visit, nullptr);
}

void Walk(SceneObject& object, WidgetNode node, WalkPurpose purpose,
          const std::function<void(const WidgetNode&)>& visit, std::vector<Raised>* raised) {
    const Parts parts(object);
    if (parts.canvas && !parts.canvas->IsEnabled()) return;
    const bool isRoot = !node.object;
    if (!isRoot && raised && parts.canvas && parts.canvas->SortingOrder() > 0) {
        // The node is still the parent's, so the later walk places this object once, and the masks
        // and fades above it still apply.
        raised->push_back({parts.canvas->SortingOrder(), &object, node});
        return;
    }
    if (!isRoot) {
        if (parts.rect) node.rect = parts.rect->PlaceIn(node.rect);
        const Vector3 scale = object.LocalScale();
        if (scale.x == 0 || scale.y == 0) return;
        node.toPixels = node.toPixels * Matrix4::TRS(object.LocalPosition(), object.LocalRotation(), scale);
    }
    node.object = &object;
    node.graphic = parts.graphic;
    if (parts.group) {
        node.tint.a *= parts.group->Alpha();
        node.takesPointers &= parts.group->IsHitTarget();
    }
    // Comes before the mask, so that a control's clip window scales with it. Queries leave it out,
    // so hit areas do not follow the look's scale.
    if (purpose == WalkPurpose::Draw && parts.control) ApplyLook(node, parts.control->AdvanceLook());
    if (parts.mask) ApplyMask(node, *parts.mask);
    const bool isClippedAway = node.clip && (node.clip->rect.width == 0 || node.clip->rect.height == 0);
    // Children start from this tint and can only narrow this clip, so the subtree goes too.
    if (purpose == WalkPurpose::Draw && (node.tint.a < InvisibleAlpha || isClippedAway)) return;

    visit(node);
    for (SceneObject* child : object.RawChildren()) {
        if (!child->IsActive()) continue;
        isRoot ? WalkScreen(*child, node, purpose, visit) : Walk(*child, node, purpose, visit, raised);
    }
}

}  // namespace

Matrix4 CanvasToPixels(const Canvas& canvas) {
    return Matrix4::TRS(Vector3(canvas.PixelSize() / 2), {}, Vector3::One() * canvas.ScaleFactor());
}

void WalkWidgets(Canvas& canvas, WalkPurpose purpose, const std::function<void(const WidgetNode&)>& visit) {
    canvas.Fit();
    Walk(*canvas.Owner(), {.rect = canvas.LocalRect(), .toPixels = CanvasToPixels(canvas)}, purpose, visit, nullptr);
}

}  // namespace engine
