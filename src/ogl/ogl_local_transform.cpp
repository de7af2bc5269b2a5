/*
 * Holds one matrix for the process, made the identity during static initialisation; a pointer from
 * the getter sees every later set or reset.
 */
#include "ogl/ogl_local_transform.h"

#include <algorithm>

#include "ogl/ogl_matrix_utils.h"

namespace {

struct identity_matrix {
  float m[16];
  identity_matrix() { setIdentityMatrixf(m); }
};

identity_matrix local_transform;

}  // namespace

float* OGL_get_local_transform() { return local_transform.m; }

void OGL_set_local_transform(const float m[16]) { std::copy(m, m + 16, local_transform.m); }

void OGL_reset_local_transform() { setIdentityMatrixf(local_transform.m); }
