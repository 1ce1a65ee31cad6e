/*
 * Builds small scenes, draws them and compares single pixels, draw statistics and device memory
 * with values that follow from the set-up. The fixture gives each test a camera, to which Square
 * and ShowOverlay add things to see in the world and in the overlay. Reading a pixel draws the
 * scene as it stands, so a change made just before shows without a Step. Rows are counted from the
 * bottom: in the picture of 200 by 100, (150, 75) is up and to the right.
 */
#include "support/DrawingTest.h"

#include "engine/assets/Resources.h"
#include "engine/render/BatchBuffer.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/Frame.h"

using namespace engine;

namespace {

constexpr Color Black = Color::Black(), White = Color::White(), Red = Color::Red(), Green = Color::Green(),
                Blue = Color::Blue();

/// At a distance of 10, a unit is 5 pixels.
class PictureTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        _camera = Add<Camera>();
        // At 90 degrees the view reaches 10 units up and down at a distance of 10, which is 50
        // pixels each way. A point (x, y, 10) therefore lands on pixel (100 + 5x, 50 + 5y).
        _camera->SetFieldOfView(90);
    }

    /// Self-lit, 4 units wide, facing -z.
    static Ref<MeshRenderer> Square(Vector3 position, Color color) {
        const auto renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
        renderer->Owner()->SetPosition(position);
        renderer->SetSharedMaterial(Resources::Load<Material>("materials/Lit"));
        const Ref<Mesh> mesh = renderer->OwnMesh();
        mesh->SetVertices({{-2, -2, 0}, {-2, 2, 0}, {2, -2, 0}, {2, 2, 0}});
        mesh->SetNormals(std::vector(4, Vector3::Back()));
        mesh->SetUvs({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
        // Alpha 0 in the vertex colours is what makes the square self-lit under materials/Lit.
        // LightAndFogFollowTheScene writes plain White over it to get a square that takes light.
        mesh->SetColors(std::vector<Color32>(4, color.WithAlpha(0)));
        // Both triangles run clockwise as seen from -z, which makes that side the front; swapping
        // two indices would turn a triangle into a back face.
        mesh->SetTriangles({0, 1, 2, 2, 1, 3});
        return renderer;
    }

    /// Covers the screen in the overlay.
    static void ShowOverlay(Batch batch, Color color = White) {
        // The handler runs after this call has returned, so it captures copies of batch and color.
        // A texture the batch points to has to outlive the drawing.
        Graphics::OnOverlay().Add([=](DrawList& list) {
            BatchBuffer buffer;
            // The centre and two half extents: 100 to each side and 50 up and down fill 200 by
            // 100.
            buffer.AddQuad({100, 50, 0}, {100, 0, 0}, {0, 50, 0}, color);
            list.AddOrdered(buffer.Fill(batch));
        });
    }

    Ref<Camera> _camera;
};

}  // namespace

TEST_F(PictureTest, NothingIsMirroredOrInsideOut) {
    Square({10, 5, 10}, Red);
    // At twice the distance and twice the offset, the blue square lands on the same pixel as the
    // red one, so only depth decides between them.
    Square({20, 10, 20}, Blue);
    Square({-10, 5, 10}, Green)->Owner()->SetEulerAngles({0, 180, 0});
    // A scale of -1 reverses the winding on screen, so culling has to take the mirrored transform
    // into account or this square would vanish.
    Square({-10, -5, 10}, White)->Owner()->SetLocalScale({-1, 1, 1});
    // Level 2 draws through smoothing buffers and level 1 does not, so the picture has to stay
    // upright by either route.
    for (int level = 0; level < std::ssize(Quality::Names()); ++level) {
        Quality::SetLevel(level);
        EXPECT_THAT(PixelAt(150, 75), IsColor(Red)) << "up and to the right, in front of the blue one";
        EXPECT_THAT(PixelAt(50, 75), IsColor(Black)) << "a back face";
        EXPECT_THAT(PixelAt(50, 25), IsColor(White)) << "a mirrored front face";
    }
}

