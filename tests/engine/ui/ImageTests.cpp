/*
 * Checks the geometry an Image writes into a Mesh when it is drawn simple, sliced or filled. A
 * test sets up the Image of an ImageScene through its setters, calls Populate for a new mesh, and
 * compares vertex positions, UVs and tints with values worked out by hand from the 200 x 100 rect.
 * The radial and empty fill tests look at the mesh through Triangles, because a fill may be cut
 * into any number of pieces, while the others index vertices directly and so depend on the order
 * in which quads and corners are written.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

namespace {
struct Triangle {
    Vertex A, B, C;
};

// Resolves the indices of every part into corner positions, three at a time. The vertices are
// copied, so the result stays valid when the mesh was a temporary, as in the empty fill test.
// Writing the bound as i + 2 < size avoids the unsigned wrap that size - 2 would give for an empty
// part.
std::vector<Triangle> Triangles(const Mesh& mesh) {
    std::vector<Triangle> out;
    for (const auto& part : mesh.Parts) {
        for (size_t i = 0; i + 2 < part.Indices.size(); i += 3) {
            out.push_back({mesh.Vertices[part.Indices[i]], mesh.Vertices[part.Indices[i + 1]], mesh.Vertices[part.Indices[i + 2]]});
        }
    }
    return out;
}

// Positive for counter-clockwise corners in the y-up local space.
float SignedArea(const Triangle& t) {
    // Half the Z of the cross product of two edges. Swapping two corners flips the sign, so the
    // result tells the winding as well as the size.
    const Vector3 ab = t.B.Position - t.A.Position, ac = t.C.Position - t.A.Position;
    return 0.5f * (ab.X * ac.Y - ab.Y * ac.X);
}

// A 200 x 100 image centred on its pivot: its rect runs from (-100, -50) to (100, 50).
struct ImageScene : UiScene {
    ImageScene() { Target = AddBox("Image", nullptr, {540, 960}, {200, 100})->AddComponent<Image>(); }
    // Starts from an empty mesh on each call, so a test can change the Image and populate again
    // without old vertices mixing in.
    Mesh Populate() const {
        Mesh mesh;
        Target->PopulateMesh(mesh);
        return mesh;
    }
    Image* Target;
};
} // namespace

TEST(ImageTest, RadialFillCoversItsShareOfTheRectFromTheOrigin) {
    using Origin = Image::FillOrigin;
    // Bounds are X, Y, width and height in local space with Y up. A quarter clockwise from the top
    // is the upper right quadrant, {0, 0, 100, 50}. An eighth from the right must cover 20000 *
    // 0.125 = 2500, half of its 100 x 50 quadrant, so the cut runs to the rect's corner; a true 45
    // degree cut would cover 3750 there.
    const struct {
        float Amount;
        Origin Start;
        bool Clockwise;
        Rect Bounds; // of the covered part
    } cases[] = {
        {0.25f, Origin::Top, true, {0, 0, 100, 50}},       {0.25f, Origin::Top, false, {-100, 0, 100, 50}},
        {0.25f, Origin::Left, true, {-100, 0, 100, 50}},   {0.5f, Origin::Bottom, true, {-100, -50, 100, 100}},
        {0.125f, Origin::Right, true, {0, -50, 100, 50}},  {1.0f, Origin::Top, true, {-100, -50, 200, 100}},
    };
    for (const auto& c : cases) {
        ImageScene scene;
        scene.Target->SetType(Image::Type::Filled);
        scene.Target->SetFillAmount(c.Amount);
        scene.Target->SetFillOrigin(c.Start);
        scene.Target->SetFillClockwise(c.Clockwise);
        const Mesh mesh = scene.Populate();
        SCOPED_TRACE(testing::Message() << c.Amount << " origin " << static_cast<int>(c.Start) << " cw " << c.Clockwise);
        float area = 0.0f;
        for (const Triangle& t : Triangles(mesh)) {
            // The same turning sense as Mesh::AddQuad, whichever way the fill runs.
            EXPECT_LE(SignedArea(t), 0.0f);
            area += std::abs(SignedArea(t));
        }
        // The area alone would accept a fill in the wrong place, and the bounds alone one with
        // holes or overlaps, so both are checked. Absolute areas are summed, which makes
        // overlapping triangles count twice and fail here.
        EXPECT_NEAR(area, 20000.0f * c.Amount, 0.5f);
        for (const Vertex& v : mesh.Vertices) {
            EXPECT_GE(v.Position.X, c.Bounds.XMin() - 1e-3f);
            EXPECT_LE(v.Position.X, c.Bounds.XMax() + 1e-3f);
            EXPECT_GE(v.Position.Y, c.Bounds.YMin() - 1e-3f);
            EXPECT_LE(v.Position.Y, c.Bounds.YMax() + 1e-3f);
            // Maps the rect linearly to 0..1, so (-100, -50) gives (0, 0) and (0, 0) gives (0.5,
            // 0.5). The fill must cut the sprite where it lies and not squeeze it into the covered
            // part.
            const Vector2 expectedUv{(v.Position.X + 100) / 200, (v.Position.Y + 50) / 100};
            EXPECT_TRUE(Vector2::Approximately(v.UV, expectedUv, 1e-5f)) << v.UV << " at " << v.Position;
        }
    }
}

TEST(ImageTest, EmptyFillDrawsNothing) {
    ImageScene scene;
    scene.Target->SetType(Image::Type::Filled);
    scene.Target->SetFillAmount(0.0f);
    // Counts triangles and not vertices: unused vertices would draw nothing and are allowed.
    EXPECT_TRUE(Triangles(scene.Populate()).empty());
}

TEST(ImageTest, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
    ImageScene scene;
    Sprites::SetSize("panel", 64, 64);
    scene.Target->SetSprite("panel");
    scene.Target->SetType(Image::Type::Sliced);
    scene.Target->SetSliceBorder({.Left = 16, .Right = 16, .Top = 16, .Bottom = 16});
    Mesh mesh = scene.Populate();
    ASSERT_EQ(mesh.Parts.size(), 1u);
    EXPECT_EQ(mesh.Parts[0].Texture, "panel");
    // Nine quads with four vertices and six indices apiece. These are assertions where the code
    // below indexes into the arrays, so a wrong count ends the test before an access out of range.
    ASSERT_EQ(mesh.Vertices.size(), 9u * 4u);
    EXPECT_EQ(mesh.Parts[0].Indices.size(), 9u * 6u);
    // Quads run row by row from the bottom-left, corners given from their bottom-left.
    const Vertex& bottomLeft = mesh.Vertices[0];
    // Quad 4 is the second of three in the second of three rows, and its vertices start at 4 * 4 =
    // 16.
    const Vertex& middle = mesh.Vertices[4 * 4];
    EXPECT_EQ(bottomLeft.Position, Vector3(-100, -50, 0));
    EXPECT_EQ(mesh.Vertices[2].Position, Vector3(-84, -34, 0));
    EXPECT_EQ(middle.Position, Vector3(-84, -34, 0));
    // The border takes 16 of the sprite's 64 pixels, so the middle runs from 16 / 64 = 0.25 to
    // 0.75 in UV, whatever size it is stretched to.
    EXPECT_EQ(middle.UV, Vector2(0.25f, 0.25f));
    EXPECT_EQ(mesh.Vertices[4 * 4 + 2].UV, Vector2(0.75f, 0.75f));

    // Border units halve with twice the pixels per unit, and shrink to fit a rect too small for them.
    scene.Target->SetPixelsPerUnitMultiplier(2.0f);
    EXPECT_EQ(scene.Populate().Vertices[2].Position, Vector3(-92, -42, 0));
    scene.Target->GetTransform().SetSizeDelta({20, 100});
    scene.Target->SetPixelsPerUnitMultiplier(1.0f);
    // The rect now runs from -10 to 10 in X. Left and right borders need 32 of its 20 units, so
    // both shrink by 20 / 32 to 10 and meet at X 0. The height still has room, so the vertical
    // border stays 16 and ends at -50 + 16 = -34.
    EXPECT_EQ(scene.Populate().Vertices[2].Position, Vector3(0, -34, 0));

    // Without a known sprite size there is nothing to slice by.
    scene.Target->SetSprite("unknown");
    EXPECT_EQ(scene.Populate().Vertices.size(), 4u);
}

TEST(ImageTest, SimpleImageIsOneQuadThatCanKeepTheSpriteAspect) {
    ImageScene scene;
    Sprites::SetSize("wide", 100, 25);
    scene.Target->SetSprite("wide");
    scene.Target->SetColor({1, 0, 0, 0.5f});
    Mesh mesh = scene.Populate();
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    EXPECT_EQ(mesh.Vertices[0].Position, Vector3(-100, -50, 0));
    EXPECT_EQ(mesh.Vertices[2].UV, Vector2(1, 1));
    EXPECT_EQ(mesh.Vertices[1].Tint, Color(1, 0, 0, 0.5f));
    scene.Target->SetPreserveAspect(true);
    mesh = scene.Populate();
    // The sprite is 4:1 and the rect 2:1, so the width limits it: 200 / 4 = 50 high, centred from
    // -25 to 25.
    EXPECT_EQ(mesh.Vertices[0].Position, Vector3(-100, -25, 0));
    EXPECT_EQ(mesh.Vertices[2].Position, Vector3(100, 25, 0));
}

TEST(ImageTest, HorizontalFillFromTheRightKeepsTheRightPartOfTheSprite) {
    ImageScene scene;
    scene.Target->SetType(Image::Type::Filled);
    scene.Target->SetFillMethod(Image::FillMethod::Horizontal);
    scene.Target->SetFillOrigin(Image::FillOrigin::Right);
    scene.Target->SetFillAmount(0.25f);
    const Mesh mesh = scene.Populate();
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    // A quarter of 200 is 50, so the covered part starts at X 50, where the UV is (50 + 100) / 200
    // = 0.75.
    EXPECT_EQ(mesh.Vertices[0].Position, Vector3(50, -50, 0));
    EXPECT_EQ(mesh.Vertices[0].UV, Vector2(0.75f, 0));
    EXPECT_EQ(mesh.Vertices[2].Position, Vector3(100, 50, 0));
}
