#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void AddQuadOf(Mesh& mesh, const std::string& texture) { mesh.AddQuad(texture, {}, {}, {}, {}); }
} // namespace

// A cleared mesh reuses its parts' storage; the refill must still read as a fresh one: parts in
// the new first-use order, with none of the old triangles.
TEST(MeshTest, AMeshFilledAgainAfterClearReadsAsAFreshOne) {
    Mesh mesh;
    AddQuadOf(mesh, "a");
    AddQuadOf(mesh, "b");
    AddQuadOf(mesh, "a");
    mesh.Clear();
    AddQuadOf(mesh, "b");
    AddQuadOf(mesh, "c");

    ASSERT_EQ(mesh.Parts.size(), 2u);
    EXPECT_EQ(mesh.Parts[0].Texture, "b");
    EXPECT_EQ(mesh.Parts[0].Indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.Parts[1].Texture, "c");
    EXPECT_EQ(mesh.Parts[1].Indices, (std::vector<uint32_t>{4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(mesh.Vertices.size(), 8u);
}
