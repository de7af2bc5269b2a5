#pragma once
// Controller decisions about the airport as a whole: how the runways of
// two aircraft relate, and who clears an aircraft that asks to taxi.
class ATCAircraft;
class ATCController;

enum ATCRwySepType : int {
  atc_RwySep_SameRwySameDir = 0,
  atc_RwySep_SameRwyOppDir = 1,
  atc_RwySep_ParallelSameDirClose = 2,
  atc_RwySep_ParallelSameDirFar = 3,
  atc_RwySep_ParallelOppDirClose = 4,
  atc_RwySep_ParallelOppDirFar = 5,
  atc_RwySep_CrossingClear = 6,
  atc_RwySep_CrossingConverge = 7,
};

// Parallel runways closer than this count as close.
inline constexpr float atc_parallel_close_mtr = 2500.0f;
inline constexpr float atc_parallel_deg = 10.0f;

// The runway uses of two aircraft that cannot share the runways at once:
// the same runway, close parallels, and crossings whose paths meet.
inline bool ATCRwySepConflicts(ATCRwySepType t)
{
  return t == atc_RwySep_SameRwySameDir || t == atc_RwySep_SameRwyOppDir || t == atc_RwySep_ParallelSameDirClose ||
         t == atc_RwySep_ParallelOppDirClose || t == atc_RwySep_CrossingConverge;
}

class ATCControllerUtils {
 public:
  // Both routes need a runway segment; without one the answer is
  // "crossing clear".
  static ATCRwySepType DetermineRwySepType(ATCController* controller, ATCAircraft* a, ATCAircraft* b);
  // The tower, the ground controller, or null.
  static ATCController* GetControllerForTaxi(ATCAircraft* aircraft);
};
