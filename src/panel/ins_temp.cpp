// The per-instrument record's image references: copies share the images,
// and every copy gives its own references back.
#include <algorithm>

#include "panel/inst_class.h"
#include "tex/tex_obj.h"

namespace {

// An empty pointer takes no reference, matching drop, which gives none back for it, so counts stay
// balanced for records with few images.
void retain(TEX_obj* t)
{
  if (t != nullptr) t->retain();
}

}  // namespace

// Copies the pointers first and then retains what they name. The four data references are left out
// and start default-made. A new field must be added here and in operator= as well, or copies lose
// it.
inst_class::ins_temp_t::ins_temp_t(const ins_temp_t& o)
    : cmnd_id(o.cmnd_id),
      gen_state(o.gen_state),
      radio_state(o.radio_state),
      has_xform(o.has_xform),
      shadow(o.shadow),
      spot1(o.spot1),
      spot2(o.spot2),
      spot3(o.spot3),
      main_image(o.main_image),
      main_image_failed(o.main_image_failed),
      snapshot(o.snapshot),
      problems(o.problems),
      main_image_w(o.main_image_w),
      main_image_h(o.main_image_h)
{
  std::copy(std::begin(o.xform), std::end(o.xform), xform);
  std::copy(std::begin(o.layer_image), std::end(o.layer_image), layer_image);
  std::copy(std::begin(o.lit_layer_image), std::end(o.lit_layer_image), lit_layer_image);
  retain(main_image);
  for (TEX_obj* t : layer_image) retain(t);
  for (TEX_obj* t : lit_layer_image) retain(t);
}

// The new references are taken by the local copy before the old ones are given back, so an image
// named by both records keeps at least one reference throughout.
inst_class::ins_temp_t& inst_class::ins_temp_t::operator=(const ins_temp_t& o)
{
  if (this == &o) return *this;
  ins_temp_t copy(o);
  // After this the nine pointers are null, so the swaps below hand nulls to the local copy.
  drop_images();
  cmnd_id = copy.cmnd_id;
  gen_state = copy.gen_state;
  radio_state = copy.radio_state;
  has_xform = copy.has_xform;
  std::copy(std::begin(copy.xform), std::end(copy.xform), xform);
  shadow = copy.shadow;
  spot1 = copy.spot1;
  spot2 = copy.spot2;
  spot3 = copy.spot3;
  main_image_failed = copy.main_image_failed;
  snapshot = copy.snapshot;
  problems = copy.problems;
  main_image_w = copy.main_image_w;
  main_image_h = copy.main_image_h;
  // The copy's references move over, so it gives nothing back.
  std::swap(main_image, copy.main_image);
  for (int k = 0; k < inst_layers; ++k) {
    std::swap(layer_image[k], copy.layer_image[k]);
    std::swap(lit_layer_image[k], copy.lit_layer_image[k]);
  }
  return *this;
}

inst_class::ins_temp_t::~ins_temp_t() { drop_images(); }

// Takes the pointer by reference so that it can be cleared; a second drop, such as the
// destructor's after an explicit drop_images, then does nothing.
void inst_class::ins_temp_t::drop(TEX_obj*& t)
{
  if (t != nullptr) t->release_kill();
  t = nullptr;
}

void inst_class::ins_temp_t::drop_images()
{
  drop(main_image);
  for (TEX_obj*& t : layer_image) drop(t);
  for (TEX_obj*& t : lit_layer_image) drop(t);
}
