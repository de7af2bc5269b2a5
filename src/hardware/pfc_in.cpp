/*
 * Cuts the console's serial bytes into messages and turns its analog channels into flight-control,
 * engine and trim settings. pfc_input_step finds the messages and gives them to UTIL_cirrus_read,
 * which stores and scales a matching channel in joys and then passes the message to pfc_switches.
 * UTIL_cirrus_axis and pfc_trim_step work from the stored values, not from the messages, so a
 * control keeps its last position while the line is quiet. A stored value below -1 marks a channel
 * that has not been received.
 */
#include <algorithm>
#include <cstring>

#include "fm/flt.h"
#include "hardware/hard.h"
#include "hardware/pfc.h"
#include "hardware/serial_port.h"
#include "input/joys.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/otto.h"
#include "veh/veh.h"

double ignore_until = 0.0;
// Takes the wheel's position while the autopilot has the trim in motion and keeps the last one
// afterwards.
float pote_trim = 0.0f;

namespace {

unsigned char XBYT_PFC_in[pfc_buffer_bytes] = {};
// An id byte that ended one read before its value arrived; 0 means none, which is unambiguous
// because ids start at 0x80.
unsigned char extra_char = 0;
float prev_time = 0.0f;

enum channel_shape { one_sided, one_sided_reversed, centred_squared, centred_linear };

// An entry's place in the table is also its index in the joys.PFC_axis_ arrays and the number
// given to ch and received, so entries cannot be reordered on their own.
struct channel {
  unsigned char id;
  channel_shape shape;
};
// Channels 0 to 15: quadrant levers 1 to 6, yoke roll and pitch, pedals,
// aileron trim, pitch-trim wheel, rudder trim, toe brakes, cowl sliders.
constexpr channel channels[joy_pfc_axes] = {
    {0x85, one_sided},       {0x89, one_sided},       {0x84, one_sided},       {0x88, one_sided},
    {0x83, one_sided},       {0x87, one_sided},       {0x80, centred_squared}, {0x81, centred_squared},
    {0x82, centred_squared}, {0x8C, centred_squared}, {0x8B, centred_linear},  {0x8D, centred_squared},
    {0x86, one_sided},       {0x8A, one_sided},       {0x91, one_sided_reversed}, {0x96, one_sided_reversed},
};

float centred(float r, float lo, float c, float hi, bool squared)
{
  float v = 0.0f;
  if (r <= c) {
    // A centre lying on the end stop would divide by zero, so a fixed value is used: half travel,
    // or its square.
    if (c == lo) {
      v = squared ? -0.25f : -0.5f;
    } else {
      const float t = (r - lo) / (c - lo) - 1.0f;
      // Squaring softens the response near the centre, and the minus restores the sign the square
      // loses. With limits 0 and 120 and centre 60, a reading of 30 gives t = -0.5 and so -0.25.
      v = t < -1.0f ? -1.0f : t > 0.0f ? 0.0f : (squared ? -t * t : t);
    }
  }
  // A reading exactly at the centre enters both branches and this one decides, giving 0 for a
  // normal calibration.
  if (r >= c) {
    if (c == hi) {
      v = squared ? 0.25f : 0.5f;
    } else {
      const float t = 1.0f - (r - hi) / (c - hi);
      v = t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : (squared ? t * t : t);
    }
  }
  return v;
}

void normalise(int k)
{
  const float r = joys.PFC_axis_raw[k], lo = joys.PFC_axis_min[k], c = joys.PFC_axis_cen[k], hi = joys.PFC_axis_max[k];
  float& v = joys.PFC_axis_val[k];
  switch (channels[k].shape) {
    // A channel whose limits are equal has no range to divide by and rests at the middle.
    case one_sided: v = hi == lo ? 0.5f : std::clamp((r - lo) / (hi - lo), 0.0f, 1.0f); break;
    case one_sided_reversed: v = hi == lo ? 0.5f : std::clamp(1.0f - (r - lo) / (hi - lo), 0.0f, 1.0f); break;
    case centred_squared: v = centred(r, lo, c, hi, true); break;
    case centred_linear: v = centred(r, lo, c, hi, false); break;
  }
}

bool received(int k) { return joys.PFC_axis_val[k] >= -1.0f; }
float ch(int k) { return joys.PFC_axis_val[k]; }

float rpm(const veh_class& v, float x)
{
  return v.acf_RSC_mingov_PROP + (v.acf_RSC_redline_PROP - v.acf_RSC_mingov_PROP) * x;
}

// The design records no reverser fitting yet, so the levers never select reverse.
bool has_reversers(const veh_class&) { return false; }

// The condition levers' governor range starts at 30 % of their travel.
float rpm7(const veh_class& v, float x)
{
  const float lo = v.acf_RSC_mingov_PROP, hi = v.acf_RSC_redline_PROP;
  // Lever 0.3 gives the governor minimum, 0.65 the midpoint and 1 the redline; less than 0.3 stays
  // at the minimum. The limits are sorted because std::clamp requires them in order.
  return std::clamp(lo + (hi - lo) / 0.7f * (x - 0.3f), std::min(lo, hi), std::max(lo, hi));
}

bool autothrottle_holds() { return otto.autothrottle_enabled && !flt[0].broken(0, 116, 0); }

// Quadrant layouts that are plain lever-to-engine assignments.
void quadrant(flt_class& f, const veh_class& v)
{
  auto& e = f.engn;
  // While this is true the levers leave thro alone, but the propeller and mixture levers still
  // act.
  const bool at = autothrottle_holds();
  const float L0 = ch(0), L1 = ch(1), L2 = ch(2), L3 = ch(3), L4 = ch(4), L5 = ch(5);
  const int layout = joys.eq_pfc_throt;
  // In these layouts the first lever is the speed brake, reversed so that 1 means none requested.
  if (layout == 7 || layout == 8 || layout == 9 || layout > 12) {
    f.sbrkrqst = 1.0f - L0;
    for (int k = 0; k < 8; ++k) e[static_cast<size_t>(k)].propmode = (L5 < 0.5f && has_reversers(v)) ? 3 : 1;
  }
  switch (layout) {
    case 1:
      if (!at) e[0].thro = L0;
      e[0].mixt = L4;
      break;
    case 2:
      if (!at) e[0].thro = L0;
      e[0].prop = rpm(v, L2);
      e[0].mixt = L4;
      break;
    case 4:
    case 6: {
      // Layouts 4 and 6 differ only in which pair of levers comes first: throttles then propellers
      // in 4, the reverse in 6.
      const bool four = layout == 4;
      if (!at) {
        e[0].thro = four ? L0 : L2;
        e[1].thro = four ? L1 : L3;
      }
      e[0].prop = rpm(v, four ? L2 : L0);
      e[1].prop = rpm(v, four ? L3 : L1);
      e[0].mixt = L4;
      e[1].mixt = L5;
      break;
    }
    case 3:
      if (!at) e[0].thro = L2;
      e[0].mixt = L4;
      e[0].carb_heat_ratio = 1.0f - L0;
      break;
    case 5: {
      e[0].mixt = L4;
      e[1].mixt = L5;
      e[0].propmode = L2 >= 0.2f ? 1 : 0;
      e[1].propmode = L3 >= 0.2f ? 1 : 0;
      e[0].prop = rpm7(v, L2);
      e[1].prop = rpm7(v, L3);
      if (at) break;
      const float levers[2] = {L0, L1};
      for (int k = 0; k < 2; ++k) {
        auto& en = e[static_cast<size_t>(k)];
        if (levers[k] >= 0.2f) {
          // Power starts at 0.3 and the factor is 1 / 0.7: 0.65 gives half and 1 gives full, while
          // 0.2 to 0.3 is idle.
          en.thro = std::clamp((levers[k] - 0.3f) * 1.4285715f, 0.0f, 1.0f);
          en.propmode = 1;
        } else if (has_reversers(v)) {
          en.thro = std::clamp((levers[k] - 0.2f) * -5.0f, 0.0f, 1.0f);
          en.propmode = 3;
        }
      }
      break;
    }
    case 7:
      if (!at) e[0].thro = L2, e[1].thro = L3;
      break;
    case 10:
    case 11: {
      f.sbrkrqst = 1.0f - L0;
      // Each engine has two levers, L1 with L2 and L4 with L3. The second counts only while the
      // first is below 0.1, so it has no effect with the main lever advanced.
      const bool rev1 = L1 < 0.1f && L2 < 0.9f, rev2 = L4 < 0.1f && L3 < 0.9f;
      if (!at) {
        e[0].thro = rev1 ? 1.0f - L2 : L1;
        e[1].thro = rev2 ? 1.0f - L3 : L4;
        e[0].propmode = rev1 && has_reversers(v) ? 3 : 1;
        e[1].propmode = rev2 && has_reversers(v) ? 3 : 1;
      }
      if (layout == 11) f.flaprqst = L5;
      break;
    }
    case 12: {
      const float levers[2] = {L0, L1};
      if (!at)
        for (int k = 0; k < 2; ++k) {
          auto& en = e[static_cast<size_t>(k)];
          // With this lever, 0.75 gives half power, 0.4 gives zero in propmode 1, and 0.3 gives
          // zero in propmode 2.
          const float x = levers[k];
          // The ranges meet at their ends; the later rule wins there.
          if (x >= 0.5f && x <= 1.0f) en.thro = std::clamp((x - 0.5f) * 2.0f, 0.0f, 1.0f), en.propmode = 1;
          if (x >= 0.35f && x <= 0.5f) en.thro = 0.0f, en.propmode = 1;
          if (x >= 0.25f && x <= 0.35f) en.propmode = 2, en.thro = 0.0f;
          if (x >= 0.0f && x <= 0.25f && has_reversers(v)) en.propmode = 3, en.thro = std::clamp((x - 0.25f) * -4.0f, 0.0f, 1.0f);
        }
      // Must follow the loop above, which sets propmode from the other levers and would overwrite
      // this 0.
      if (L2 < 0.2f) e[0].propmode = 0;
      if (L3 < 0.2f) e[1].propmode = 0;
      e[0].prop = rpm7(v, L2);
      e[1].prop = rpm7(v, L3);
      e[0].mixt = L4;
      e[1].mixt = L5;
      break;
    }
    case 8:
      if (!at) e[0].thro = L1, e[1].thro = L2, e[2].thro = L3;
      break;
    case 9:
      if (!at) e[0].thro = L1, e[1].thro = L2, e[2].thro = L3, e[3].thro = L4;
      break;
    default: break;
  }
}

}  // namespace