TEST_F(PictureTest, LightAndFogFollowTheScene) {
    Spawn(R"({"components": {"SceneLighting": {
        "keyDirection": [0, 0, -1], "keyColor": "#008000", "fillColor": "#000000", "ambientAbove": "#000000",
        "ambientBelow": "#000000", "horizonColor": "#0000ff", "skyColor": "#0000ff", "zenithColor": "#ff0000",
        "fogStart": 15, "fogEnd": 20}}})");
    // keyDirection equals the square's normal, so the key colour #008000 arrives whole and gives
    // (0, 0.5, 0). With the alpha of 0 that Square writes, the light would have no effect.
    Square({0, 0, 10}, White)->OwnMesh()->SetColors(std::vector<Color32>(4, White));
    Square({20, 0, 20}, White);
    EXPECT_THAT(PixelAt(100, 50), IsColor(Color(0, 0.5f, 0)));
    // The second square stands at 20, where the fog ends, and covers columns 145 to 155. Column
    // 170 is bare sky, so equal colours mean that the square has taken on the horizon colour
    // entirely.
    EXPECT_THAT(PixelAt(150, 49), IsColor(PixelAt(170, 49))) << "lost in the fog";
    EXPECT_THAT(PixelAt(170, 49), IsColor(Blue));
    EXPECT_GT(PixelAt(100, 99).r, 0.9f);
}

TEST_F(PictureTest, SmallMeshesShareACallUntilOneGetsItsOwnMaterial) {
    const auto left = Square({-10, 0, 10}, White);
    Square({0, 0, 10}, White);
    Square({10, 0, 10}, White);
    // Behind the camera, so it must not be counted: the three visible squares make 6 triangles,
    // with this one it would be 8.
    Square({0, 0, -10}, White);
    Step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::Statistics().triangles, 6);

    left->OwnMaterial()->SetColor("_Color", Red);
    // Taking an own material replaces the shared one on this renderer alone, so the other squares
    // stay white.
    EXPECT_EQ(left->OwnMaterial(), left->SharedMaterial());
    EXPECT_THAT(PixelAt(50, 50), IsColor(Red));
    EXPECT_THAT(PixelAt(150, 50), IsColor(White));
}

TEST_F(PictureTest, MeshesCanBeRewrittenAndBlended) {
    const auto square = Square({0, 0, 10}, Red);
    // Draws the mesh once in red, so that the new colours have to replace data already in use.
    Step();
    square->OwnMesh()->SetColors(std::vector<Color32>(4, Green.WithAlpha(0)));
    EXPECT_THAT(PixelAt(100, 50), IsColor(Green));

    square->OwnMesh()->AddBlendShape({std::vector(4, Vector3(20, 0, 0))});
    // The weight is a percentage: half of the 20 unit shift moves the square by 10 units, from
    // column 100 to 150.
    square->SetBlendShapeWeight(0, 50);
    EXPECT_THAT(PixelAt(100, 50), IsColor(Black));
    EXPECT_THAT(PixelAt(150, 50), IsColor(Green));

    // The four vertices have indices 0 to 3, so 4 is out of range and the call is refused with one
    // error.
    square->OwnMesh()->SetTriangles({0, 1, 4});
    EXPECT_EQ(TakeErrors("whole triangles"), 1);
}

TEST_F(PictureTest, TransparentThingsAreDrawnFarToNear) {
    // The near square is created first, so drawing in order of creation would give (0.25, 0, 0.5).
    // Far to near, blue over black is (0, 0, 0.5), and red over that is (0.5, 0, 0.25).
    for (const auto& [z, color] : {std::pair(10.0f, Red), {12.0f, Blue}}) {
        const auto square = Square({0, 0, z}, color);
        square->SetSharedMaterial(Resources::Load<Material>("materials/Transparent"));
        square->OwnMesh()->SetColors(std::vector<Color32>(4, color.WithAlpha(0.5f)));
    }
    EXPECT_THAT(PixelAt(100, 50), IsColor(Color(0.5f, 0, 0.25f)));
}

TEST_F(PictureTest, AnOverlayCameraDrawsItsLayersOverTheScene) {
    Square({0, 0, 10}, Red)->Owner()->SetLocalScale({10, 1, 1});
    // The green square is behind the red one, so it shows only if the overlay camera ignores the
    // depth left by the scene. The red at column 150 shows that it keeps the colours around it.
    Square({0, 0, 20}, Green)->Owner()->SetLayer(5);
    Spawn(R"({"components": {"Camera": {"role": "Overlay", "depth": -1, "layers": [5]}}})");
    EXPECT_THAT(PixelAt(100, 50), IsColor(Green));
    EXPECT_THAT(PixelAt(150, 50), IsColor(Red));
}

