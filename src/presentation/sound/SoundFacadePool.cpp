/*
 * Keeps a fixed set of sound elements and lends them out, so that playing a sound creates no new
 * scene object. An element is in one of two lists: GetFreeElement() moves it from unused to used,
 * and ReturnToPool() moves it back. When none is unused, a request may take over a used element of
 * lower priority. Searches and stops go through the used list alone, with small tests built by
 * helpers such as HasTag().
 */
#include "presentation/sound/SoundFacadePool.h"

#include "presentation/sound/SoundFacade.h"

using namespace engine;
using Element = SoundFacadePool::Element;
using Source = SoundFacadePool::Source;

namespace {

// The test keeps a reference to the name, so it must not outlive the caller's string; the methods
// below finish with it within the same call. An element without sound info does not match.
auto HasGroup(const std::string& name) {
    return [&name](const SoundFacadePooledElement& element) {
        return element._pSoundEffectInfo() && element._pSoundEffectInfo()->soundGroupName == name;
    };
}

auto HasTag(const std::string& tag) {
    return [&tag](const SoundFacadePooledElement& element) { return element._pTag() == tag; };
}

auto HasClip(const std::string& name) {
    return [&name](const SoundFacadePooledElement& element) {
        const Ref<AudioClip> clip = element._pAudioSource()->clip;
        return clip && clip->Name() == name;
    };
}

auto Follows(Ref<SceneObject> target) {
    return [target](const SoundFacadePooledElement& element) { return element._pTrackableTransform() == target; };
}

Source SourceOf(Element element) { return element ? element->_pAudioSource() : nullptr; }

}  // namespace

// The parent comes from _pInstance(), so the facade has to store itself before it builds a pool.
SoundFacadePool::SoundFacadePool(int size, const std::string& nameIdentifier) {
    const Ref<SceneObject> parent = SoundFacade::_pInstance()->Owner();
    for (int i = 0; i < size; ++i) {
        const Ref<SceneObject> object = SceneObject::Create(nameIdentifier + "SFXPool" + std::to_string(i), parent);
        _unusedElements.push_back(object->AddComponent<SoundFacadePooledElement>());
    }
    // Elements just move between the two lists, so the used one cannot outgrow this and
    // push_back() does not reallocate it.
    _usedElements.reserve(_unusedElements.size());
}

// With nothing unused, the used element of lowest priority, the first among equals, is taken over
// if its priority is strictly below the request's. With used priorities 5, 2 and 2, a request of 3
// takes the second element, while a request of 2 gets null.
Element SoundFacadePool::GetFreeElement(int priority) {
    if (!_unusedElements.empty()) {
        _usedElements.push_back(_unusedElements.back());
        _unusedElements.pop_back();
        return _usedElements.back();
    }
    const auto least =
        std::ranges::min_element(_usedElements, {}, [](Element element) { return element->_pPriority(); });
    // The end test covers a pool of size 0, where both lists are empty.
    if (least == _usedElements.end() || (*least)->_pPriority() >= priority) return nullptr;
    (*least)->OnHijack();
    return *least;
}

Element SoundFacadePool::GetExistingElementByGroupName(const std::string& soundGroupName) const {
    return FindFirst(HasGroup(soundGroupName));
}

void SoundFacadePool::ReturnToPool(Element elem) {
    // Returning an element a second time erases nothing and so adds nothing, which keeps it from
    // being listed twice and lent to two sounds.
    if (std::erase(_usedElements, elem) > 0) _unusedElements.push_back(elem);
}

void SoundFacadePool::UpdateUsedElements() {
    // By index, because an update may return its element or start another sound.
    for (size_t i = 0; i < _usedElements.size(); ++i) _usedElements[i]->UpdateElement();
}

void SoundFacadePool::LateUpdateUsedElements() const {
    for (const Element element : _usedElements) element->LateUpdateElement();
}

// Walks the list itself, so Stop() must not add or remove used elements during the call; the same
// holds for StopWhere().
void SoundFacadePool::StopAll() const {
    for (const Element element : _usedElements) element->Stop();
}

void SoundFacadePool::StopAllByGroupName(const std::string& groupName) const { StopWhere(HasGroup(groupName)); }

void SoundFacadePool::StopAllByTag(const std::string& tagName) const { StopWhere(HasTag(tagName)); }

void SoundFacadePool::StopAllByClipName(const std::string& clipName) const { StopWhere(HasClip(clipName)); }

void SoundFacadePool::StopAllByTransform(Ref<SceneObject> trackedTransform) const {
    StopWhere(Follows(trackedTransform));
}

Source SoundFacadePool::FindActiveAudioSourceByTag(const std::string& tagName) const {
    return SourceOf(FindFirst(HasTag(tagName)));
}

Source SoundFacadePool::FindActiveAudioSource(const std::string& clipName) const {
    return SourceOf(FindFirst(HasClip(clipName)));
}

// With shouldFlush false the matches are added behind what the list already holds, which lets a
// caller join the results of two pools.
void SoundFacadePool::FindActiveAudioSourcesByTag(const std::string& tagName, std::vector<Source>& sources,
                                                  bool shouldFlush) const {
    if (shouldFlush) sources.clear();
    AppendSources(HasTag(tagName), sources);
}

void SoundFacadePool::FindActiveAudioSources(const std::string& clipName, std::vector<Source>& sources) const {
    sources.clear();
    AppendSources(HasClip(clipName), sources);
}

Element SoundFacadePool::FindActiveAudioElementByTransform(Ref<SceneObject> tf) const {
    // A null target would match elements whose own target is null, so it is answered before the
    // search.
    return tf ? FindFirst(Follows(tf)) : nullptr;
}

// Changes the elements in use at this moment; unused ones are passed over and keep their old mute
// flag.
void SoundFacadePool::UpdateMuteStates(Ref<AudioMixerGroup> group, bool val) const {
    for (const Element element : _usedElements) {
        if (element->_pAudioSource()->outputGroup == group) element->_pAudioSource()->mute = val;
    }
}

std::string SoundFacadePool::ReportPools() const {
    std::string report = "Unused Elements\n";
    for (const Element element : _unusedElements) report += element->Owner()->Name() + "\n";
    report += "\n\nUsed Elements\n";
    for (const Element element : _usedElements) report += element->Owner()->Name() + "\n";
    return report;
}

// Gives the match nearest the front of the used list, or null if there is none.
Element SoundFacadePool::FindFirst(const Test& test) const {
    const auto found = std::ranges::find_if(_usedElements, [&](Element element) { return test(*element); });
    return found != _usedElements.end() ? *found : nullptr;
}

void SoundFacadePool::AppendSources(const Test& test, std::vector<Source>& sources) const {
    for (const Element element : _usedElements) {
        if (test(*element)) sources.push_back(element->_pAudioSource());
    }
}

void SoundFacadePool::StopWhere(const Test& test) const {
    for (const Element element : _usedElements) {
        if (test(*element)) element->Stop();
    }
}
