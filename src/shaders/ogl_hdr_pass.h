#pragma once
// A full-surface pass: while one lives, the viewport covers the whole
// current drawing surface and the matrices are identities under an
// orthographic projection of the surface's pixels, and nothing is culled
// whichever way the caller winds its front faces; all are put back when it
// ends.
class hdr_surface_pass {
 public:
  hdr_surface_pass();
  ~hdr_surface_pass();
  hdr_surface_pass(const hdr_surface_pass&) = delete;
  hdr_surface_pass& operator=(const hdr_surface_pass&) = delete;

 private:
  bool culling_;
};

// One quad over the current drawing surface (its size read now) with
// texture coordinates 0 ... 1.
void hdr_draw_surface_quad();