TEST_F(PictureTest, ARenderTextureShowsUprightInTheSameFrame) {
    RenderTexture target(64, 64);
    _camera->SetTargetTexture(&target);
    // The target is square, so the point (5, 5, 10) lies three quarters across and three quarters
    // up in it. Stretched over the screen that is (150, 75); upside down it would be (150, 25).
    Square({5, 5, 10}, Red);
    ShowOverlay({.texture = &target});
    EXPECT_THAT(PixelAt(150, 75), IsColor(Red));
    EXPECT_THAT(PixelAt(150, 25), IsColor(Black));
}

TEST_F(PictureTest, BatchesAreClippedAndSeeTextureUpdates) {
    Texture glyphs(1, 1, TextureFormat::Alpha8);
    ShowOverlay({.texture = &glyphs, .clip = SoftClip{{50, 0, 150, 100}, {20, 0}}, .scissor = Rect{0, 0, 200, 60}},
                Green);
    // A new Alpha8 texture has no coverage yet, so the green quad leaves no trace until the pixel
    // is set.
    EXPECT_THAT(PixelAt(100, 50), IsColor(Black));
    glyphs.SetPixel(0, 0, White);
    EXPECT_THAT(PixelAt(100, 50), IsColor(Green));
    // The centre of pixel 60 is at 60.5, which is 10.5 into the soft edge of 20 that begins at 50:
    // 10.5 / 20 = 0.525.
    EXPECT_THAT(PixelAt(60, 50), IsColor(Green * 0.525f));
    EXPECT_THAT(PixelAt(45, 50), IsColor(Black));
    // Row 65 is inside the soft clip but above the scissor, which ends at 60.
    EXPECT_THAT(PixelAt(100, 65), IsColor(Black));
}

TEST_F(PictureTest, SubmittedMeshesAndGizmosLastOneFrame) {
    const auto square = Square({}, Red);
    // With the renderer off, the red can only come from the submitted mesh, which is placed by its
    // own matrix.
    square->SetEnabled(false);
    Graphics::DrawMesh(square->SharedMesh(), Matrix4::TRS({0, 0, 10}, {}, Vector3::One()), square->SharedMaterial());
    Gizmos::SetVisible(true);
    Gizmos::SetColor(Green);
    Gizmos::DrawSphere({10, 0, 10}, 1);
    Gizmos::SetColor(Blue.WithAlpha(0.5f));
    Gizmos::DrawCube({-10, 0, 10}, {2, 2, 0.1f});
    Step();
    EXPECT_THAT(PixelAt(100, 50), IsColor(Red));
    EXPECT_THAT(PixelAt(150, 50), IsColor(Green));
    EXPECT_THAT(PixelAt(50, 50),
                IsColor(Color(0, 0, 0.75f)));  // half of it through the front, half again through the back
    // Reading pixels does not use up what was submitted, but the next Step starts without it and
    // draws nothing.
    Step();
    EXPECT_EQ(Graphics::Statistics().triangles, 0);
}

TEST_F(PictureTest, ATrailCoversTheRecentPathOnly) {
    const auto object = Spawn(R"({"components": {"TrailRenderer": {"material": "materials/Transparent", "time": 0.25,
        "startWidth": 2, "endWidth": 2, "startColor": "#ff0000", "endColor": "#ff0000"}}})");
    // The object moves one unit, or 5 pixels, a frame and ends at x = 15. At 60 frames a second,
    // 0.25 s are 15 frames, so the trail reaches back to about x = 0: column 110 is on it, column
    // 90 no longer.
    for (int frame = 0; frame <= 30; ++frame) {
        object->SetPosition({frame - 15.0f, 0, 10});
        Step();
    }
    EXPECT_THAT(PixelAt(110, 50), IsColor(Red));
    EXPECT_THAT(PixelAt(90, 50), IsColor(Black));
}

