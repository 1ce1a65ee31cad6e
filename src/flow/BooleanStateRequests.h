/// Decides one boolean from the prioritised requests of independent sources.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class TavrinDebugMenu;

/// The highest priority decides; no request, or a disagreement at that priority, gives the default.
/// The request of a source that has been destroyed is dropped at the next refresh.
class BooleanStateRequests : public engine::Object {
public:
    /// Flags: the fields by which two requests are the same one.
    enum class ERequestField { NONE = 0, SOURCE = 1, PRIORITY = 2, STATE = 4, DEFAULT_ID_FIELDS = 1 };
    friend constexpr ERequestField operator|(ERequestField a, ERequestField b) {
        return static_cast<ERequestField>(static_cast<int>(a) | static_cast<int>(b));
    }

    using Source = engine::Ref<engine::Object>;
    using DSetState = std::function<void(bool)>;
    using DGetState = std::function<bool()>;

    struct Request {
        Source _source;
        int _priority = 0;
        bool _state = false;
    };

    /// A source with a readable name.
    class Context : public engine::Object {
    public:
        explicit Context(std::string name = "Anon") : _name(std::move(name)) {}
        std::string ToString() const override { return _name; }

    private:
        std::string _name;
    };

    static constexpr char LOG_TAG[] = "[BooleanStateRequests] ";
    static constexpr int DEFAULT_PRIORITY = 0;

    /// Applies the default at once, so whatever the callbacks touch must already be initialised.
    BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState,
                         ERequestField requestIdFields = ERequestField::DEFAULT_ID_FIELDS);

    /// Adds or removes the request.
    void RequestState(bool wantRequest, Source source, int priority, bool wantState);
    void AddStateRequest(Source source, int priority, bool state);
    void RemoveStateRequest(Source source, int priority, bool state);
    void SetDefaultState(bool defaultState);
    void Clear();
    void ResetState() { Clear(); }

    void RefreshState() { CheckState(_setState, true); }
    /// Calls back with the decided state if the client's differs from it.
    void CheckState(const DSetState& onDifferent, bool isRefreshing = false);
    bool GetDesiredState(bool isRefreshing = false);
    /// Valid until the requests next change.
    Request* FindRequest(Source source, int priority, bool state);
    void ForEachStateRequest(const std::function<void(Source, int priority, bool state)>& callback) const;

    /// A page that lists the requests and can reset them.
    std::unique_ptr<TavrinDebugMenu> CreateDebugMenu(const std::string& menuName);

protected:
    virtual bool ResolveConflict(int /*priority*/) { return _defaultState; }

private:
    std::string StatusText();

    DSetState _setState;
    DGetState _getState;
    bool _defaultState = false;
    ERequestField _requestIdFields = ERequestField::DEFAULT_ID_FIELDS;
    std::vector<Request> _requests;
};
