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
