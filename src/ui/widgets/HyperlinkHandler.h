/// Opens the links of the rich text on its object when they are clicked.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/gui/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace TavrinEngine {

class HyperlinkHandler : public engine::Component, public engine::PointerListener {
public:
    static void Describe(engine::Type<HyperlinkHandler>& type);
    /// Replaces the platform's way of opening links.
    static void SetOpenURLFunction(std::function<void(const std::string&)> function);
    static void DefaultHandleLink(const std::string& link);

    void OnPointerClick(const engine::PointerEvent& event) override;
    void HandleLink(const std::string& link);
    engine::Ref<engine::Camera> _pCamera() const;

    /// While it has listeners, the links are theirs.
    engine::Event<const std::string&> _OnHandleLink;

protected:
    virtual void OnHandleLink(const std::string& link) { DefaultHandleLink(link); }

private:
    engine::Ref<engine::Text> _tmpro;
    engine::Ref<engine::Camera> _uiCameraOverride;
};

}  // namespace TavrinEngine