void pfc_input_step()
{
  std::memset(XBYT_PFC_in, 0, sizeof XBYT_PFC_in);
  int n = read_from_com(XBYT_PFC_in, hard_kind_pfc);
  // The upper limit leaves room in the buffer for the byte carried over. A read outside the limits
  // is not decoded, and the carried byte waits for the next one.
  if (n < 1 || n > 998) return;
  if (extra_char) {
    // The carried id goes in front of the new bytes so that it meets its value; the ranges
    // overlap, so memcpy would not do.
    std::memmove(XBYT_PFC_in + 1, XBYT_PFC_in, static_cast<size_t>(n));
    XBYT_PFC_in[0] = extra_char;
    ++n;
    extra_char = 0;
  }
  for (int k = 0; k < n; ++k) {
    const unsigned char b = XBYT_PFC_in[k];
    // A low byte here is a value without an id. Skipping it lets decoding pick up again at the
    // next id.
    if (b < 0x80) continue;
    // Ids from 0xA0 to 0xDF stand alone, so the following byte is not consumed: 80 40 D2 is an
    // axis reading and then a switch.
    if (b >= 0xA0 && b <= 0xDF) {
      UTIL_cirrus_read(b, 0);
      continue;
    }
    if (k + 1 < n) {
      UTIL_cirrus_read(b, XBYT_PFC_in[k + 1]);
      ++k;
    } else {
      extra_char = b;
    }
  }
}

