/*
 * Registers the toolkit's types and loaders and starts GuiModule, which ties the toolkit to the
 * frame. Canvases are fitted and events dispatched in one phase; layout, the glyph atlas and the
 * immediate pass have their turn in another. Drawing comes through the graphics callbacks, for a
 * camera or for the overlay. The root canvases that belong there are walked one by one into a
 * shared painter, whose batches go to the draw list.
 */
#include "engine/gui/RegisterGui.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/ClipMask.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/Widgets.h"
#include "engine/gui/WorldText.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/InputField.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/draw/Painter.h"
#include "engine/gui/draw/WidgetWalk.h"
#include "engine/gui/immediate/ImmediateGui.h"
#include "engine/gui/input/EventDispatcher.h"
#include "engine/gui/layout/Layout.h"
#include "engine/gui/text/GlyphAtlas.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

/// The toolkit's part in each frame.
class GuiModule : public Object {
public:
    GuiModule() {
        Frame::On(FramePhase::Dispatch).Add(this, &GuiModule::Dispatch);
        Frame::On(FramePhase::Present).Add(this, &GuiModule::Present);
        Graphics::OnCamera().Add(this, [this](Camera& camera, DrawList& list) { DrawCanvases(&camera, list); });
        Graphics::OnOverlay().Add(this, [this](DrawList& list) { DrawCanvases(nullptr, list); });
    }

private:
    void Dispatch() {
        // Fitted before dispatching, so that events meet canvases already brought up to date.
        for (const Ref<Canvas> canvas : Canvas::Roots()) canvas->Fit();
        if (const Ref<EventDispatcher> dispatcher = EventDispatcher::Current()) dispatcher->Dispatch();
    }

    void Present() {
        Widgets::UpdateLayout();
        Global<GlyphAtlas>().Tidy();
        Gui::RunPass();
    }

    void DrawCanvases(Ref<Camera> camera, DrawList& list) {
        for (const Ref<Canvas> canvas : Canvas::Roots()) {
            // A null camera picks the canvases that have none, which the overlay draws.
            if (canvas->GetCamera() == camera) DrawCanvas(*canvas, list);
        }
    }

    void DrawCanvas(Canvas& canvas, DrawList& list) {
        // The painter is kept between canvases, so the previous one's batches must go first.
        _painter.Clear();
        WalkWidgets(canvas, WalkPurpose::Draw, [this](const WidgetNode& node) {
            if (!node.graphic) return;
            // Set afresh for each graphic, so that no space, tint, clip or material carries over
            // from the one before.
            _painter.Current() = {node.toPixels, node.tint, node.clip, node.graphic->CustomMaterial()};
            Guarded(node.graphic, [&] { node.graphic->Paint(_painter, node.rect); });
        });

        // Widgets are painted in pixels. With a camera they are taken back to canvas units and
        // then into the world; without one they stay in pixels and lose their z.
        const Matrix4 fromPixels = canvas.GetCamera()
                                       ? canvas.Owner()->LocalToWorld() * CanvasToPixels(canvas).Inverse()
                                       : Matrix4::TRS({}, {}, {1, 1, 0});
        _painter.ForEachBatch([&](Batch& batch) {
            batch.transform = fromPixels;
            batch.sortingOrder = canvas.SortingOrder();
            list.AddOrdered(batch);
        });
    }

    Painter _painter;
};

std::unique_ptr<Object> LoadSprite(const ResourceFile& file) {
    // Asks Resources for the texture of the same name instead of reading the file itself.
    return std::make_unique<Sprite>(Resources::Load<Texture>(file.name));
}

}  // namespace

void RegisterGui(Registry& registry) {
    registry.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, ClipMask>()
        .Add<Sprite, Graphic, Image, RawImage, Text, WorldText>()
        .Add<Selectable, Button, InputField, ScrollView, EventDispatcher, InputModule, InputSource>()
        .Add<StackLayout, GridLayout>();
    Resources::AddLoader<Sprite>(".png", &LoadSprite);
    Resources::AddLoader<Font>(".ttf", [](const ResourceFile& file) { return std::make_unique<Font>(file.ReadAll()); });
    // Called for its effect: GuiModule's constructor subscribes to the frame.
    Global<GuiModule>();
}

}  // namespace engine
