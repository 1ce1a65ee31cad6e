/// The base of every widget that draws in its rectangle.
#pragma once

#include <memory>

#include "engine/gui/RectTransform.h"
#include "engine/math/Color.h"

namespace engine {

class Material;
class Painter;

class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    ~Graphic() override;

    Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(Owner()); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether it stops pointers: images do by default, texts do not.
    bool IsHitTarget() const { return _isHitTarget; }

    /// The interface's own material unless another is set.
    Ref<Material> GetMaterial() const;
    /// Null while it has the interface's own.
    Ref<Material> CustomMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = material; }
    /// Uses that material and keeps it alive, as for `SetMaterial(GetMaterial()->Copy())`.
    void SetMaterial(std::unique_ptr<Material> material);

    /// Its place in its canvas's drawing order; -1 while it is not part of it.
    int Depth() const;

    /// The painter is set up with this object's space, tint and clipping.
    virtual void Paint(Painter& painter, const Rect& rect) = 0;

protected:
    explicit Graphic(bool isHitTarget);

    void OnWake() override;

    Color _color = Color::White();

private:
    Ref<Material> _material;
    bool _isHitTarget;
    std::unique_ptr<Material> _ownMaterial;
};

}  // namespace engine
