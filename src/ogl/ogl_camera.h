#pragma once
// The camera of all 3-D and 2-D drawing: a projection (orthographic box or
// perspective frustum) with the data to cull against it, and the modelview
// from the local world frame to eye space (OpenGL's: -z ahead, +y up). It
// only computes; whoever sets up a viewport or composes a view loads its
// matrices into OpenGL. Plain data: copies are whole-record copies.

#include <initializer_list>

#include "utl/stats.h"

class xcam_class {
 public:
  // Identity matrices, orthographic, modelview stale; the rest is left as
  // it is (zero for the global).
  xcam_class();
  // Copies src when it is not null; with null nothing is set and the
  // caller assigns a camera before any use.
  explicit xcam_class(const xcam_class* src);
  xcam_class(const xcam_class&) = default;
  xcam_class& operator=(const xcam_class&) = default;

  void Identity();
  void Translate(float x, float y, float z);
  void Rotate(float angle, float x, float y, float z);
  void LookAtPtFromPt(float eye_x, float eye_y, float eye_z, float at_x, float at_y, float at_z,
                      float up_x, float up_y, float up_z);
  // Looks at (x, y, z) from dist away in the direction given by the angles
  // a (around y) and b (above the horizon), in degrees.
  void LookAtPtFromDir(float x, float y, float z, float a, float b, float dist);

  // An orthographic box, as glOrtho takes it.
  void SetupOrtho(float left, float right, float bottom, float top, float near_d, float far_d);
  // A perspective frustum, as glFrustum takes it, with its side planes.
  void SetupFrustum(float left, float right, float bottom, float top, float near_d, float far_d);
  // fovy: the full vertical field of view in degrees; aspect: width / height.
  void SetupPerspective(float fovy, float aspect, float near_d, float far_d);

  // Culls beyond dist, never beyond the real far plane; the projection
  // keeps its depth range.
  void SetFakeFarClippingPlane(float dist);
  void ResetFakeFarClippingPlane();

  // False, writing nothing, for an orthographic camera; otherwise the mean
  // cosines of the horizontal and vertical half-angles.
  bool GetFOVHalfCosines(float* horizontal, float* vertical) const;
  // The camera's right and up axes in the world frame.
  void CalcBillboardCamera(float right[3], float up[3]);
  // Facing the camera but with a level right axis.
  void CalcBillboardGround(float right[3], float up[3]);
  // The camera's depth axis (eye-space z) in the world frame.
  void CalcDepthAxis(float axis[3]);
  // A world point in interface points of the current 2-D drawing frame.
  // viewport: x, y, width, height in pixels, or null for OpenGL's current.
  void mtr_to_pix(const float point[3], float pixel[2], const float* viewport) const;
  // World bounds of the part of the view volume no farther than dist ahead
  // and between the heights y_low and y_high; false when that is empty or a
  // matrix cannot be inverted.
  bool GetFrustumBounds(float dist, float y_low, float y_high, float mins[3], float maxs[3]) const;
  // Becomes an orthographic light camera looking along dir whose box holds
  // the viewer's volume from near_frac to far_frac of its depth, padded
  // toward the light. Unchanged when a viewer matrix cannot be inverted.
  void LookAtCamera(const xcam_class& viewer, const float dir[3], float dist, float near_frac,
                    float far_frac);

  // Conservative: a sphere straddling a plane counts as visible. Uses the
  // stored modelview; called once per candidate object, so kept inline.
  bool SphereVisible(float x, float y, float z, float radius) const
  {
    const float* m = modelview;
    const float ez = m[2] * x + m[6] * y + m[10] * z + m[14];
    if (ez - radius > near_z || ez + radius < fake_far_z)
      return false;
    const float ex = m[0] * x + m[4] * y + m[8] * z + m[12];
    const float ey = m[1] * x + m[5] * y + m[9] * z + m[13];
    if (ortho)
      return !(ex + radius < ortho_left || ex - radius > ortho_right || ey + radius < ortho_bottom ||
               ey - radius > ortho_top);
    for (const float* n : {bottom_plane, left_plane, right_plane, top_plane})
      if (-(n[0] * ex + n[1] * ey + n[2] * ez) >= radius)
        return false;
    return true;
  }

  bool ortho;
  float near_z;      // eye-space z of the near plane: minus the near distance
  float far_z;       // eye-space z of the far plane
  float fake_far_z;  // the far plane used for culling, never beyond far_z
  // Inward unit normals of the frustum's side planes through the eye, in
  // eye space (perspective).
  float top_plane[3];
  float left_plane[3];
  float right_plane[3];
  float bottom_plane[3];
  // Box edges in eye space (orthographic).
  float ortho_top;
  float ortho_left;
  float ortho_right;
  float ortho_bottom;
  // OpenGL's modelview changed since the copy below was taken.
  bool modelview_stale;
  float projection[16];  // column-major
  float modelview[16];   // column-major

 private:
  void reread_stale_modelview();
};

// Grows the box mins..maxs by the part of the segment p1-p2 whose height
// (component 1) lies between y_low and y_high.
void accum_segment(float y_low, float y_high, const float p1[3], const float p2[3], float mins[3],
                   float maxs[3]);

// Where mtr_to_pix lands: the 2-D drawing origin that every 2-D call adds,
// and the applied interface scale (points times scale give pixels). They
// belong to the window state; the viewport set-up keeps them current.
struct xcam_2d_frame {
  float origin_x = 0.0f;
  float origin_y = 0.0f;
  float scale = 1.0f;
};
extern xcam_2d_frame xcam_2d;

extern xcam_class xcam;

// Developer switches: nonzero narrows the culling planes (kill_cull) or the
// projection (kill_clip) of SetupFrustum to the central tenth of the view.
extern UTL_stat gKillCull;
extern UTL_stat gKillClip;
// Shadow cameras push their near side toward the light by this much plus
// this ratio of the box depth, to keep casters between light and slice.
extern UTL_stat gExtraNearConst;
extern UTL_stat gExtraNearRatio;
