// Draw lists: batching, clipping and triangle checks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine::render {
namespace {

TEST(DrawList, BatchesRunsOfTheSameTextureBlendAndClip) {
    Texture2D a(4, 4), b(4, 4);
    DrawList list;
    list.AddRect(&a, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
    list.AddRect(&a, {10, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
    list.AddRect(&b, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
    list.AddRect(&b, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white(), BlendMode::Additive);
    // Only the clip differs from the rectangle before, and that alone must start a new command.
    list.PushClipRect({0, 0, 5, 5});
    list.AddRect(&b, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white(), BlendMode::Additive);
    list.PopClipRect();
    // Texture a was used at the start, but only neighbouring quads are joined. Merging this one
    // backwards would draw it beneath the b quads, so it becomes the fifth command.
    list.AddRect(&a, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());

    ASSERT_EQ(list.commands().size(), 5u);
    // A quad is two triangles, or six indices, so two quads give 12.
    EXPECT_EQ(list.commands()[0].indexCount, 12u);  // the first two quads share one command
    EXPECT_EQ(list.commands()[1].texture, &b);
    EXPECT_EQ(list.commands()[2].blend, BlendMode::Additive);
    EXPECT_EQ(list.commands()[3].clip, (PixelRect{0, 0, 5, 5}));
    EXPECT_FALSE(list.commands()[4].clip.has_value());
}

TEST(DrawList, NestedClipsAreCutToTheOuterOne) {
    DrawList list;
    list.PushClipRect({0, 0, 100, 100});
    list.PushClipRect({50, 80, 100, 100});
    // The inner clip would reach to (150, 180). Cut at 100 both ways, it keeps 100 - 50 = 50 in
    // width and 100 - 80 = 20 in height.
    EXPECT_EQ(list.currentClip(), (PixelRect{50, 80, 50, 20}));
    list.PushClipRect({200, 200, 10, 10});
    // Clips that do not overlap give a width of zero, not a negative one.
    EXPECT_EQ(list.currentClip()->width, 0);
    list.PopClipRect();
    list.PopClipRect();
    EXPECT_EQ(list.currentClip(), (PixelRect{0, 0, 100, 100}));
    list.PopClipRect();
    // Three pushes have been matched by three pops, so this one finds the stack empty.
    EXPECT_THROW(list.PopClipRect(), std::logic_error);
}

TEST(DrawList, TrianglesMustIndexTheirVertices) {
    DrawList list;
    Vertex v[3];
    v[1].position = {1, 0};
    v[2].position = {0, 1};
    // Two indices make no whole triangle. In the next call the count is right, but index 3 is past
    // the last of three vertices.
    EXPECT_THROW(list.AddTriangles(nullptr, v, std::vector<int>{0, 1}), std::invalid_argument);
    EXPECT_THROW(list.AddTriangles(nullptr, v, std::vector<int>{0, 1, 3}), std::out_of_range);
    list.AddTriangles(nullptr, v, std::vector<int>{0, 1, 2});
    list.AddTriangles(nullptr, v, std::vector<int>{2, 1, 0});
    ASSERT_EQ(list.commands().size(), 1u);
    // The second call's indices are moved up by the three vertices already stored, so 2, 1, 0
    // become 5, 4, 3. Vertices left behind by the refused calls would make these numbers larger.
    EXPECT_EQ(list.indices(), (std::vector<int>{0, 1, 2, 5, 4, 3}));
}

TEST(DrawList, AppendKeepsTheOtherListsIndicesPointingAtItsVertices) {
    Texture2D t(1, 1);
    DrawList first, second;
    first.AddSolidRect({0, 0, 1, 1}, Color::red());
    second.AddRect(&t, {5, 5, 1, 1}, {0, 0, 1, 1}, Color::blue());
    first.Append(second);
    ASSERT_EQ(first.commands().size(), 2u);
    const DrawCommand& appended = first.commands()[1];
    // The second list's indices count from 0, and the first list already holds four vertices.
    // Without a shift, this index would lead to the red rectangle's corner at (0, 0).
    EXPECT_EQ(first.vertices()[first.indices()[appended.firstIndex]].position, (Vector2{5, 5}));
}

}  // namespace
}  // namespace engine::render

namespace engine::render {
namespace {

TEST(ClipTriangles, CutsGeometryToTheRectangleAndInterpolatesTextureCoordinates) {
    DrawList list;
    list.AddRect(nullptr, {0, 0, 100, 100}, {0, 0, 1, 1}, Color::white());
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // The clip reaches past the square on the right, so the overlap runs from x = 50 to 100 and
    // from y = 0 to 25.
    ClipTriangles(list.vertices(), list.indices(), {50, 0, 100, 25}, vertices, indices);
    ASSERT_FALSE(indices.empty());
    float area = 0.f;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Vector2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position, c = vertices[indices[i + 2]].position;
        // Half the absolute cross product is a triangle's area, whatever its winding. Summing
        // shows both gaps and overlaps, however the cut was split into triangles.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.f;
    }
    EXPECT_NEAR(area, 50.f * 25.f, 0.5f);
    for (const Vertex& v : vertices) {
        EXPECT_GE(v.position.x, 50.f - 1e-3f);
        EXPECT_LE(v.position.y, 25.f + 1e-3f);
        // The square is 100 wide with u from 0 to 1, so a new corner at x = 50 must carry u = 0.5.
        EXPECT_NEAR(v.uv.x, v.position.x / 100.f, 1e-4f);  // uv follows the cut
        EXPECT_NEAR(v.uv.y, v.position.y / 100.f, 1e-4f);
    }
    // Emptied so that triangles from the first cut cannot be taken for output of the second.
    vertices.clear(), indices.clear();
    ClipTriangles(list.vertices(), list.indices(), {200, 200, 10, 10}, vertices, indices);
    EXPECT_TRUE(indices.empty());
}

}  // namespace
}  // namespace engine::render
