// Mesh data and its drawing.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void Mesh::SetTriangles(std::vector<int> triangles, int) {
    if (triangles.size() % 3 != 0) throw std::invalid_argument("Mesh::SetTriangles: indices come in threes");
    for (int i : triangles)
        if (i < 0 || i >= vertexCount()) throw std::invalid_argument("Mesh::SetTriangles: index outside the vertices");
    triangles_ = std::move(triangles);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_ = {(lo + hi) * 0.5f, hi - lo};
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n, normals[b] += n, normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
}

void Mesh::Clear() {
    vertices.clear(), uv.clear(), colors.clear(), normals.clear(), triangles_.clear();
    bounds_ = {};
}

Mesh& MeshFilter::mesh() {
    if (!ownCopy_) {
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        ownCopy_ = true;
    }
    return *mesh_;
}

void MeshRenderer::Collect(RenderContext& context) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    const Mesh& mesh = *filter->sharedMesh();
    const std::vector<int>& triangles = mesh.triangles();
    if (triangles.empty()) return;
    // Triangles may have been set before vertices were removed: draw only what still fits.
    for (int i : triangles)
        if (i >= mesh.vertexCount()) return;
    Matrix4x4 world = transform().localToWorldMatrix();
    const Material& mat = *sharedMaterial();
    Color tint = mat.color();
    std::vector<render::Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        // Mesh texture coordinates have v up; draw lists count v from the top. A mesh without
        // them samples the texture's first texel (v 0, not 1, which lies past a small texture's
        // last row, where the software rasteriser drops the triangle).
        const Vector2 uv = i < mesh.uv.size() ? Vector2{mesh.uv[i].x, 1.f - mesh.uv[i].y} : Vector2{};
        vertices.push_back({context.ToPixels(world.MultiplyPoint(mesh.vertices[i])), render::ToRgba8(c * tint), uv});
    }
    TexturePtr texture = mat.mainTexture();
    render::BlendMode blend = mat.mode() == RenderMode::Additive ? render::BlendMode::Additive : render::BlendMode::Alpha;
    context.list.AddTriangles(texture.get(), vertices, triangles, blend);
}

}  // namespace engine
