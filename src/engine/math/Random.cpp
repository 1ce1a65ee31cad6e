#include "engine/math/Random.h"

#include "engine/base/Options.h"

namespace engine {

namespace {

struct SharedStream {
    RandomGenerator generator{CurrentOptions().seed};
};

}  // namespace

// SplitMix64: neighbouring seeds give unrelated streams. The standard distributions differ between libraries.
uint32_t RandomGenerator::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomGenerator::Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

int RandomGenerator::Range(int low, int high) {
    const int64_t span = int64_t{high} - low;
    const auto step = static_cast<int64_t>(static_cast<uint64_t>(std::abs(span)) * Next() >> 32);
    return static_cast<int>(span < 0 ? low - step : low + step);
}

float RandomGenerator::Range(float low, float high) { return std::lerp(low, high, Value()); }

Vector2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.LengthSquared() <= 1) return point;
    }
}

Vector3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.LengthSquared() <= 1) return point;
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    while (true) {
        const Vector3 point = InsideUnitSphere();
        if (point.LengthSquared() > 1e-4f) return point.Normalized();
    }
}

Quaternion RandomGenerator::Rotation() {
    const Quaternion aim = Quaternion::LookRotation(OnUnitSphere());
    return aim * Quaternion::AngleAxis(Range(0.0f, 360.0f), Vector3::Forward());
}

RandomGenerator& Random::Shared() { return Global<SharedStream>().generator; }

}  // namespace engine
