#pragma once
// The traffic spawner: keeps the living controllers matched to the area
// around slot 0, gives every computer-flown slot an ATC aircraft of its own
// (a departure, an arrival or an en-route aircraft, in a fixed mix around
// the user), puts it into the world and retires traffic beyond 30 nm.
#include <map>

#include "dsf/geometry_2d.h"

class ATCAircraft;
class ATCAiAircraft;

// Operation kinds of GetAircraftOpType.
inline constexpr int atc_op_departure = 1;
inline constexpr int atc_op_enroute = 2;
inline constexpr int atc_op_arrival = 3;

class ATCSpawner {
 public:
  ATCSpawner() = default;
  ATCSpawner(const ATCSpawner&) = delete;
  ATCSpawner& operator=(const ATCSpawner&) = delete;
  ~ATCSpawner();

  // preload: only the controllers are brought up to date.
  void DoWorkPerFrame(bool preload);
  void CheckControllers();
  // The user's aircraft starts a new flight at airport apt. False when the
  // computer flies slot 0 and the spawner has placed it itself.
  bool UserAcfInitialized(int apt);
  // The user's aircraft starts away from an airport: traffic is cleared.
  bool UserAcfDeinitialized();
  void CheckAcfUtilization();
  void SpawnAircraft(int slot);
  int GetAircraftOpType(ATCAircraft* aircraft, int apt);
  void MakeDepartureAcf(int slot, int apt);
  void MakeArrivalAcf(int slot, int apt);
  void MakeEnrouteAcf(int slot);
  void MakeP0Acf(int apt);
  void NukeDistantAcf();
  void DeleteAllAircraft();
  void ConvertAIToUser();
  void ConvertUserToAI();
  void PrintOperations();

  std::map<int, ATCAiAircraft*> aiAircraft;
  bool userAcfReady = false;
  int numDepartures = 0;
  int numArrivals = 0;
  int numEnroute = 0;
};

// Where a ray from start along direction crosses the circle of radius_nm
// around centre, behind the start when it lies inside (local 2-D points).
void FindSpawnPoint(const Point2& centre, const Point2& start, const Vector2& direction, float radius_nm,
                    Point2& out);

// The one spawner; it lives to the end of the process, so the traffic it
// owns is never torn down after the tables it refers to.
extern ATCSpawner& gATCSpawner;
