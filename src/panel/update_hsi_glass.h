#pragma once
// What the glass HSIs draw over the common frame of the HSI family: the lit
// card (rose or arc), course and deviation, bearing pointers, track and
// wind markers, readouts, labels and the glideslope.

struct hsi_frame {
  int side;       // 0 pilot, 1 copilot
  int source;     // 0 NAV 1, 1 NAV 2, 4 and 5 GPS
  float cx, cy;   // the rose's centre
  float heading;  // h, the card heading
  float course;   // c, course angle on the card
  float bug;      // b, heading bug angle on the card
  float d, g;     // lateral and vertical deviation, instrument units
  bool glideslope;
};

void update_glass_HSI(int type, const hsi_frame& f);

// A NAV frequency (10 kHz units) on a localizer channel: 108.10 to 111.95
// MHz with hundredths of 10, 15, 30, 35, ... 95.
bool hsi_localizer_freq(int freq);

// The display HSIs of the EFIS elements and the head-up display (the
// heading tape, the arc and the full rose) and the airspeed trend vector
// beside a speed tape, drawn on the current instrument for its side. No
// click areas, no state of their own. Main thread only.
void update_glass_HSI();
void update_glass_ASI_trend();

// The markers of a display HSI as offsets from the heading h, degrees: the
// track marker (following the heading below 1 kt of ground speed, the
// magnetic track from 2 kt up), the heading bug and the course. Non-finite
// inputs count as 0.
struct glass_hsi_offsets {
  float track, bug, course;
};
glass_hsi_offsets glass_hsi_offsets_of(float h, float hpath_true, float mag_var, float ground_speed_kt, float dial,
                                       float obs);

// Where an offset lands on the heading tape at k units per degree: wrapped
// into -180..180 degrees first.
float glass_hsi_tape_x(float offset_deg, float k);

// The trend vector's length for an airspeed acceleration (kt/s) at scale s:
// five seconds of it, one unit per knot, at most 60 either way, times s.
float glass_asi_trend_length(float accel_kts_s, float s);
