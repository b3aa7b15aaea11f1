/*
 * Generates the vertex and index lists of the unit shapes, three indices to a triangle. Each
 * builder adds its vertices through Add in a fixed order and then works out the indices from that
 * order, so the two steps must change together. The curved shapes repeat their first column at the
 * end, so the index arithmetic needs no wrap-around.
 */
#include "platform/window/mesh_data.h"

#include <cmath>

namespace pl {

void MeshData::Add(const Vector3& p, const Vector3& n, const Color& c) {
    vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
}

MeshData MeshData::Box() {
    MeshData m;
    // Each face gets four vertices of its own, 24 in all, because a corner shared by three faces
    // could not hold three flat normals.
    const Vector3 normals[6] = {Vector3::right(), Vector3::left(),    Vector3::up(),
                                Vector3::down(),  Vector3::forward(), Vector3::back()};
    for (const Vector3& n : normals) {
        // Two axes across the face.
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3::right() : Vector3::up();
        const Vector3 v = Vector3::Cross(n, u);
        // Taken before the four Adds, so it is the index of this face's first corner.
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        const Vector3 c = n * 0.5f;
        m.Add(c - u * 0.5f - v * 0.5f, n);
        m.Add(c + u * 0.5f - v * 0.5f, n);
        m.Add(c + u * 0.5f + v * 0.5f, n);
        m.Add(c - u * 0.5f + v * 0.5f, n);
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}

MeshData MeshData::Sphere(int rings, int segments) {
    MeshData m;
    for (int i = 0; i <= rings; ++i) {
        const float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            const Vector3 p{std::sin(theta) * std::cos(phi), std::cos(theta),
                            std::sin(theta) * std::sin(phi)};
            // On a sphere of radius 1 around the origin the position is also the unit normal.
            m.Add(p, p);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(rings); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            // a and b are neighbours in one column, a row apart. By default a row is 21 vertices,
            // so i = 1, j = 2 gives a = 23 and b = 44.
            const std::uint32_t a = i * row + j, b = a + row;
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return m;
}

MeshData MeshData::Cylinder(int segments) {
    MeshData m;
    for (int j = 0; j <= segments; ++j) {
        const float phi = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
        const Vector3 n{std::cos(phi), 0, std::sin(phi)};
        m.Add(n + Vector3{0, -0.5f, 0}, n);
        m.Add(n + Vector3{0, 0.5f, 0}, n);
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
        // Vertices come in pairs, the even index at the bottom and the odd one above it.
        const std::uint32_t a = j * 2;
        m.indices.insert(m.indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    return m;
}

MeshData MeshData::Quad() {
    MeshData m;
    const Vector3 up = Vector3::up();
    m.Add({-0.5f, 0, -0.5f}, up);
    m.Add({0.5f, 0, -0.5f}, up);
    m.Add({0.5f, 0, 0.5f}, up);
    m.Add({-0.5f, 0, 0.5f}, up);
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

}  // namespace pl
