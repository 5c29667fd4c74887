// Flat-shaded rippling mesh.
#include "shell/presentation/PolyWave.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"

namespace popshop {

namespace {

// Awake splits the mesh so that no two triangles share a vertex, which lets RecalculateNormals
// give each triangle one flat normal. It keeps the shared vertices and the index behind each
// corner. Update works out one height per shared vertex and copies it to the corners, so
// neighbouring triangles stay joined while they move.
template <class T>
std::vector<T> PerCorner(const std::vector<T>& perVertex, const std::vector<int>& triangles) {
    std::vector<T> flat;
    if (perVertex.empty()) return flat;
    flat.reserve(triangles.size());
    for (int index : triangles) flat.push_back(perVertex[static_cast<std::size_t>(index)]);
    return flat;
}

}  // namespace

void PolyWave::Awake() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) return;
    engine::Mesh& mesh = filter->mesh();
    mesh.MarkDynamic();
    const std::vector<int> triangles = mesh.triangles();
    ground_ = mesh.vertices;
    corners_ = triangles;
    vertices_ = PerCorner(mesh.vertices, triangles);
    mesh.uv = PerCorner(mesh.uv, triangles);
    mesh.colors = PerCorner(mesh.colors, triangles);
    std::vector<int> renumbered(triangles.size());
    for (std::size_t i = 0; i < renumbered.size(); ++i) renumbered[i] = static_cast<int>(i);
    mesh.SetVertices(vertices_);
    mesh.SetTriangles(std::move(renumbered));
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
    mesh_ = &mesh;
    // HeightAt works with squared distances and takes no root, so the length is squared once to
    // match: 0.75 becomes 0.5625.
    waveLength *= waveLength;
}

float PolyWave::HeightAt(float x, float z, float t) const {
    const engine::Vector3& o = waveOriginPosition;
    const float d = (x - o.x) * (x - o.x) + o.y * o.y + (z - o.z) * (z - o.z);
    // With waveLength at 0.5625, a squared distance of 0.75 leaves 0.1875, a third of a cycle or
    // about 2.09 radians.
    const float phase = std::fmod(d, waveLength) / waveLength * TwoPi;
    return waveHeight * std::sin(t * TwoPi * waveFrequency + phase);
}

void PolyWave::Update() {
    // The length is a divisor in HeightAt, so 0 must not get through; this form also turns away a
    // value that is not a number.
    if (!mesh_ || !(waveLength > 0.f)) return;
    // Each corner shares its height with the others on the same vertex: worked out once a vertex.
    const float t = engine::Time::time();
    heights_.resize(ground_.size());
    for (std::size_t i = 0; i < ground_.size(); ++i) heights_[i] = HeightAt(ground_[i].x, ground_[i].z, t);
    for (std::size_t i = 0; i < vertices_.size(); ++i) vertices_[i].y = heights_[static_cast<std::size_t>(corners_[i])];
    mesh_->vertices = vertices_;
    mesh_->RecalculateNormals();
}

}  // namespace popshop
