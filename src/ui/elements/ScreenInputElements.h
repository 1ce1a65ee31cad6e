/// The controls of one screen, buttons first, as they were when it last looked.
#pragma once

#include <functional>
#include <vector>

#include "ui/elements/ScreenInputElementBase.h"

// Keeps the elements in a list filled by FindElements, and walks it by element type. A
// default-constructed object has no screen, so its list stays empty.
class ScreenInputElements {
public:
    class IScreen {
    public:
        virtual ~IScreen() = default;
        virtual engine::Ref<engine::SceneObject> _pSceneObject() const = 0;
    };

    ScreenInputElements() = default;
    explicit ScreenInputElements(engine::Ref<IScreen> screen);

    void Initialize() { FindElements(); }
    /// Gives every control that lacks one its element.
    void FindElements();
    void RequestDisableElements(bool wantDisabled, engine::Ref<engine::Object> context);

    // T cannot be deduced from the action, so a plain lambda is accepted and T is the base type
    // unless named, as in ForEachElement<ScreenButton>.
    template <class T = ScreenInputElementBase>
    void ForEachElement(const std::type_identity_t<std::function<void(engine::Ref<T>)>>& action) const {
        if (!action) return;
        FindElement<T>([&](engine::Ref<T> element) {
            action(element);
            // False means no match, which keeps FindElement going to the end.
            return false;
        });
    }

    template <class T = ScreenInputElementBase>
    engine::Ref<T> FindElement(const std::type_identity_t<std::function<bool(engine::Ref<T>)>>& predicate) const {
        if (!predicate) return nullptr;
        // Walks a copy, so a predicate or action may call FindElements, which clears the list,
        // without breaking the loop.
        for (const engine::Ref<ScreenInputElementBase> element : std::vector(_elements)) {
            const engine::Ref<T> typed = element.As<T>();
            // Elements of another type are skipped; the first match in list order wins.
            if (typed && predicate(typed)) return typed;
        }
        return nullptr;
    }

private:
    engine::Ref<IScreen> _screen;
    std::vector<engine::Ref<ScreenInputElementBase>> _elements;
};
