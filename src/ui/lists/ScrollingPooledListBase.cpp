/*
 * Shows a long list with a few pooled cells by placing them where the scroll position needs them.
 * OnWake finds the owner, builds the view and sets up the pool; FullRefresh and OnFrame then
 * measure the window and the content's offset. Those measures pass through setters, which lead to
 * RefreshActiveAllocation when a value has changed. That method frees the cells outside the wanted
 * range, takes new ones from the pool and has the owner fill them. _activeElementUIs records which
 * cell shows which item.
 */
#include "ui/lists/ScrollingPooledListBase.h"

#include "core/extensions/SceneObjectExtensions.h"
#include "core/pools/PrefabPool.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/ClipMask.h"
#include "engine/gui/Image.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace TavrinEngine {
namespace {

constexpr Vector2 VECTOR2_CENTRE{0.5f, 0.5f};
constexpr Vector2 VECTOR2_BOTTOM_LEFT{0, 0};
constexpr Vector2 VECTOR2_LEFT{0, 0.5f};
constexpr Vector2 VECTOR2_TOP_LEFT{0, 1};
constexpr Vector2 VECTOR2_TOP{0.5f, 1};
constexpr Vector2 VECTOR2_TOP_RIGHT{1, 1};

// A cell with a Canvas is hidden by switching that off alone, so its object stays active while it
// waits in the pool.
void SetShown(Ref<SceneObject> cell, bool isShown) {
    const Ref<Canvas> canvas = cell->GetComponent<Canvas>();
    if (canvas) canvas->SetEnabled(isShown);
    // The pool makes its copies inactive.
    if (!canvas || isShown) cell->SetActive(isShown);
}

}  // namespace

const ScrollingPooledListBase::ActiveElementUI ScrollingPooledListBase::NULL_ACTIVE_ELEMENT_UI{};

void ScrollingPooledListBase::Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void ScrollingPooledListBase::Describe(Type<ScrollingPooledListBase>& type) {
    type.Field("_owner", &ScrollingPooledListBase::_owner)
        .Field("_listElementUIPrefab", &ScrollingPooledListBase::_listElementUIPrefab)
        .Field("_listElementUIPoolSize", &ScrollingPooledListBase::_listElementUIPoolSize)
        .Field("_listPadding", &ScrollingPooledListBase::_listPadding)
        .Field("_listElementSpacing", &ScrollingPooledListBase::_listElementSpacing)
        .Field("_listElementAllocPadding", &ScrollingPooledListBase::_listElementAllocPadding)
        .Field("_maskSoftness", &ScrollingPooledListBase::_maskSoftness)
        .Field("_setElementAnchoring", &ScrollingPooledListBase::_setElementAnchoring)
        .Field("_scrollRectTrans", &ScrollingPooledListBase::_scrollRectTrans)
        .Field("_contentTrans", &ScrollingPooledListBase::_contentTrans)
        .Field("_scrollRect", &ScrollingPooledListBase::_scrollRect)
        .Field("_listElementUIPool", &ScrollingPooledListBase::_listElementUIPool);
}

void ScrollingPooledListBase::ShowElementUI(Cell cell) { SetShown(cell, true); }
void ScrollingPooledListBase::HideElementUI(Cell cell) { SetShown(cell, false); }
void ScrollingPooledListBase::FreeElementUI(Cell cell) { _listElementUIPool->ReturnToPool(cell); }

// The order matters: the pool puts its cells under the content, and the size taken from the prefab
// resizes that content. No item gets a cell yet, as _viewportSize is still 0 and
// RefreshActiveCountTarget therefore returns early.
void ScrollingPooledListBase::OnWake() {
    FindOwner();
    CreateUIStructure();
    CreateListElementPool();
    InitialiseListElementPool();
    InitialiseListElementSize();
    InitialiseActiveElementUIs();
}

void ScrollingPooledListBase::OnFrame() {
    RefreshViewportSize();
    RefreshActiveFirst();
}

