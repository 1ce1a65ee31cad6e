/*
 * Takes logged problems through two stages: a worker thread hashes the stack trace, then the
 * message is shown, merged with a repeat, queued or dropped. One shared Messages object holds the
 * queues and the choices to silence. One hash runs and one popup shows at a time. Hashing moves on
 * only when UpdateGetHashCodeJob is polled, while closing a popup brings up the next message.
 */
#include "debug/logs/DebugLogPopupController.h"

#include <deque>
#include <future>
#include <set>

#include "core/pools/ObjectPool.h"
#include "debug/pages/TavrinDebugMenuManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "services/app/HearthelBuildInfo.h"

using namespace engine;

namespace TavrinEngine::DebugTools {

namespace {

using Controller = DebugLogPopupController;
using Job = std::shared_ptr<Controller::LogMessageJob>;

constexpr int MAX_MESSAGES_IN_FLIGHT = 16;

// The queue must not be empty.
Job TakeFirst(std::deque<Job>& queue) {
    const Job job = queue.front();
    queue.pop_front();
    return job;
}

// A job in use sits in one place: being hashed, waiting for that, being shown, or waiting for
// that. It goes back to the pool when it is silenced, merged, closed or has no popup.
struct Messages {
    // The hash is real only once FinishHashIfDone has set it; until then it is 0.
    bool IsSilenced(const Job& job) const { return _silenceAllLogs || _silencedLogs.contains(job->_logHash); }

    void BeginHash(const Job& job) {
        if (_currLogMessageJobForHashCode) throw std::logic_error("Last get hash code job not ended");
        if (_getHashCodeJobHandle.valid()) throw std::logic_error("Last get hash code job not completed");
        // The async policy matters: a deferred task would never report ready to the zero wait in
        // FinishHashIfDone. The worker gets its own copy of the bytes.
        _getHashCodeJobHandle = std::async(std::launch::async, &Controller::GetHashCodeJob::Execute,
                                           Controller::GetHashCodeJob(job->_stackTrace));
        _currLogMessageJobForHashCode = job;
    }