TEST_F(PictureTest, ShadersReadGlobalsAndCubeMaps) {
    // One text serves both stages, told apart by VERTEX. The u_ names, a_position and o_color are
    // not declared here, so Shader has to supply them.
    Shader shader(R"(
        #ifdef VERTEX
        void main() { gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0); }
        #else
        uniform samplerCube _Cube;
        uniform vec3 _Direction;
        void main() { o_color = texture(_Cube, _Direction); }
        #endif)");
    Texture strip(6, 1);
    // Faces follow the OpenGL order +x, -x, +y, -y, +z, -z. Face 2 is therefore +y, the one that
    // _Direction looks at.
    for (int face = 0; face < 6; ++face) strip.SetPixel(face, 0, face == 2 ? Green : Red);
    Cubemap cube(strip);
    Material material(&shader);
    material.SetTexture("_Cube", &cube);
    Shader::SetGlobalVector(Shader::PropertyToId("_Direction"), {0, 1, 0, 0});
    Square({0, 0, 10}, White)->SetSharedMaterial(&material);
    EXPECT_THAT(PixelAt(100, 50), IsColor(Green));
}

TEST_F(PictureTest, EveryShippedShaderCompilesAndABrokenOneIsReportedOnce) {
    Resources::AddText("shaders/Broken.glsl", "void main() { nonsense }");
    const auto square = Square({0, 0, 10}, White);
    for (const ResourceFile& file : Resources::List("shaders")) {
        if (file.path.extension() != ".glsl") continue;
        square->OwnMaterial()->SetShader(Resources::Load<Shader>(file.name));
        // Two frames for each shader, so an error reported at every draw would count 2 instead of
        // 1.
        Step(2);
    }
    EXPECT_EQ(TakeErrors("Broken"), 1);
}

TEST_F(PictureTest, AScreenshotReadsBackTheRightWayUp) {
    Square({10, 5, 10}, Red);
    ASSERT_TRUE(Graphics::SaveScreenshot(DataFolder() / "shot.png"));
    const std::string bytes = ResourceFile{"shot", DataFolder() / "shot.png"}.ReadAll();
    // PNG stores its top row first, so the rows have to be turned over when writing and again when
    // reading; otherwise the red would be at (150, 25).
    EXPECT_THAT(Texture::Decode(std::vector<uint8_t>(bytes.begin(), bytes.end()))->GetPixel(150, 75), IsColor(Red));
    EXPECT_FALSE(Graphics::SaveScreenshot(DataFolder() / "missing/shot.png"));
}

TEST_F(PictureTest, AnImageFromAFileIsReadAgainForItsPixelsAndIsDrawnWithoutIt) {
    Square({10, 5, 10}, Red);
    ASSERT_TRUE(Graphics::SaveScreenshot(DataFolder() / "shot.png"));
    const ResourceFile file{"shot", DataFolder() / "shot.png"};
    const std::unique_ptr<Texture> shot = Texture::Load(file), gone = Texture::Load(file);
    // Trim lets go of the pixels in memory, so GetPixel has to fetch them from the file again.
    shot->Trim();
    gone->Trim();
    EXPECT_THAT(shot->GetPixel(150, 75), IsColor(Red));

    std::filesystem::remove(file.path);
    // With the file removed, drawing and reading each fail once, which makes the two errors: the
    // overlay adds nothing and the pixel comes back clear.
    ShowOverlay({.texture = gone.get()}, Green);
    EXPECT_THAT(PixelAt(100, 50), IsColor(Black));
    EXPECT_EQ(gone->GetPixel(150, 75), Color::Clear());
    EXPECT_EQ(TakeErrors("shot.png"), 2);
}

