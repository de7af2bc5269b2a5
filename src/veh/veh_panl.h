#pragma once
// One panel instrument record of a design: the aircraft file keeps these in
// its panel sections, the panel draws them and the aircraft editor edits
// them. The comments name the panel-text keyword of each field.
#include <cstdint>
#include <string>

inline constexpr int panl_name_len = 150;  // each data reference, image and command text
inline constexpr int panl_label_len = 20;
inline constexpr int panl_key_frames = 10;

class veh_panl_class {
 public:
  // Defined once in the source file: the record is large, and copies made
  // inline in every file that includes it cost most of the build.
  veh_panl_class();
  veh_panl_class(const veh_panl_class&);
  veh_panl_class(veh_panl_class&&) noexcept;
  veh_panl_class& operator=(const veh_panl_class&);
  veh_panl_class& operator=(veh_panl_class&&) noexcept;
  ~veh_panl_class();
  char pngfile[panl_name_len] = {};     // "IMAGE"
  char dataref_lo[panl_name_len] = {};  // "SHOW_LESS"
  char dataref_eq[panl_name_len] = {};  // "SHOW_EQUAL"
  char dataref_hi[panl_name_len] = {};  // "SHOW_GREATER"
  char dataref_use[panl_name_len] = {};  // "DATAREF"
  char cmdstring[panl_name_len] = {};   // "COMMAND"
  float check_lo = 0.0f;  // the values of the three show conditions
  float check_eq = 0.0f;
  float check_hi = 0.0f;
  std::int32_t lighting_mode = 0;  // "LIGHT_MODE"
  std::int32_t bus_src = 0;        // "BUS_SRC", a bit mask
  std::int32_t digits = 3;         // "DIGITS"
  std::int32_t decimals = 0;       // "DECIMALS"
  // The array index written after each data-reference name; -1 none.
  std::int32_t dref_use_idx = -1;
  std::int32_t dref_lo_idx = -1;
  std::int32_t dref_eq_idx = -1;
  std::int32_t dref_hi_idx = -1;
  float click_rad = 10.0f;  // "CLICK_RADIUS"
  float rhe_step1 = 1.0f;   // "STEP1"
  float rhe_step2 = 1.0f;   // "STEP2"
  float lo_yel_val = 0.0f;  // "LO_YELLOW"
  float lo_red_val = 0.0f;  // "LO_RED"
  float hi_yel_val = 0.0f;  // "HI_YELLOW"
  float hi_red_val = 0.0f;  // "HI_RED"
  std::int32_t ins_type = -1;  // the instrument type; -1 none
  float ins_size = 1.0f;       // "SIZE"
  float ins_x = 0.0f;          // "POS"
  float ins_y = 0.0f;
  unsigned char ins_specs = 0;   // bit value 2 "COPILOT"
  // Bit values 1 "LOCKED", 2 "HIDE", 4 "CHAINED", 8 "GROUP_OPEN",
  // 16 "KF_WRAP_BOTTOM", 32 "KF_WRAP_TOP".
  unsigned char edit_flags = 0;
  std::int16_t parent = 0;  // 0 none, else one more than the parent group's index
  // The instrument's rectangle on the panel in panel pixels, set when the
  // panel is built; never written to the panel text.
  float box_l = 0.0f;
  float box_b = 0.0f;
  float box_r = 0.0f;
  float box_t = 0.0f;
  std::int32_t radio_type = 0;   // "RADIO_TYPE"
  std::int32_t has_detents = 0;  // "HAS_DETENTS"
  std::int32_t is_vertical = 0;  // "IS_VERTICAL"
  std::int32_t rotary_type = 0;  // "ROTARY_TYPE"
  std::int32_t deflect_src = 0;  // "DEFLECT_SRC"
  std::int32_t wrap_rheo = 0;    // "WRAP"
  std::int32_t led_rows = 0;     // "LED_ROWS"
  std::int32_t map_layer = 0;    // "MAP_LAYER", bits
  std::int32_t kf_count = 0;     // "KEY_FRAME" lines
  float kf_input[panl_key_frames] = {};
  float kf_output[panl_key_frames] = {};
  float kf_power[panl_key_frames] = {};
  char name[panl_label_len] = {};  // the label after the type name
  float dx_bl = 0.0f;  // "CORNERS"
  float dy_bl = 0.0f;
  float dx_tl = 0.0f;
  float dy_tl = 0.0f;
  float dx_br = 0.0f;
  float dy_br = 0.0f;
  float dx_tr = 0.0f;
  float dy_tr = 0.0f;
  std::int32_t is_draggable = 0;  // "IS_DRAGGABLE"
  float offset = 0.0f;            // "OFFSET"
  std::int32_t clip = 0;          // "CLIP"
  std::int32_t light_rheo = 0;    // "LIGHT_RHEOSTAT"
  float deflect_offset = 0.0f;    // "DEFLECT_PIX"
  std::int32_t period_width = 0;  // "PERIOD_WIDTH"
  std::int32_t map_orientation = 0;  // "MAP_ORIENTATION"
  std::int32_t custom_cursor = 0;    // "CURSOR"
  std::int32_t click_dx = 0;         // "CLICK_DX"
  std::int32_t click_dy = 0;         // "CLICK_DY"
  float click_rad_dy = 0.0f;         // "CLICK_RADIUS_DY"
  float needle_offset_x = 0.0f;      // "NEEDLE_OFFSET_X"
  float needle_offset_y = 0.0f;      // "NEEDLE_OFFSET_Y"
  std::string comment;  // "COMMENT"
  std::string tooltip;  // "TOOLTIP"

  // Equal as the panel sees two records: the fields that matter for the
  // type, with a float tolerance; the first difference goes to the log.
  bool operator==(const veh_panl_class& other) const;
};
