/// The records and the quad of a player of movies made of texture frames. It plays nothing: the game has no movies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

// Plain state for one movie. The playback calls have empty bodies, so they change no field and
// never run the callback given to them.
class MovieTextureInfo {
public:
    using ReturnFunction = std::function<void()>;

    float progressDecimal() const { return currentMovieTime / duration; }
    bool IsPlaying() const { return isPlaying; }
    // Stores the frame as a share of the whole: frame 5 of 20 gives 0.25. The frame count must be
    // set first. The argument's type picks the overload: 1 means a frame, 1.0f a time index.
    void goToAndStop(int frame) { stopTimeindex = static_cast<float>(frame) / static_cast<float>(frames); }
    void goToAndStop(float timeIndex) { stopTimeindex = timeIndex; }

    void playMovie(ReturnFunction /*onComplete*/ = nullptr, int /*delayFrames*/ = 0) {}
    void playMovie(int /*delayFrames*/) {}
    void stopMovie() {}
    void pauseMovie() {}
    void update() {}
    void onGUI() {}

    float duration = 0;
    float currentMovieTime = 0;
    float stopTimeindex = -1;
    int frames = 0;
    engine::Vector2 offset;
    engine::Vector2 frameSize;
    engine::Ref<engine::Texture> staticMask;
    ReturnFunction onMovieComplete;
    engine::Ref<engine::SceneObject> cameraObject;
    engine::Ref<engine::SceneObject> moviePlane;
    bool isPlaying = false;
};

class MovieTextureManager {
public:
    /// Null for an unknown id.
    static MovieTextureInfo* getMovie(const std::string& movieId, engine::Vector2 frameSize, int frames, bool loop);
};

class MovieTextureQuad : public engine::Component {
public:
    static void Describe(engine::Type<MovieTextureQuad>& type);

private:
    void OnWake() override;

    std::vector<engine::Vector3> newVertices{{-1, 1, 1.1f}, {1, 1, 1.1f}, {-1, -1, 1.1f}, {1, -1, 1.1f}};
    std::vector<engine::Vector2> newUV{{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    // Copies newUV as it stands at construction, so it must stay declared after it.
    std::vector<engine::Vector2> newUV2 = newUV;
    // Two triangles share the edge between corners 1 and 2. Both wind the same way, so the quad
    // faces one side.
    std::vector<int> newTriangles{0, 1, 2, 2, 1, 3};
};