TEST_F(PictureTest, SmoothingBuffersLastOnlyAsLongAsTheQualitySmoothsEdges) {
    // Upright, the square would end exactly between pixels, at columns 90 and 110, and leave none
    // partly covered even with smoothing.
    Square({0, 0, 10}, Red)->Owner()->SetEulerAngles({0, 0, 30});
    const auto hasSoftEdge = [] {
        const std::unique_ptr<Texture> picture = Graphics::Capture();
        for (int x = 0; x < 200; ++x) {
            if (const float red = picture->GetPixel(x, 50).r; red > 0.1f && red < 0.9f) return true;
        }
        return false;
    };
    constexpr size_t FourSamples = 200 * 100 * 4 * 8;  // colour and depth, four bytes each
    for (const auto& [level, bytes] : {std::pair(2, FourSamples), {1, 0}, {2, FourSamples}}) {
        Quality::SetLevel(level);
        // hasSoftEdge draws a picture at the new level first, so the memory read below belongs to
        // that level. Going from 2 to 1 and back shows the buffers released and made again.
        EXPECT_EQ(hasSoftEdge(), bytes > 0) << Quality::Current().name;
        EXPECT_EQ(Graphics::Memory().smoothing, bytes) << Quality::Current().name;
    }
}

TEST_F(PictureTest, AnUnseenImageFromAFileLeavesTheDeviceAndComesBackTheSame) {
    const Ref<Texture> image = Resources::Load<Texture>("images/rgba");
    RenderTexture target(8, 8);  // what a camera drew lives on the device alone, so it must stay
    _camera->SetTargetTexture(&target);
    Square({0, 0, 10}, Red);
    bool isShown = true;
    Graphics::OnOverlay().Add([&](DrawList& list) {
        if (!isShown) return;
        BatchBuffer left, right;
        left.AddQuad({50, 50, 0}, {50, 0, 0}, {0, 50, 0}, White);
        right.AddQuad({150, 50, 0}, {50, 0, 0}, {0, 50, 0}, White);
        list.AddOrdered(left.Fill({.texture = image}));
        list.AddOrdered(right.Fill({.texture = &target}));
    });
    const std::unique_ptr<Texture> shown = Graphics::Capture();
    ASSERT_THAT(shown->GetPixel(150, 50), IsColor(Red));
    const size_t shownBytes = Graphics::Memory().textures;

    isShown = false;
    _camera->SetEnabled(false);
    // The limit lies near 300 frames: after 299 the image is still on the device, after 301 it is
    // gone.
    Step(299);
    EXPECT_EQ(Graphics::Memory().textures, shownBytes) << "a few seconds unseen";
    Step(2);
    // The drop is exactly the size of the image, so the render texture, unseen for just as long,
    // has stayed.
    EXPECT_EQ(Graphics::Memory().textures, shownBytes - image->MemorySize());
    ASSERT_FALSE(image->Pixels().empty());  // read while off the device: it goes back from memory, whole

    isShown = true;
    // The capture has to come before the memory check, as drawing is what puts the image back on
    // the device.
    const std::unique_ptr<Texture> again = Graphics::Capture();
    EXPECT_EQ(Graphics::Memory().textures, shownBytes);
    EXPECT_TRUE(std::ranges::equal(again->Pixels(), shown->Pixels()));
}

TEST_F(PictureTest, AnImageLeavesTheDeviceAfterSecondsUnseenAlsoWhenTheFramesWentUndrawn) {
    const Ref<Texture> unseen = Resources::Load<Texture>("images/rgba");
    const Ref<Texture> lastShown = Resources::Load<Texture>("images/grey");
    bool isUnseenShown = true, isLastShown = true;
    Graphics::OnOverlay().Add([&](DrawList& list) {
        BatchBuffer quad;
        quad.AddQuad({50, 50, 0}, {50, 0, 0}, {0, 50, 0}, White);
        if (isUnseenShown) list.AddOrdered(quad.Fill({.texture = unseen}));
        if (isLastShown) list.AddOrdered(quad.Fill({.texture = lastShown}));
    });
    Step();
    const size_t shownBytes = Graphics::Memory().textures;
    isUnseenShown = false;
    Step();
    // As a run does that draws only the frames it times.
    Frame::On(FramePhase::Draw).Remove(&Graphics::DrawFrame);
    // Far more than the 300 or so frames an unseen image is kept, but with nothing drawn
    // meanwhile.
    Step(360);
    Frame::On(FramePhase::Draw).Add(&Graphics::DrawFrame);
    // What the last drawn picture showed stays, however long ago that was.
    isLastShown = false;
    // This one drawing releases the image that was unseen all along. The other was in the last
    // picture drawn before it, so it stays although it is hidden now.
    Step();
    EXPECT_EQ(Graphics::Memory().textures, shownBytes - unseen->MemorySize());
}
