#pragma once
// The ground quad of a shadow texture: where the unit square of the texture
// meets a plane, in world space.
#include "shaders/ogl_shadow_geometry.h"

// shadow_matrix: world to shadow-texture coordinates (affine, as the sphere
// form of the shadow pass makes it). Writes the points above the texture
// corners (0, 0), (0, 1), (1, 1), (1, 0) that lie on the plane through
// point with the given normal. When the plane holds the texture's depth
// axis, the caller's values of quad are mapped back instead; when the
// matrix has no inverse, quad is left as it was.
void OGL_shadow_get_quad(const float shadow_matrix[16], const Point3& point, const Vector3& normal, Point3 quad[4]);
