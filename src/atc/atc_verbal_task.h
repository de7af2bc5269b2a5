#pragma once
// What a controller says or checks on its own initiative runs as a task in
// its queue: run when due, then again after the delay it returns, or
// deleted when it returns a negative value.
#include <string>
#include <utility>

class ATCAircraft;
class ATCController;

// Task priorities: a higher number runs earlier in a frame. Tasks about
// other aircraft come before those about the user's, the tower's
// airport-wide checks last.
namespace atc_task_priority {
inline constexpr int check_arrival_conflicts = 0;
inline constexpr int check_departure_conflicts = 1;
inline constexpr int readback_nag_user = 2, readback_nag = 11;
inline constexpr int squawk_nag_user = 3, squawk_nag = 12;
inline constexpr int check_for_conflict = 5;
inline constexpr int in_air_handoff_user = 6, in_air_handoff = 14;
inline constexpr int contact_nag = 7;
inline constexpr int verbally_handoff = 7;
inline constexpr int basic_compliance_user = 8, basic_compliance = 15;
inline constexpr int course_progress_user = 9, course_progress = 16;
inline constexpr int request_user = 10, request = 17;
}  // namespace atc_task_priority

class ATCVerbalTask {
 public:
  ATCVerbalTask(ATCController* controller_, float first_run, std::string name_)
      : nextRunTime(first_run), name(std::move(name_)), controller(controller_)
  {
  }
  ATCVerbalTask(const ATCVerbalTask&) = delete;
  ATCVerbalTask& operator=(const ATCVerbalTask&) = delete;
  virtual ~ATCVerbalTask() = default;

  // Seconds until the next run; negative when finished.
  virtual float RunTask() = 0;
  virtual bool RequiresAircraft(ATCAircraft* aircraft) = 0;
  virtual ATCAircraft* GetAircraft() = 0;
  virtual bool ReadyToRun() = 0;
  // True when running it makes the controller speak.
  virtual bool RequiresRadio() = 0;
  virtual int GetTaskPriority() const = 0;
  // Seconds of silence the frequency needs before the task may run.
  virtual float RadioSilenceRequired() = 0;

  float nextRunTime;
  std::string name;
  ATCController* controller;
};

// A task about one aircraft.
class ATCAircraftVerbalTask : public ATCVerbalTask {
 public:
  ATCAircraftVerbalTask(ATCController* controller_, ATCAircraft* aircraft_, float first_run, std::string name_)
      : ATCVerbalTask(controller_, first_run, std::move(name_)), aircraft(aircraft_)
  {
  }

  bool RequiresAircraft(ATCAircraft* a) override { return a == aircraft; }
  ATCAircraft* GetAircraft() override { return aircraft; }
  // No check-in with a new controller is awaited.
  bool ReadyToRun() override;
  // Delivery, ground and tower speak every task; approach and centre wait
  // for the frequency only for the user's aircraft.
  bool RequiresRadio() override;
  float RadioSilenceRequired() override;

  // The priority for this aircraft: the user's or another's.
  int PriorityFor(int user, int other) const;

  ATCAircraft* aircraft;
};

// A random 2 to 4 seconds: the silence a speaking task waits for.
float ATCTaskRadioSilence();