// The field may hold the owner itself or a scene object that carries it; in the second case the
// object's components are searched.
void ScrollingPooledListBase::FindOwner() {
    const Ref<SceneObject> object = _owner.As<SceneObject>();
    _ownerInt = object ? object->GetComponent<IOwner>() : _owner.As<IOwner>();
}

// Stretches the rect across the list's width at the top edge, or across its height at the left
// edge, which is where item 0 starts.
void ScrollingPooledListBase::AnchorToLeadingEdge(Ref<RectTransform> rect) const {
    IsVertical() ? rect->SetAnchors(VECTOR2_TOP_LEFT, VECTOR2_TOP_RIGHT)
                 : rect->SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_LEFT);
}

void ScrollingPooledListBase::CreateUIStructure() {
    if (!_scrollRectTrans) {
        _scrollRectTrans = RectTransform::Of(SceneObject::Create("ScrollRect", Owner()));
        _scrollRectTrans->SetPivot(VECTOR2_CENTRE);
        _scrollRectTrans->SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_RIGHT);
        _scrollRectTrans->SetOffsets({}, {});
    }
    if (!_contentTrans) {
        _contentTrans = RectTransform::Of(SceneObject::Create("Content", _scrollRectTrans->Owner()));
        // With the pivot on the leading edge, a change of length moves the far end and leaves the
        // first item in place.
        _contentTrans->SetPivot(IsVertical() ? VECTOR2_TOP : VECTOR2_LEFT);
        AnchorToLeadingEdge(_contentTrans);
        _contentTrans->SetOffsets({}, {});
        _contentTrans->Owner()->AddComponent<Image>()->SetColor(Color::Clear());  // takes the drags
    }
    if (!_scrollRect) {
        _scrollRect = _scrollRectTrans->Owner()->AddComponent<ScrollView>();
        _scrollRect->SetVertical(IsVertical());
        _scrollRect->SetHorizontal(!IsVertical());
    }
    _scrollRect->SetViewport(_scrollRectTrans);
    _scrollRect->SetContent(_contentTrans);
    const Ref<ClipMask> mask = Extensions::EnsureComponent<ClipMask>(_scrollRectTrans->Owner());
    // Softens along the scroll axis alone: a softness of 20 becomes (0, 20) in a vertical list.
    if (_maskSoftness > 0) mask->SetSoftness((IsVertical() ? Vector2::Up() : Vector2::Right()) * _maskSoftness);
}

void ScrollingPooledListBase::CreateListElementPool() {
    if (_listElementUIPool) return;
    if (!_contentTrans) throw std::logic_error("Must create UI structure first");
    _listElementUIPool = SceneObject::Create("ElementPool", Owner())->AddComponent<PrefabPool>();
    _listElementUIPool->_prefabs = {{_listElementUIPrefab, _listElementUIPoolSize}};
    _listElementUIPool->_instanceName = "Element";
    _listElementUIPool->_instanceContainerOverride = _contentTrans->Owner();
    // Showing and hiding is left to the two functions added below, which take a cell's Canvas into
    // account. They are attached before OnWake initialises the pool.
    _listElementUIPool->_isEnableDefaultInstanceStateSetting = false;
    _listElementUIPool->_OnSetInstanceStateAllocated.Add(ShowElementUI);
    _listElementUIPool->_OnSetInstanceStateFree.Add(HideElementUI);
}

void ScrollingPooledListBase::InitialiseListElementPool() { _listElementUIPool->Initialize(); }
void ScrollingPooledListBase::InitialiseListElementSize() {
    SetListElementSize(LengthOf(_listElementUIPrefab->GetComponent<RectTransform>()));
}

