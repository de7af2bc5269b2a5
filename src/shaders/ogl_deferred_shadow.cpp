#include "shaders/ogl_deferred_shadow.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/ogl_matrix_utils.h"
#include "shaders/ogl_deferred.h"
#include "shaders/ogl_shadow.h"
#include "shaders/shader_matrices.h"

namespace gbuffer_shadows {
int gShadowCount = 0;
float gShadowMat[gbuffer_max_cascades][16] = {};
float gShadowRangeStart[gbuffer_max_cascades] = {};
float gShadowRangeEnd[gbuffer_max_cascades] = {};
float gShadowFadeStart = 0.0f;
float gShadowFadeEnd = 0.0f;
int gShadowAOLevel = 0;
}  // namespace gbuffer_shadows

namespace gs = gbuffer_shadows;

namespace {

// (k, -from * k) with k = 1 / (to - from): 0 at from, 1 at to. A ramp of
// no length (or one from values that are not numbers) gives (0, 0), which
// never fades, rather than an infinite slope.
void ramp(float from, float to, float* out)
{
  const float k = 1.0f / (to - from);
  if (!std::isfinite(k) || !std::isfinite(-from * k)) {
    out[0] = out[1] = 0.0f;
    return;
  }
  out[0] = k;
  out[1] = -from * k;
}

}  // namespace

void OGL_SetShadowCountGBuffer(int count, float fade_start, float fade_end, int level)
{
  // The count comes from tunables; the level must leave a cascade before it.
  gs::gShadowCount = std::clamp(count, 0, gbuffer_max_cascades);
  gs::gShadowFadeStart = fade_start;
  gs::gShadowFadeEnd = fade_end;
  gs::gShadowAOLevel = gs::gShadowCount > 0 ? std::clamp(level, 1, gs::gShadowCount) : 0;
}

void OGL_SetShadowMatrixGBuffer(int index, const float projection[16], const float modelview[16], float range_start,
                                float range_end)
{
  if (index < 0 || index >= gbuffer_max_cascades) return;
  if (!OGL_shadow_eye_to_map(gs::gShadowMat[index], projection, modelview)) return;
  gs::gShadowRangeStart[index] = range_start;
  gs::gShadowRangeEnd[index] = range_end;
}

void OGL_gbuffer_cascade_blend(int i, float out[4])
{
  out[0] = gs::gShadowRangeStart[i];
  out[1] = gs::gShadowRangeEnd[i];
  out[2] = out[3] = 0.0f;
  if (i + 1 < gs::gShadowCount) {
    // The blend runs over the overlap: 0 where the next cascade starts, 1
    // where this one ends.
    ramp(gs::gShadowRangeStart[i + 1], gs::gShadowRangeEnd[i], out + 2);
  }
}

void OGL_gbuffer_shadow_fade(float out[4])
{
  ramp(gs::gShadowFadeStart, gs::gShadowFadeEnd, out);
  const int level = gs::gShadowAOLevel;
  if (level >= gs::gShadowCount || level < 1) {
    out[2] = out[0];
    out[3] = out[1];
  } else {
    ramp(gs::gShadowRangeStart[level], gs::gShadowRangeEnd[level - 1], out + 2);
  }
}
