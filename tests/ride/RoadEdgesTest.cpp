// Rides along each edge of every road piece in turn. Where the bike leaves the road it must go over a lip painted as a
// hazard, and then fall through open air: while the ride's camera still sees it, it passes through nothing drawn, and
// nothing holds it so long that it is put back on the road.
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Frame.h"
#include "ride/RideFixture.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/road/EnvironmentController.h"
#include "ride/road/EnvironmentSection.h"

using namespace engine;

namespace {

constexpr float Edge = 18;  // from the middle of the road to either lip
constexpr float PieceLength = 200;

// ROAD_EDGE_SHOTS=folder saves a picture every fifth of a second near the piece; ROAD_EDGE_PIECE=Name rides that one.
const char* ShotsFolder() { return std::getenv("ROAD_EDGE_SHOTS"); }
const char* OnlyPiece() { return std::getenv("ROAD_EDGE_PIECE"); }

struct Triangle {
    Vector3 a, b, c;

    Vector3 Centre() const { return (a + b + c) / 3; }

    bool IsCrossed(Vector3 from, Vector3 to) const {
        const Vector3 along = to - from, ab = b - a, ac = c - a;
        const Vector3 p = Cross(along, ac);
        const float determinant = Dot(ab, p);
        if (std::abs(determinant) < 1e-9f) return false;
        const Vector3 offset = from - a;
        const Vector3 q = Cross(offset, ab);
        const float u = Dot(offset, p) / determinant, v = Dot(along, q) / determinant, t = Dot(ac, q) / determinant;
        return u >= 0 && v >= 0 && u + v <= 1 && t >= 0 && t <= 1;
    }
};

/// Self-lit paint keeps its colour through the baking of the lights.
bool IsAmber(Color32 colour) {
    return colour.r > 200 && colour.g > colour.r * 0.5f && colour.g < colour.r * 0.8f && colour.b < colour.r * 0.3f;
}

/// What a laid piece draws, in world space: the faces that look solid, and the amber ones among them.
struct Drawing {
    std::vector<Triangle> solid;
    std::vector<Triangle> amber;

    explicit Drawing(SceneObject& piece) {
        for (const Ref<MeshRenderer> renderer : piece.GetComponentsInChildren<MeshRenderer>()) {
            const Mesh& mesh = *renderer->SharedMesh();
            const Matrix4& toWorld = renderer->Owner()->LocalToWorld();
            for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
                // Glows and neon are light in the air, which a bike may pass through.
                if (renderer->SharedMaterial(subMesh)->State().blend == BlendMode::Additive) continue;
                const std::vector<int>& corners = mesh.Triangles(subMesh);
                for (size_t i = 0; i + 2 < corners.size(); i += 3) {
                    const auto at = [&](size_t k) { return toWorld.MultiplyPoint3x4(mesh.Vertices()[corners[k]]); };
                    solid.push_back({at(i), at(i + 1), at(i + 2)});
                    if (!mesh.Colors().empty() && IsAmber(mesh.Colors()[corners[i]])) amber.push_back(solid.back());
                }
            }
        }
    }

    /// Amber paint on the road's lip on that side, within a few units along the road.
    bool MarksLip(float side, float z) const {
        return std::ranges::any_of(amber, [&](const Triangle& face) {
            const Vector3 centre = face.Centre();
            return std::abs(centre.y) < 0.2f && centre.x * side > Edge - 2.5f && centre.x * side < Edge + 0.5f &&
                   std::abs(centre.z - z) < 6;
        });
    }
};

class RoadEdgesTest : public RideFixture {
protected:
    void Configure(Options& options) override {
        RideFixture::Configure(options);
        if (!ShotsFolder()) return;
        options.display = DisplayKind::Offscreen;
        options.width = 1280;
        options.height = 720;
    }

    const Drawing& DrawingOf(Ref<EnvironmentSection> laid) {
        return _drawings.try_emplace(laid->Owner()->Name(), *laid->Owner()).first->second;
    }

    /// What a bike that moved from one point to the other went through, if it went through anything drawn.
    std::optional<std::string> PassedThrough(const EnvironmentController::Sections& laid, Vector3 from, Vector3 to) {
        for (const auto& piece : laid) {
            const auto& solid = DrawingOf(piece).solid;
            const auto face = std::ranges::find_if(solid, [&](const Triangle& f) { return f.IsCrossed(from, to); });
            if (face == solid.end()) continue;
            const Vector3 place = face->Centre() - piece->Owner()->Position();
            return fmt::format(": fell in view through {} at {:.0f} {:.0f} {:.0f}", piece->Owner()->Name(), place.x,
                               place.y, place.z);
        }
        return std::nullopt;
    }

