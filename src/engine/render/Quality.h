/// The named levels of picture quality.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
    std::string name;
    int samples = 1;          // for each pixel, to smooth edges
    float particleShare = 1;  // of the particles that a system asks for
    bool shadows = true;
};

namespace Quality {

/// "Low", "Medium" and "High". A window starts at High, which alone smooths edges; any other display at Medium.
std::vector<std::string> Names();
/// An index into the names.
int Level();
/// The expensive change is that of the edge smoothing, which needs new buffers. An unknown level is ignored.
void SetLevel(int level, bool applyExpensiveChanges = true);
const QualityLevel& Current();

/// Starts again as a window starts: at High, giving up edge smoothing for good once frames keep running late.
void StartAsWindow();

/// Tells how long a frame took, and how long it should have. Edge smoothing is given up for good when frames keep
/// running late, unless the level was chosen with its expensive changes.
void NoteFrameTime(float seconds, float wanted);

}  // namespace Quality

}  // namespace engine
