#pragma once
// The traffic spawner's side of a new flight of the user's aircraft.

class ATCSpawner {
 public:
  // The user's aircraft starts a new flight at airport apt. False when ATC
  // takes the flight over itself (nothing is then placed).
  bool UserAcfInitialized(int apt);
  // The user's aircraft starts away from an airport: traffic is cleared.
  bool UserAcfDeinitialized();
};

extern ATCSpawner gATCSpawner;