void UTIL_cirrus_read(unsigned char id, unsigned char value)
{
  if (xtim.real_elapsed_time < ignore_until) return;
  prev_time = xtim.total_running_time;
  for (int k = 0; k < joy_pfc_axes; ++k) {
    // Only seven-bit values are readings. The value 0x7B on id 0x83 is passed over too, so that
    // lever keeps its previous position.
    if (channels[k].id != id || value > 0x7F || (id == 0x83 && value == 0x7B)) continue;
    joys.PFC_axis_raw[k] = static_cast<float>(value);
    normalise(k);
  }
  // The joystick window shows these controls as the console's.
  for (mnw_record::axis_flags* a : {&mnw.roll, &mnw.ptch, &mnw.hdng, &mnw.brakes, &mnw.throt, &mnw.prop, &mnw.mixt})
    a->hw_present = 1;
  // Channel messages go on as well, because 0x91 and 0x96 serve both as cowl sliders here and as
  // switch messages there.
  pfc_switches(id, value);
}

void UTIL_cirrus_axis()
{
  if (flt.empty() || veh.empty()) return;
  flt_class& f = flt[0];
  if (joys.eq_pfc_yoke) {
    if (received(6)) f.yoke_roll_ratio = joys.joys_curve(ch(6), 1, 0);
    if (received(7)) f.yoke_pitch_ratio = joys.joys_curve(ch(7), 0, 0);
  }
  if (joys.eq_pfc_pedals) {
    if (received(8)) f.yoke_heading_ratio = joys.joys_curve(ch(8), 2, 0);
    // The first tenth of pedal travel does nothing and the rest is stretched to the full range:
    // 0.55 gives 0.5.
    if (received(12)) f.l_brake_add = std::clamp((ch(12) - 0.1f) * 1.1111112f, 0.0f, 1.0f);
    if (received(13)) f.r_brake_add = std::clamp((ch(13) - 0.1f) * 1.1111112f, 0.0f, 1.0f);
  }
  // Quadrant levers not heard from yet are put at the middle, and this is stored. It must come
  // before quadrant, which reads all six without asking whether they were received.
  for (int k = 0; k < 6; ++k)
    if (!received(k)) joys.PFC_axis_val[k] = 0.5f;
  quadrant(f, veh[0]);
  if (joys.eq_pfc_cowl_slide) {
    if (received(14)) f.engn[0].cowl_flap_ratio = ch(14);
    if (received(15)) f.engn[1].cowl_flap_ratio = ch(15);
  }
}

// The three trim channels, after the axes.
void pfc_trim_step()
{
  if (flt.empty()) return;
  flt_class& f = flt[0];
  if (joys.eq_pfc_ailn_trim && received(9)) f.set_roll_trim(ch(9));
  if (joys.eq_pfc_rudd_trim && received(11)) f.set_hdng_trim(ch(11));
  if (!joys.eq_pfc_elev_trim || !received(10)) return;
  // While the autopilot runs the trim, the wheel's motor follows it instead.
  if (otto.trim_in_motion) pote_trim = ch(10);
  else f.set_ptch_trim(ch(10));
}