// The sizes come first because the first item and the count derive from them. The last call is
// needed although the setters allocate too: they act on changed values alone, and after FullReset
// the cells are gone while the values may be the same.
void ScrollingPooledListBase::FullRefresh() {
    RefreshViewportSize();
    RefreshContentSize();
    RefreshActiveFirst();
    RefreshActiveCountTarget();
    RefreshActiveAllocation();
}

// A refresh leaves cells that remain in range as they are; giving them back first makes the owner
// fill them again.
void ScrollingPooledListBase::FullReset() {
    DestroyAllActiveElementUIs();
    FullRefresh();
}

// Clamps the first item to the new count, then allocates outright, since the first item may well
// be unchanged. Growing from 5 items to 10 at the top of the list, with a target of 8, keeps the
// first item at 0 and adds items 5, 6 and 7.
void ScrollingPooledListBase::OnElementCountChanged() {
    RefreshContentSize();
    RefreshActiveFirst();
    RefreshActiveAllocation();
}

// Walks a copy, so the callback may cause cells to be taken or freed without upsetting the loop.
// The order is that of the slots, which scrolling mixes.
void ScrollingPooledListBase::ForEachActiveElement(const std::function<void(Cell, int)>& callback) const {
    for (const ActiveElementUI& slot : std::vector(_activeElementUIs)) callback(slot._go, slot._idx);
}

// With cells of 80, a spacing of 20 and a padding of 10, item 3 starts at 310.
float ScrollingPooledListBase::Inset(int index) const {
    return Pitch() * index + (IsVertical() ? _listPadding.top : _listPadding.left);
}
float ScrollingPooledListBase::GetElementPosition(int index) const {
    return IsVertical() ? -Inset(index) : Inset(index);
}

void ScrollingPooledListBase::RefreshContentSize() {
    if (!_ownerInt || _listElementSize <= 0) return;
    const int trail = IsVertical() ? _listPadding.bottom : _listPadding.right;
    // The inset of the count is where one more item would start, so the spacing after the last
    // item comes off: three items of 80 with spacing 20 and padding 10 at both ends give 310 - 20
    // + 10 = 300.
    _contentTrans->SetSize(_pScrollAxis(), Inset(_ownerInt->_pElementCount()) - _listElementSpacing + trail);
}

// Scrolling forward moves the content up or to the left, hence the sign before x. With a pitch of
// 100, an offset of 250 and an allocation padding of 1, 2.5 rounds up to 3 and the first item is
// 2.
void ScrollingPooledListBase::RefreshActiveFirst() {
    if (!_ownerInt) return;
    const Vector2 position = _contentTrans->AnchoredPosition();
    SetActiveFirst(ToInt(std::ceil((IsVertical() ? position.y : -position.x) / Pitch()) - _listElementAllocPadding));
}

// A window of 450 with a pitch of 100 and an allocation padding of 1 gives 5 + 2 + 1 = 8. While a
// size is unknown, the previous target stays.
void ScrollingPooledListBase::RefreshActiveCountTarget() {
    if (_listElementSize <= 0 || _viewportSize <= 0) return;
    SetActiveCountTarget(ToInt(std::ceil(_viewportSize / Pitch()) + 2 * _listElementAllocPadding + 1));
}

// std::exchange stores the new size and yields the old one, so the methods called below already
// read the new value.
void ScrollingPooledListBase::SetListElementSize(float size) {
    if (std::exchange(_listElementSize, size) == size) return;
    RefreshContentSize();
    RefreshActiveCountTarget();
}

void ScrollingPooledListBase::SetViewportSize(float size) {
    if (std::exchange(_viewportSize, size) != size) RefreshActiveCountTarget();
}

// The upper limit is applied last, so an empty list ends up with -1. The caller must have checked
// that there is an owner.
void ScrollingPooledListBase::SetActiveFirst(int first) {
    first = std::min(std::max(first, 0), _ownerInt->_pElementCount() - 1);
    if (std::exchange(_activeElementFirst, first) != first) RefreshActiveAllocation();
}

