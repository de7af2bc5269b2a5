#pragma once
// Where the flight round the default airport puts the aircraft on its way
// back to runway 34R and the gate, shared by the end-to-end run and the
// headless flight, which shows each stop brings the controller's next
// words at its next look.
// Approach's vectors run through the zones round the extended centreline
// west of the airport (the side the climb-out turned to): the aircraft is
// placed inside the next zone, at 2,000 ft, flying the heading it was
// last given, so the next look finds it there. Headings are magnetic, as
// the pilot flies them (the variation here is 15.7 degrees east).
namespace default_arrival {

struct stop {
  double lat, lon;
  double heading_mag;
  double elevation_m;  // above the runway's for the last stops: see below
  double speed_mps;
  const char* command;  // what ATC commands the aircraft once it is there
};

// Departure's first vector leads from the climb-out to the jump-off point
// 10 nm west, then turns south onto the downwind; the controller turns the
// aircraft when its track meets the leg's line within the turn's lead, so
// the aircraft is placed 150 m south of the leg, 1.5 km west of the
// runway's far end, closing on it at 10 degrees, some 30 s of simulated
// time after the hand-off, before the controller looks again.
constexpr stop jump_off_leg{47.462510, -122.330000, 264.0, 609.0, 90.0, "Fly Heading: 180\n"};
// Past the south end of the downwind, 14.5 nm out and 8.5 nm west, still
// flying the downwind's heading: the base turn.
constexpr stop base{47.189798, -122.517467, 164.0, 609.0, 90.0, "Fly Heading: 90\n"};
// Inside the intercept wedge 14 nm out, 2.1 nm west, flying the base
// heading east: the intercept heading.
constexpr stop intercept{47.198132, -122.359790, 74.0, 609.0, 80.0, "Fly Heading: 30\n"};
// On the centreline's edge 9.5 nm out on the intercept heading: cleared
// for the approach.
constexpr stop final_approach{47.273132, -122.311748, 14.0, 609.0, 80.0, "Cleared ILS approach\n"};
// On the localizer past the approach point 6.1 nm out: back to tower.
constexpr stop localizer{47.320000, -122.308052, 344.0, 700.0, 75.0, "Contact controller on 119.30\n"};
// 15 m over the runway just past the threshold of 34R: cleared to land.
constexpr stop threshold{47.433000, -122.308052, 344.0, 15.0, 70.0, "Land: 34R\n"};
// Rolling out slowly on the runway short of the exit to taxiway B: the
// taxi-in to a gate.
constexpr stop rollout{47.444500, -122.308052, 344.0, 0.3, 9.0, "Taxi\n"};

// Off the runway onto B and past its hold line, where tower hands over to
// ground: latitude, longitude, heading of the next leg (true).
struct where {
  double lat, lon, heading;
};
constexpr where runway_exit[] = {{47.45000, -122.30790, 90}, {47.45000, -122.30700, 90}, {47.45000, -122.30450, 90}};

}  // namespace default_arrival
