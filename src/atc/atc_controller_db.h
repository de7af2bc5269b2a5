#pragma once
// The registry of controllers: it builds the controller definitions once
// at ATC start, brings controllers to life and destroys them as the
// aircraft moves, and answers which controller owns an aircraft, listens
// on a frequency or works a place. Main thread.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "atc/atc_controller_defs.h"
#include "dsf/geometry_2d.h"
#include "dsf/geometry_3d.h"

class ATCAircraft;
class ATCController;
class ATCControllerCab;
struct vec_apt_struct;

// The living controllers, in creation order. The list is never destroyed,
// so controllers alive at exit stay reachable.
extern std::vector<ATCController*>& gControllers;

// The voice of every generated controller.
inline constexpr const char* atc_default_voice = "lib/atc/voices/default.voc";
// A generated airport position covers this far around the airport, and
// its airspace rises this high above it.
inline constexpr float atc_generated_box_nm = 5.0f;
inline constexpr float atc_generated_ceiling_mtr = 762.0f;
// Airport positions nearer than this may clash on one frequency.
inline constexpr float atc_conflict_range_nm = 10.0f;

class ATCControllerDb {
 public:
  ATCControllerDb();
  ~ATCControllerDb();
  ATCControllerDb(const ATCControllerDb&) = delete;
  ATCControllerDb& operator=(const ATCControllerDb&) = delete;

  // Reads the controller files, adds generated airport positions and
  // repairs frequency clashes in vec_atc.
  bool Initialize();

  void CreateUserDefController(int index);
  void CreateAutoGenController(int index);
  void DestroyController(int index);
  void DestroyDistantControllers(const std::vector<Bbox2>& boxes);
  bool IsControllerAlive(int index) const;
  void DeInitialize();
  void ResetATC();

  ATCControllerCab* FindOrCreateControllerCab(const std::string& icao);
  ATCControllerCab* FindControllerCab(const std::string& icao) const;
  void CabDying(const std::string& icao);

  void DoWorkForAllControllers();
  void ForgetAircraft(ATCAircraft* aircraft);
  // Every living controller's definition box as white debug lines.
  void DrawLivingControllers();

  ATCController* FindOwningController(ATCAircraft* aircraft) const;
  ATCController* FindNearestControllerForFreq(std::uint16_t freq, const Point3& pos) const;
  ATCController* FindListeningController(ATCAircraft* aircraft) const;
  ATCController* FindControllerForGeoPt(const Point3& pos) const;
  ATCController* FindControllerForAirspace(ATCAircraft* aircraft) const;
  ATCController* FindControllerForFacility(std::int32_t role, const std::string& icao) const;
  ATCController* FindEffectiveControllerForFacility(std::int32_t role, const std::string& icao) const;
  ATCController* FindBestController(ATCAircraft* aircraft, std::int32_t role) const;

  // The clash tests of the definition build.
  bool CouldControllersConflict(const vec_atc_struct* a, const vec_atc_struct* b) const;
  bool AreControllersInConflict(const vec_atc_struct* a, const vec_atc_struct* b) const;
  bool CanResolveMultiFreqConflict(vec_atc_struct* a, vec_atc_struct* b);
  std::uint16_t GetUnallocatedFreq(const std::set<std::uint16_t>& taken) const;

  // Adds generated positions and repairs clashes in vec_atc as it stands:
  // Initialize after reading the files.
  void BuildDefinitions();

 private:
  std::map<std::string, ATCControllerCab*> cabs_;
};

extern ATCControllerDb* gControllerDb;

// Whether an airport's delivery (52) or ground (53) position is worked on
// a frequency of a higher position, or has no frequency of its own.
bool IsSharedRole(const vec_apt_struct* apt, const std::uint16_t& code);

// A centre named "TopLevel": only a fallback for any other airspace.
bool ATCUtilsIsTopLevelCenter(const ATCController* c);
