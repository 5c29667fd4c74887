// An editable triangle mesh (vertices, texture coordinates, colours, triangles), and the
// components that draw one: MeshFilter holds it, MeshRenderer draws it through its material's
// main texture and colour at the object's placement.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Bounds {
    Vector3 center, size;
    Vector3 min() const { return center - size * 0.5f; }
    Vector3 max() const { return center + size * 0.5f; }
};

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;       // one per vertex, or empty (all 0)
    std::vector<Color> colors;     // one per vertex, or empty (white)
    std::vector<Vector3> normals;

    const std::vector<int>& triangles() const { return triangles_; }
    // Three indices per triangle, each naming a vertex; otherwise std::invalid_argument.
    void SetTriangles(std::vector<int> triangles, int submesh = 0);
    void SetVertices(std::vector<Vector3> v) { vertices = std::move(v); }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    void MarkDynamic() {}
    void RecalculateBounds();
    void RecalculateNormals();  // flat normals per triangle, averaged at shared vertices
    const Bounds& bounds() const { return bounds_; }
    void Clear();

private:
    std::vector<int> triangles_;
    Bounds bounds_;
};

using MeshPtr = std::shared_ptr<Mesh>;

class MeshFilter : public Component {
public:
    const MeshPtr& sharedMesh() const { return mesh_; }
    void SetSharedMesh(MeshPtr mesh) { mesh_ = std::move(mesh); ownCopy_ = false; }
    // This filter's own copy, made on first use (an empty mesh when none was set).
    Mesh& mesh();

private:
    MeshPtr mesh_;
    bool ownCopy_ = false;
};

class MeshRenderer : public Renderer {
public:
    void Collect(RenderContext& context) override;
};

}  // namespace engine
