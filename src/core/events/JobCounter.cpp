/*
 * Treats overlapping jobs as one batch, calling back when the count leaves zero and when it
 * returns there.
 */
#include "core/events/JobCounter.h"

#include <utility>

namespace TavrinEngine {

void JobCounter::BeginJob(Callback onEnd) {
    if (_count == 0) {
        _onNextEnd.clear();
        if (_onBegin) _onBegin();
    }
    if (onEnd) _onNextEnd.push_back(std::move(onEnd));
    ++_count;
}

void JobCounter::EndJob() {
    if (_count <= 0 || --_count > 0) return;
    // Copies, because a listener may destroy the counter's owner.
    std::vector<Callback> listeners = std::exchange(_onNextEnd, {});
    // The lasting listener runs last. The count is already zero, so a listener may begin a new
    // batch.
    if (_onEnd) listeners.push_back(_onEnd);
    for (const Callback& listener : listeners) listener();
}

}  // namespace TavrinEngine