    void FinishHashIfDone() {
        if (!_currLogMessageJobForHashCode) return;
        // A wait of zero only asks for the state and does not hold up the caller.
        if (_getHashCodeJobHandle.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        const Job job = std::exchange(_currLogMessageJobForHashCode, nullptr);
        // Taking the result also makes the future invalid, which BeginHash requires before the
        // next one.
        job->_logHash = _getHashCodeJobHandle.get();
        Route(job);
    }

    void Route(const Job& job) {
        if (IsSilenced(job)) return _logMessageJobPool.Free(job);
        if (!_currLogMessageJobForPopup) return Show(job);

        // Only the newest message is compared, which keeps the order. If traces A, A, B, A arrive
        // while nothing shows, the popup counts A twice, and B and the last A wait as two entries.
        const Job last =
            _logMessageJobQueueForPopup.empty() ? _currLogMessageJobForPopup : _logMessageJobQueueForPopup.back();
        if (last->_logHash != job->_logHash) return _logMessageJobQueueForPopup.push_back(job);
        last->_count += job->_count;
        // A queued message needs no update, since Show will pass its count.
        if (last == _currLogMessageJobForPopup && _popup) _popup->UpdateLogCount(last->_count);
        _logMessageJobPool.Free(job);
    }

    void Show(const Job& job) {
        if (!_popup) return _logMessageJobPool.Free(job);
        if (_currLogMessageJobForPopup) throw std::logic_error("Last popup job not ended");
        if (_popup->_pIsShowing()) throw std::logic_error("Last popup is still showing");
        // Set before Show, because both callbacks ignore an answer while this is empty.
        _currLogMessageJobForPopup = job;
        _popup->Show(
            job->_condition, job->_stackTrace, job->_logType, job->_count,
            [this](Controller::EPopupResult result) { OnPopupResult(result); }, [this] { OnPopupClosed(); });
    }

    // Only records the choice; the job is freed in OnPopupClosed. DO_SHOWING_THIS records nothing,
    // so the same trace can pop up again.
    void OnPopupResult(Controller::EPopupResult result) {
        if (!_currLogMessageJobForPopup) return;
        if (result == Controller::EPopupResult::DONT_SHOWING_ANY) _silenceAllLogs = true;
        if (result == Controller::EPopupResult::DONT_SHOWING_THIS)
            _silencedLogs.insert(_currLogMessageJobForPopup->_logHash);
    }

    void OnPopupClosed() {
        if (!_currLogMessageJobForPopup) return;
        // Emptied before the loop, or Show would throw.
        _logMessageJobPool.Free(std::exchange(_currLogMessageJobForPopup, nullptr));
        // Goes on past silenced messages until one is shown. After trace A is silenced, a queue of
        // A, B frees A and shows B.
        while (!_currLogMessageJobForPopup && !_logMessageJobQueueForPopup.empty()) {
            const Job job = TakeFirst(_logMessageJobQueueForPopup);
            IsSilenced(job) ? _logMessageJobPool.Free(job) : Show(job);
        }
    }

    ObjectPool<Job> _logMessageJobPool{MAX_MESSAGES_IN_FLIGHT, [] { return std::make_shared<Job::element_type>(); }};
    std::deque<Job> _logMessageJobQueueForHashCode;
    std::deque<Job> _logMessageJobQueueForPopup;
    Job _currLogMessageJobForHashCode;
    Job _currLogMessageJobForPopup;
    std::future<int> _getHashCodeJobHandle;
    std::set<int> _silencedLogs;
    bool _silenceAllLogs = false;
    // Text that is not a bool counts as false. The debug menu can flip this later.
    bool _isEnabled = TryParseBool(HearthelBuildInfo::GetVar("DEBUG", "false")).value_or(false);
    Ref<Controller::IPopup> _popup;
};

Messages& State() { return Global<Messages>(); }

}  // namespace

Controller::GetHashCodeJob::GetHashCodeJob(std::string_view stackTrace) {
    // Each character beyond ASCII becomes one question mark, so traces that differ only in such
    // characters share a hash and count as repeats.
    for (const char32_t character : ToUtf32(stackTrace)) _bytesIn.push_back(character < 0x80 ? character : '?');
}

int Controller::GetHashCodeJob::Execute() const {
    // Shifts right with copies of the sign bit: 0x80000000 by 7 gives 0xFF000000, where an
    // unsigned shift would give 0x01000000.
    const auto shiftInSign = [](uint32_t bits, int count) {
        return static_cast<uint32_t>(static_cast<int32_t>(bits) >> count);
    };
    uint32_t hash = 2166136261;  // FNV-1a, then a final mixing
    // Unsigned, so that overflow wraps round instead of being undefined.
    for (const uint8_t byte : _bytesIn) hash = (hash ^ byte) * 16777619;
    hash += hash << 13;
    hash ^= shiftInSign(hash, 7);
    hash += hash << 3;
    hash ^= shiftInSign(hash, 17);
    hash += hash << 5;
    return static_cast<int32_t>(hash);
}

Ref<Controller::IPopup> Controller::_pPopup() { return State()._popup; }
void Controller::_pPopup(Ref<IPopup> popup) { State()._popup = popup; }
bool Controller::_pIsHashing() { return State()._currLogMessageJobForHashCode != nullptr; }

void Controller::InitPopup() {
    // The popup registers itself when it wakes. Without the prefab there is none, and Show drops
    // what reaches it.
    if (const auto popup = Resources::Load<SceneObject>("DebugLogPopup")) Instantiate(popup)->KeepAcrossScenes();
}

void Controller::CreateDebugMenu() {
    const auto page = std::make_shared<TavrinDebugMenu>("DEBUG LOG POPUP");
    page->AddButton([] { return State()._isEnabled ? "ENABLED" : "DISABLED"; },
                    [] { State()._isEnabled = !State()._isEnabled; });
    page->AddButton("TEST", [] { Log::Error("TEST"); });
    TavrinDebugMenuManager::RegisterCoreDebugMenu(page);
}

void Controller::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType logType) {
    using enum LogType;
    const bool isProblem = logType == Error || logType == Assert || logType == Warning || logType == Exception;
    // The enabled flag is tested only here, so a direct call to OnSupportedLogMessageReceived
    // passes it by.
    if (State()._isEnabled && isProblem) OnSupportedLogMessageReceived(condition, stackTrace, logType);
}

void Controller::OnSupportedLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                               LogType logType) {
    Messages& state = State();
    const Job job = state._silenceAllLogs ? nullptr : state._logMessageJobPool.Allocate();
    // The message is dropped when all logs are silenced or the pool gives no job.
    if (!job) return;
    *job = {condition, stackTrace, logType, 0, 1};
    _pIsHashing() ? state._logMessageJobQueueForHashCode.push_back(job) : state.BeginHash(job);
}

void Controller::UpdateGetHashCodeJob() {
    Messages& state = State();
    // Finishing comes first, so that the next hash can start in the same call.
    state.FinishHashIfDone();
    if (!_pIsHashing() && !state._logMessageJobQueueForHashCode.empty()) {
        state.BeginHash(TakeFirst(state._logMessageJobQueueForHashCode));
    }
}

}  // namespace TavrinEngine::DebugTools
