/*
 * Projects small meshes onto a screen and checks the triangles and upright rectangles that come
 * out for SDL to draw. Each test gives the projector a mesh with its transform and tint, and then
 * asks for the result of one part. The subjects are when triangles are cut and when left whole,
 * what is dropped behind the eye, how tints combine, and which quads can be drawn as plain
 * rectangle copies. Most tests use one tilted square, which can also work out for itself where a
 * given UV should land.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/platform/MeshProjector.h"
#include "engine/render/Mesh.h"

using namespace engine;
using engine::platform::MeshProjector;

namespace {
// Side of the square screen in pixels, used as the eye distance as well wherever a test wants
// perspective.
constexpr float Screen = 800.0f;

// A 400-pixel textured square centred on the screen, its UVs running over it bottom-left to
// top-right, turned about Y.
struct TiltedQuad {
    explicit TiltedQuad(float degrees) {
        // Corners are given as -1 or 1: (-1, -1) becomes (-200, -200) with UV (0, 0), and (1, 1)
        // becomes (200, 200) with UV (1, 1).
        const auto corner = [](float x, float y) { return Vertex{{x * 200, y * 200, 0}, Color::White, {(x + 1) / 2, (y + 1) / 2}}; };
        mesh.AddQuad("cell", corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
        toWorld = Matrix4x4::TRS({Screen / 2, Screen / 2, 0}, Quaternion::Euler({0, degrees, 0}), Vector3::One);
    }
    // Where the point of the quad with this UV lands on the screen, y down.
    Vector2 ScreenOf(const Projection& projection, Vector2 uv) const {
        // Undoes the mapping of the corners: a UV of 0.5 gives 0, the middle of the square, and 1
        // gives 200.
        const Vector3 world = toWorld.MultiplyPoint3x4({uv.X * 400 - 200, uv.Y * 400 - 200, 0});
        const Vector2 screen = projection.WorldToScreen(world);
        return {screen.X, Screen - screen.Y};
    }

    Mesh mesh;
    Matrix4x4 toWorld;
};
} // namespace

TEST(MeshProjectorTest, ForeshortenedTexturedTrianglesAreCutSoEveryVertexSitsAtItsTexel) {
    const Projection projection({Screen, Screen}, Screen);
    const TiltedQuad quad(60.0f);
    MeshProjector projector(projection, Screen);
    projector.SetMesh(quad.mesh, quad.toWorld, Color::White);
    const auto& triangles = projector.Triangles(quad.mesh.Parts[0], 128);
    // An uncut quad is two triangles, or 6 vertices; more than 18 means that it was cut into over
    // three times as many.
    EXPECT_GT(triangles.size(), 6u * 3u);
    for (const SDL_Vertex& v : triangles) {
        // SDL's texture coordinates run downwards and the mesh's UVs upwards, hence the flip. The
        // vertex must lie where true perspective puts its texel, because between vertices SDL
        // interpolates without regard to depth.
        const Vector2 expected = quad.ScreenOf(projection, {v.tex_coord.x, 1.0f - v.tex_coord.y});
        EXPECT_NEAR(v.position.x, expected.X, 0.05f);
        EXPECT_NEAR(v.position.y, expected.Y, 0.05f);
    }
}

TEST(MeshProjectorTest, FlatOrUntexturedTrianglesAreKeptWhole) {
    // One reason for each case: no turn, so no change of depth across the square; an eye distance
    // of 0, which means no perspective; and no texture, so no texel that could be misplaced.
    const struct {
        float Degrees;
        float EyeDistance;
        bool Textured;
    } cases[] = {{0.0f, Screen, true}, {60.0f, 0.0f, true}, {60.0f, Screen, false}};
    for (const auto& c : cases) {
        const TiltedQuad quad(c.Degrees);
        MeshProjector projector(Projection({Screen, Screen}, c.EyeDistance), Screen);
        projector.SetMesh(quad.mesh, quad.toWorld, Color::White);
        EXPECT_EQ(projector.Triangles(quad.mesh.Parts[0], c.Textured ? 128 : 0).size(), 6u) << c.Degrees << " degrees";
    }
}

TEST(MeshProjectorTest, TrianglesReachingBehindTheEyeAreLeftOut) {
    TiltedQuad quad(0.0f);
    // The square stands at z = -1200, while the eye is 800 in front of the screen, so it lies
    // wholly behind the eye.
    quad.toWorld = Matrix4x4::Translate({Screen / 2, Screen / 2, -Screen * 1.5f});
    MeshProjector projector(Projection({Screen, Screen}, Screen), Screen);
    projector.SetMesh(quad.mesh, quad.toWorld, Color::White);
    EXPECT_TRUE(projector.Triangles(quad.mesh.Parts[0], 128).empty());
}

TEST(MeshProjectorTest, TintMultipliesTheVertexColours) {
    Mesh mesh;
    const Vertex v{{0, 0, 0}, {1.0f, 0.5f, 1.0f, 1.0f}, {}};
    // All four corners coincide, as just the colour matters; the triangles must still come out for
    // front() to have a vertex.
    mesh.AddQuad("", v, v, v, v);
    MeshProjector projector(Projection{}, Screen);
    projector.SetMesh(mesh, Matrix4x4::Identity, {0.5f, 1.0f, 0.0f, 0.5f});
    const SDL_Color c = projector.Triangles(mesh.Parts[0], 0).front().color;
    // Red is 1.0 * 0.5, or 127.5 of 255, rounded up to 128; blue is 1.0 * 0 and so 0.
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.g, 128);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 128);
}

TEST(MeshProjectorTest, LargeTexturedTrianglesAreCutToWhatTheSoftwareRendererCanFill) {
    // A full-screen backdrop of 1080 x 1920 texels on a 1080 x 1920 screen.
    Mesh mesh;
    const auto corner = [](float x, float y) { return Vertex{{x * 1080, y * 1920, 0}, Color::White, {x, y}}; };
    mesh.AddQuad("background", corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    // The quad is unturned, so perspective gives no cause to cut it; its size alone does.
    MeshProjector projector(Projection({1080, 1920}, 2 * 1920), 1920);
    projector.SetMesh(mesh, Matrix4x4::Identity, Color::White);
    const auto& triangles = projector.Triangles(mesh.Parts[0], 1920);
    ASSERT_GT(triangles.size(), 6u);
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const SDL_FPoint a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        // The cross product of two edges is twice the triangle's area, with a sign that depends on
        // the winding.
        const float doubledArea = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        // Uncut, each half would give 1080 * 1920 * 1920, about 3.98 billion and nearly 15 times
        // the bound. At this texture size a triangle may have a doubled area of about 139,810
        // square pixels.
        EXPECT_LE(doubledArea * 1920.0f, 268435456.0f);
    }
}

TEST(MeshProjectorTest, OnlyQuadsStandingUprightOnTheScreenAreTakenForCopies) {
    // The 400-pixel square, its centre at (400, 400); under perspective unless the eye is at 0.
    const struct {
        const char* Name;
        Vector3 Euler;
        Vector3 Scale;
        float EyeDistance;
        bool Shaded;
        bool Upright;
    } cases[] = {
        {"unturned, under perspective", {}, Vector3::One, Screen, false, true},
        {"upside down", {0, 0, 180}, Vector3::One, Screen, false, false},
        {"a quarter turn", {0, 0, 90}, Vector3::One, Screen, false, false},
        {"turned about Y, orthographic: narrower but upright", {0, 60, 0}, Vector3::One, 0.0f, false, true},
        {"turned about Y, foreshortened", {0, 60, 0}, Vector3::One, Screen, false, false},
        {"mirrored", {}, {-1, 1, 1}, Screen, false, false},
        {"shaded corners", {}, Vector3::One, Screen, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TiltedQuad quad(0.0f);
        // One corner of another colour is enough: a plain copy has one tint for the whole
        // rectangle and could not shade across it.
        if (c.Shaded) quad.mesh.Vertices[2].Tint = Color::Clear;
        quad.toWorld = Matrix4x4::TRS({Screen / 2, Screen / 2, 0}, Quaternion::Euler(c.Euler), c.Scale);
        MeshProjector projector(Projection({Screen, Screen}, c.EyeDistance), Screen);
        projector.SetMesh(quad.mesh, quad.toWorld, Color::White);
        const auto& quads = projector.UprightQuads(quad.mesh.Parts[0]);
        // Asserted, not merely expected, because the lines below index the first quad.
        ASSERT_EQ(quads.size(), c.Upright ? 1u : 0u);
        if (!c.Upright) continue;
        // The cosine of 60 degrees is 0.5, so the turned square is 200 pixels wide and runs from x
        // = 300 to 500, with its height unchanged.
        const float width = 400.0f * (c.Euler.Y != 0.0f ? 0.5f : 1.0f);
        EXPECT_NEAR(quads[0].Screen.x, 400 - width / 2, 0.01f);
        EXPECT_NEAR(quads[0].Screen.y, 200, 0.01f);
        EXPECT_NEAR(quads[0].Screen.w, width, 0.01f);
        EXPECT_NEAR(quads[0].Screen.h, 400, 0.01f);
        EXPECT_NEAR(quads[0].Texture.x, 0, 1e-6f);
        EXPECT_NEAR(quads[0].Texture.w, 1, 1e-6f);
    }
}
