/// Counts outstanding jobs and reports when a batch of them begins and ends.
#pragma once

#include <functional>
#include <vector>

namespace TavrinEngine {

class JobCounter {
public:
    using Callback = std::function<void()>;

    explicit JobCounter(Callback onEnd = nullptr) : _onEnd(std::move(onEnd)) {}
    JobCounter(Callback onBegin, Callback onEnd) : _onBegin(std::move(onBegin)), _onEnd(std::move(onEnd)) {}

    bool _pHasJobs() const { return _count > 0; }
    /// `onEnd` is called once, when the whole batch has ended.
    void BeginJob(Callback onEnd = nullptr);
    /// An end without a begin is ignored.
    void EndJob();

private:
    int _count = 0;
    Callback _onBegin;
    Callback _onEnd;
    std::vector<Callback> _onNextEnd;
};

}  // namespace TavrinEngine
