/*
 * Reads an animation clip from a data node: its name and wrap mode, its tracks grouped by object,
 * and its timed events. The order of reading matters, because tracks need the wrap mode and
 * default ease, and events are checked against a length that the tracks or the node have already
 * set.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/Timeline.h"
#include "engine/animation/Track.h"
#include "engine/reflection/DataReader.h"

namespace engine {

using namespace animation;

namespace {

// The kind of the node picks the argument's type; whatever is not a boolean or a number is read as
// a string.
Value ReadArgument(const DataNode& node) {
    switch (node.GetKind()) {
        case DataNode::Kind::Bool: return Value::Of(node.AsBool());
        case DataNode::Kind::Integer: return Value::Of(node.AsInt());
        case DataNode::Kind::Real: return Value::Of(node.AsFloat());
        default: return Value::Of(node.AsString());
    }
}

ClipEvent ReadEvent(const DataNode& node) {
    const auto& parts = node.Items();
    if (parts.size() < 2 || parts.size() > 3) node.Fail("an event is [time, method] or [time, method, argument]");
    return {parts[0].AsFloat(), parts[1].AsString(), parts.size() == 3 ? ReadArgument(parts[2]) : Value()};
}

}  // namespace

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Reader([](AnimationClip& clip, const DataNode& node, DataReader& reader) {
        clip.Read(node, reader);
        return true;
    });
}

AnimationClip::AnimationClip() = default;
AnimationClip::~AnimationClip() = default;

void AnimationClip::Read(const DataNode& node, DataReader& reader) {
    node.AllowOnly({"class", "name", "length", "wrap", "ease", "tracks", "events"});
    if (const DataNode* name = node.Find("name")) SetName(name->AsString());
    if (const DataNode* wrap = node.Find("wrap")) _wrap = reader.Read<WrapMode>(*wrap);
    const Ease ease = node.Find("ease") ? reader.Read<Ease>(node.At("ease")) : Ease::Smooth;

    if (const DataNode* objects = node.Find("tracks")) {
        for (const DataNode& object : objects->Members()) {
            for (const DataNode& track : object.Members()) {
                // Every track of an object shares the object's key, and gets the clip's ease and
                // whether the clip loops.
                _tracks.emplace_back(object.Key(), track, ease, _wrap == WrapMode::Loop);
                _length = std::max(_length, _tracks.back().EndTime());
            }
        }
    }
    const DataNode* length = node.Find("length");
    // A written length replaces the one found from the tracks, even when shorter: tracks that end
    // at 2 with a length of 1.5 give 1.5.
    if (length) _length = length->AsFloat();
    if (_length < 0) length->Fail("a length cannot be negative");

    if (const DataNode* events = node.Find("events")) {
        for (const DataNode& event : events->Items()) {
            const float time = _events.emplace_back(ReadEvent(event)).time;
            // Only a written length limits events. With 1.5 written, an event at 1.8 fails; with
            // none, an event at 2.5 stretches a clip of 2 to 2.5.
            if (time < 0 || (length && time > _length)) event.Fail("the event lies outside the clip");
            _length = std::max(_length, time);
        }
        // Stable, so events at the same time keep the order in which they were written.
        std::ranges::stable_sort(_events, {}, &ClipEvent::time);
    }
}

}  // namespace engine
