#pragma once
// The drawing context of the panel instrument being drawn: where its images
// lie in the atlas, whether it has power, how it is lit. The instrument
// families and the drawing primitives read it; the panel draw makes an
// instrument current with set_ins. It always describes the panel of the
// user's aircraft (slot 0). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "utl/data_ref.h"
#include "veh/veh_panl.h"

class TEX_obj;
class veh_class;

// The drawing pass: 0 the panel pass (the 2-D panel, the whole-panel
// texture), 1 the lit texture pass, 2 the day texture pass of the 3-D
// cockpit, 3 and 4 the unlit sub-passes of passes 0 and 1, 5 the lit
// sub-pass.
enum panel_draw_type : std::int32_t {
  panel_pass_panel = 0,
  panel_pass_lit_tex = 1,
  panel_pass_day_tex = 2,
  panel_pass_unlit_panel = 3,
  panel_pass_unlit_lit_tex = 4,
  panel_pass_lit_sub = 5,
};

// Image layers per instrument; instrument i's layer n has its day image at
// atlas slot 8 i + n and its lit image at 8 i + 4 + n.
inline constexpr int inst_layers = 4;
inline constexpr int inst_atlas_slots = 2 * inst_layers;
// Atlas texture t is texture-manager slot inst_atlas_first_tex + t.
inline constexpr int inst_atlas_first_tex = 846;
// The colour slot of the instrument-light colour.
inline constexpr int inst_lit_col_slot = 57;

class inst_class {
 public:
  struct ins_temp_t {
    data_ref dref_lo, dref_eq, dref_hi, dref_use;
    std::int32_t cmnd_id = 0;
    std::int32_t gen_state = 0;
    std::int32_t radio_state = 0;
    std::int32_t has_xform = 0;
    double xform[16] = {};
    float shadow = 0.0f;  // 0-1 how much the instrument lies in shadow
    float spot1 = 0.0f;   // weights of the three spot lights at the instrument
    float spot2 = 0.0f;
    float spot3 = 0.0f;
    // The editors' own images of the instrument, where the simulator draws
    // from the panel atlas and leaves them empty. Each image named holds
    // one reference on its texture.
    TEX_obj* main_image = nullptr;
    std::uint8_t main_image_failed = 0;
    TEX_obj* layer_image[inst_layers] = {};      // "-1.png" to "-4.png"
    TEX_obj* lit_layer_image[inst_layers] = {};  // "_LIT-1.png" to "_LIT-4.png"
    // The panel record as it was when the images were last prepared;
    // ins_type -1 means never.
    veh_panl_class snapshot;
    std::string problems;  // shown by the panel editor; not empty means faulty
    std::int32_t main_image_w = 0;
    std::int32_t main_image_h = 0;

    ins_temp_t() = default;
    // A copy takes a further reference on each image; the data references
    // hold nothing worth copying.
    ins_temp_t(const ins_temp_t& o);
    ins_temp_t& operator=(const ins_temp_t& o);
    ~ins_temp_t();
    // Gives back all nine image references and clears them.
    void drop_images();
    // Gives back one reference and clears it.
    static void drop(TEX_obj*& t);
  };

  // Sizes the side tables to plane's panel and prepares every generic
  // instrument's data references, command and projection.
  void init_inst_for_plane(veh_class* plane);
  // Makes record i current (i >= 0) or resets to the neutral state.
  void set_ins(int i);
  // The instrument-light colour into colour slot 57: col_type 0 and 1
  // instrument lighting, 2 the HUD; anything else is a programming error.
  void set_lit_col(int col_type);
  // The OpenGL colour (and blending) for one image of the current
  // instrument: sel 0 the unlit colour, else the lit one.
  void set_color(int sel, float alpha);
  // The four layers of instrument i from the images of its own record.
  void layers_from_own_images(int i);

  std::int32_t ins_num = 0;
  std::int32_t ins_type = 0;
  float ins_size = 0.0f;
  std::int32_t pwr_ins = 0;
  std::int32_t pwr_avio = 0;
  std::int32_t pwr_lit = 0;
  std::int32_t draw_base = 1;
  std::int32_t draw_lit = 1;
  std::int32_t pass = panel_pass_panel;
  std::int32_t rheo_index = 0;
  std::int32_t lit_absolute = 0;
  float slot_x1[inst_layers] = {};
  float slot_y1[inst_layers] = {};
  float slot_x2[inst_layers] = {};
  float slot_y2[inst_layers] = {};
  float tex_w[inst_layers] = {};
  float tex_h[inst_layers] = {};
  float slot_w[inst_layers] = {};
  float slot_h[inst_layers] = {};
  float clip_l = 0.0f;
  float clip_b = 0.0f;
  float clip_r = 0.0f;
  float clip_t = 0.0f;
  std::int32_t clip_on = 0;
  std::int32_t tex_draw[inst_layers] = {};
  std::int32_t tex_lit[inst_layers] = {};
  std::vector<std::vector<float>> ins_smooth;
  std::vector<ins_temp_t> ins_temp;
};

extern inst_class inst;

// The current instrument's light brightness, 0 to 1: its rheostat scaled
// for the sky (1 without a rheostat), 0 while the instrument lights fail.
float inst_lit_brightness();
// The HUD's grey level: its brightness knob, scaled for the sky unless the
// instrument is lit absolutely, 0 below the dim floor or with the HUD's
// lights failed.
float inst_hud_brightness();

// Normal and additive ("glow") blending, each aware of a render target
// with four colour attachments.
void OGL_nrml_colors();
void OGL_glow_colors();

// The bus tests of the user's aircraft: a mask of bus bits (1 = bus 1 up
// to 32 = bus 6) is live when one of its buses is; the four-bus form looks
// at buses 4 to 1 only. A bus is live when the aircraft has it, it has not
// failed and its voltage is above the low battery limit.
bool inst_bus_live(int mask);
bool inst_four_bus_live(int mask);