    /// Lays the first piece, this one and any other, and holds one side from `turn` units into this piece. Returns
    /// what went wrong.
    std::vector<std::string> RideAlong(const std::string& name, float side, float turn) {
        StartRide();
        _drawings.clear();
        if (ShotsFolder()) Frame::On(FramePhase::Draw).Remove(&Graphics::DrawFrame);  // only the pictures are drawn
        const auto road = Game()->_environmentController;
        const auto first = road->Owner()->FindChild("Start")->GetComponent<EnvironmentSection>();
        const auto piece = road->Owner()->FindChild(name)->GetComponent<EnvironmentSection>();
        road->ResetSections();
        road->AddSections(piece == first ? EnvironmentController::Sections{first, nullptr}
                                         : EnvironmentController::Sections{first, piece, nullptr});
        const float pieceZ = piece->Owner()->Position().z;
        const Key key = side < 0 ? Key::LeftArrow : Key::RightArrow;
        const std::string ride = fmt::format("{} {} from {}", name, side < 0 ? "left" : "right", turn);

        std::vector<std::string> faults;
        bool isHeld = false, hasLeft = false, isWatched = true;
        Vector3 last;
        int frame = 0;
        const bool hasEnded = StepUntil(
            [&] {
                const Vector3 at = Player()->_pWorldCentreOfMass();
                if (!isHeld && at.z > pieceZ + turn) Hold(key, isHeld = true);
                if (ShotsFolder() && at.z > pieceZ - 150 && frame++ % 12 == 0) {
                    Graphics::SaveScreenshot(fmt::format("{}/{}-{}-{}-{:04.0f}.png", ShotsFolder(), name,
                                                         side < 0 ? "left" : "right", turn, at.z - pieceZ));
                }
                if (!hasLeft && std::abs(at.x) > Edge) {
                    hasLeft = true;
                    const auto over = road->FindSectionForPosition(at);
                    if (!over || !DrawingOf(over).MarksLip(side, at.z)) {
                        faults.push_back(fmt::format("{}: went over an unmarked lip at z {:.0f} of {}", ride,
                                                     at.z - (over ? over->Owner()->Position().z : 0),
                                                     over ? over->Owner()->Name() : "no piece"));
                    }
                } else if (hasLeft && isWatched) {
                    // Held against something, the bike is put back on the road, and the ride ends for no reason seen.
                    if ((at - last).Length() > 5) faults.push_back(ride + ": went over, and was put back on the road");
                    const Vector3 seen = ControllerCamera::_pCamera()->WorldToViewportPoint(at);
                    if (faults.empty() && seen.z > 0 && Rect{0, 0, 1, 1}.Contains(seen.XY())) {
                        if (const auto through = PassedThrough(road->chain, last, at))
                            faults.push_back(ride + *through);
                    }
                    isWatched = faults.empty();
                }
                last = at;
                return Game()->CurrentState() == EState::Results || (!hasLeft && at.z > pieceZ + PieceLength + 20);
            },
            60);
        if (!hasEnded) faults.push_back(ride + ": neither rode on nor ended");
        Hold(key, false);
        return faults;
    }

private:
    std::map<std::string, Drawing> _drawings;  // of this ride's pieces, which never move once laid
};

}  // namespace

TEST_F(RoadEdgesTest, ABikeLeavesTheRoadOnlyOverAMarkedLipAndFallsThroughNothingDrawn) {
    StartRide();
    std::vector<std::string> pieces;
    for (const auto piece :
         Game()->_environmentController->Owner()->GetComponentsInChildren<EnvironmentSection>(Inactive::Include)) {
        if (!OnlyPiece() || piece->Owner()->Name() == OnlyPiece()) pieces.push_back(piece->Owner()->Name());
    }
    ASSERT_FALSE(pieces.empty());
    for (const std::string& piece : pieces) {
        // Along the edge from before the piece; fast across the road near its start; and late, to meet its far end.
        for (const float turn : {-100.0f, 20.0f, 100.0f}) {
            for (const float side : {-1.0f, 1.0f}) EXPECT_THAT(RideAlong(piece, side, turn), testing::IsEmpty());
        }
    }
}
