/// A scrolling list of any length that keeps only the cells near its window.
#pragma once

#include <functional>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
}
class PrefabPool;

namespace TavrinEngine {

// A subclass has to supply the axis alone; the items come from an IOwner found through _owner.
class ScrollingPooledListBase : public engine::Component {
public:
    using Cell = engine::Ref<engine::SceneObject>;

    /// Supplies the items.
    class IOwner {
    public:
        virtual ~IOwner() = default;
        // Read anew in each refresh, so it must already be right when OnElementCountChanged is
        // called.
        virtual int _pElementCount() const = 0;
        // Called once the cell has been placed. A reused cell may still carry an earlier item's
        // content, so whatever varies between items has to be set.
        virtual void InitialiseElementUI(Cell cell, int index) = 0;
        // Gets the cell with the index it was filled for, before it returns to the pool.
        virtual void UninitialiseElementUI(Cell cell, int index) = 0;
    };

    struct Padding {
        static void Describe(engine::Type<Padding>& type);
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    static void Describe(engine::Type<ScrollingPooledListBase>& type);

    engine::Ref<engine::ScrollView> _pScrollRect() const { return _scrollRect; }
    float _pListElementSize() const { return _listElementSize; }
    // Takes in changed sizes and counts, but does not have the cells that stay in range filled
    // again.
    void ManualRefresh() { FullRefresh(); }
    /// Has every cell filled again.
    void FullReset();
    // Needed after the owner's count changes: the work done in each frame does not resize the
    // content for it.
    void OnElementCountChanged();
    void ForEachActiveElement(const std::function<void(Cell, int index)>& callback) const;
    /// Negative in a vertical list.
    float GetElementPosition(int index) const;

protected:
    // Has to give the same answer throughout, since OnWake builds the view for it.
    virtual engine::Axis _pScrollAxis() const = 0;

private:
    struct ActiveElementUI {
        Cell _go;
        // -1 marks a slot that is free for reuse.
        int _idx = -1;
    };
    /// A slot that shows no item.
    static const ActiveElementUI NULL_ACTIVE_ELEMENT_UI;

    static void ShowElementUI(Cell cell);
    static void HideElementUI(Cell cell);

    void OnWake() override;
    // The first cells are taken here, because OnWake does not measure the window.
    void OnEnable() override { FullRefresh(); }
    void OnFrame() override;

    bool IsVertical() const { return _pScrollAxis() == engine::Axis::Vertical; }
    // Distance between the starts of two neighbours, such as 80 + 20 = 100.
    float Pitch() const { return _listElementSize + _listElementSpacing; }
    float Inset(int index) const;
    float LengthOf(engine::Ref<engine::RectTransform> rect) const {
        return IsVertical() ? rect->Height() : rect->Width();
    }
    void AnchorToLeadingEdge(engine::Ref<engine::RectTransform> rect) const;

    void FindOwner();
    void CreateUIStructure();
    void CreateListElementPool();
    void InitialiseListElementPool();
    void InitialiseListElementSize();
    // Returns nothing to the pool, so it belongs before the first cell is taken.
    void InitialiseActiveElementUIs() { _activeElementUIs.clear(); }

    void FullRefresh();
    // Runs in each frame too, so a resized window gets the cells it now needs.
    void RefreshViewportSize() { SetViewportSize(LengthOf(_scrollRectTrans)); }
    void RefreshContentSize();
    void RefreshActiveFirst();
    void RefreshActiveCountTarget();
    void RefreshActiveAllocation();
    void SetListElementSize(float size);
    void SetViewportSize(float size);
    void SetActiveFirst(int first);
    void SetActiveCountTarget(int count);

    void CreateActiveElementUI(int index);
    void SetActiveElementUITransform(Cell cell, int index) const;
    void DestroyActiveElementUI(size_t slot);
    void DestroyAllActiveElementUIs();
    void CleanActiveElementUIs();
    void FreeElementUI(Cell cell);

    engine::Ref<engine::Object> _owner;  // an IOwner, or an object that has one
    engine::Ref<engine::SceneObject> _listElementUIPrefab;
    int _listElementUIPoolSize = 0;
    Padding _listPadding;
    float _listElementSpacing = 0;
    int _listElementAllocPadding = 0;  // cells kept on each side of the window
    int _maskSoftness = 0;
    bool _setElementAnchoring = true;

    // Built when the data gives none.
    engine::Ref<engine::RectTransform> _scrollRectTrans;
    engine::Ref<engine::RectTransform> _contentTrans;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<PrefabPool> _listElementUIPool;

    // Null when _owner leads to none; content size, first item and allocation are then left alone.
    engine::Ref<IOwner> _ownerInt;
    // In order of slot reuse, not of items.
    std::vector<ActiveElementUI> _activeElementUIs;
    // 0 until measured, which holds back the count of cells.
    float _viewportSize = 0;
    float _listElementSize = 0;
    // -1 when the list is empty.
    int _activeElementFirst = 0;
    // An upper limit: fewer cells are used where the list ends sooner.
    int _activeElementCountTarget = 0;
};

class VerticalScrollingPooledList : public ScrollingPooledListBase {
    engine::Axis _pScrollAxis() const override { return engine::Axis::Vertical; }
};

class HorizontalScrollingPooledList : public ScrollingPooledListBase {
    engine::Axis _pScrollAxis() const override { return engine::Axis::Horizontal; }
};

}  // namespace TavrinEngine
