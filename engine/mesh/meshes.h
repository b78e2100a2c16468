// Generators of basic shapes. All are white, centred on the origin and have y as their axis, unless they say
// otherwise. Round shapes are shaded smoothly; Faceted gives any of them the low-poly look.
#pragma once

#include <functional>
#include <vector>

#include "engine/mesh/mesh.h"

namespace Daub::Meshes {

// In the xy plane and facing -z, as a camera without rotation sees it. The vertices are bottom left, bottom right, top
// left, top right.
Mesh Quad(Vec2 size = Vec2(1));
// The same laid flat and facing up, its top edge towards +z.
Mesh Plane(Vec2 size = Vec2(1));
// Flat and facing up, with the texture laid on as on a Plane.
Mesh Disc(float radius = 0.5F, int segments = 24);

// Each face shows the whole texture.
Mesh Box(Vec3 size = Vec3(1));
// Each rounded edge is made of 2 * `steps` strips.
Mesh RoundedBox(Vec3 size, float radius, int steps = 2);
// Every edge is cut off by one flat strip.
Mesh BevelledBox(Vec3 size, float bevel);

// The texture's u runs around the axis, with 0.5 facing -z, and v from top to bottom.
Mesh Sphere(float radius = 0.5F, int segments = 24, int rings = 16);
// 20 * frequency^2 triangles of nearly even size, without texture coordinates. At 6 it keeps closer to the sphere than
// Sphere(radius, 32, 16), which has a third more triangles.
Mesh Geosphere(float radius = 0.5F, int frequency = 2);
// The same at a frequency of 2^subdivisions.
Mesh Icosphere(float radius = 0.5F, int subdivisions = 1);
Mesh Cylinder(float radius = 0.5F, float height = 1, int segments = 16);
// Pointing up; cut off when it has a top radius.
Mesh Cone(float radius = 0.5F, float height = 1, int segments = 16, float topRadius = 0);
// Lying flat. `radius` reaches the middle of the tube.
Mesh Torus(float radius, float tubeRadius, int segments = 24, int tubeSegments = 10, float degrees = 360);

// Turns a profile of (radius, y) points, given from bottom to top, about the y axis. A point given twice is a sharp
// edge; a radius of 0 closes an end. A part of a turn is centred on -z and left open at its sides.
Mesh Lathe(const std::vector<Vec2>& profile, int segments = 16, float degrees = 360);
// Gives a simple polygon in the xy plane, convex or not and in either direction, a depth along z.
Mesh Extrude(std::vector<Vec2> outline, float depth, float bevel = 0);
// Outlines to extrude, each with a corner at the top.
std::vector<Vec2> PolygonOutline(int corners, float radius);
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

// Gives every triangle its own vertices and normal.
Mesh Faceted(const Mesh& mesh);
// Blends the normals of triangles that meet at less than the angle.
Mesh Smoothed(const Mesh& mesh, float creaseDegrees = 180);
// Colours each vertex by its position.
Mesh Painted(Mesh mesh, const std::function<Color(Vec3)>& colorAt);
// Colours each triangle as a whole by its centre, which keeps the borders between colours sharp.
Mesh PaintedByFace(const Mesh& mesh, const std::function<Color(Vec3)>& colorAt);

}  // namespace Daub::Meshes