void ScrollingPooledListBase::SetActiveCountTarget(int count) {
    count = std::max(count, 0);
    if (std::exchange(_activeElementCountTarget, count) != count) RefreshActiveAllocation();
}

// Frees before it creates, so that a freed cell and its slot can serve an incoming item. A move
// from items 2-9 to 4-11 frees 2 and 3, finds 4 to 9 in place and creates 10 and 11. The kept
// items are taken to be an unbroken run.
void ScrollingPooledListBase::RefreshActiveAllocation() {
    if (!_ownerInt) return;
    const int first = std::max(_activeElementFirst, 0);  // an empty list has -1
    // Near the end the count is cut: item 95 of 100 as the first, with a target of 8, gives 99 as
    // the last. An empty list gives -1, and the loop that creates cells does not run.
    const int last = first + std::min(_activeElementCountTarget, _ownerInt->_pElementCount() - first) - 1;
    int lowest = -1, highest = -1;
    for (size_t slot = 0; slot < _activeElementUIs.size(); slot++) {
        const int index = _activeElementUIs[slot]._idx;
        if (index < first || index > last) {
            DestroyActiveElementUI(slot);
        } else {
            lowest = lowest < 0 ? index : std::min(lowest, index);
            highest = std::max(highest, index);
        }
    }
    for (int index = first; index <= last; index++) {
        // With nothing kept both bounds are -1, so the second test admits the whole range.
        if (index < lowest || index > highest) CreateActiveElementUI(index);
    }
    CleanActiveElementUIs();
}

void ScrollingPooledListBase::CreateActiveElementUI(int index) {
    const Cell cell = _listElementUIPool->AllocateFromPool();
    // When the pool has no cell to give, the item gets no slot and the owner is not asked to fill
    // it.
    if (!cell) return;
    SetActiveElementUITransform(cell, index);
    // The cell has its place and size before the owner fills it.
    _ownerInt->InitialiseElementUI(cell, index);
    const auto empty = std::ranges::find(_activeElementUIs, -1, &ActiveElementUI::_idx);
    (empty != _activeElementUIs.end() ? *empty : _activeElementUIs.emplace_back()) = {cell, index};
}

void ScrollingPooledListBase::SetActiveElementUITransform(Cell cell, int index) const {
    const Ref<RectTransform> rect = RectTransform::Of(cell);
    if (_setElementAnchoring) {
        AnchorToLeadingEdge(rect);
        IsVertical() ? rect->SetOffsets(Vector2(_listPadding.left, 0), Vector2(_listPadding.right, 0))
                     : rect->SetOffsets(Vector2(0, _listPadding.bottom), Vector2(0, _listPadding.top));
    }
    // Position and length along the scroll axis are set even when the anchoring is left to the
    // prefab.
    rect->SetInsetAndSize(IsVertical() ? RectEdge::Top : RectEdge::Left, Inset(index), _listElementSize);
}

// Works on a copy, as the slot is emptied before the cell goes back. The slot stays in the vector,
// so the loops that call this can go on counting through it; CleanActiveElementUIs removes it
// later.
void ScrollingPooledListBase::DestroyActiveElementUI(size_t slot) {
    const ActiveElementUI active = _activeElementUIs[slot];
    if (active._idx < 0) return;
    if (_ownerInt) _ownerInt->UninitialiseElementUI(active._go, active._idx);
    _activeElementUIs.at(slot) = NULL_ACTIVE_ELEMENT_UI;
    FreeElementUI(active._go);
}

void ScrollingPooledListBase::DestroyAllActiveElementUIs() {
    for (size_t slot = 0; slot < _activeElementUIs.size(); slot++) DestroyActiveElementUI(slot);
    CleanActiveElementUIs();
}

void ScrollingPooledListBase::CleanActiveElementUIs() {
    std::erase_if(_activeElementUIs, [](const ActiveElementUI& slot) { return slot._idx < 0; });
}

}  // namespace TavrinEngine
