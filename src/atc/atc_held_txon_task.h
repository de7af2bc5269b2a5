#pragma once
// A controller's transmission to the user's aircraft that the radio
// refused: the channel was busy, or the pilot was not yet on this
// frequency after a hand-off. The controller has already acted on it (the
// aircraft was told to taxi, its queues moved on), so the words are said
// once the radio takes them rather than lost.
#include "atc/atc_txon.h"
#include "atc/atc_verbal_task.h"

class ATCTaskSayHeldTxon : public ATCAircraftVerbalTask {
 public:
  ATCTaskSayHeldTxon(ATCController* c, ATCAircraft* a, float first_run, ATCTxon txon_, bool nag_)
      : ATCAircraftVerbalTask(c, a, first_run, "SayHeldTxon"), txon(std::move(txon_)), nag(nag_)
  {
  }
  // Finished once the transmission went on the air; tried again next frame
  // until then. Dropping the aircraft deletes it with its other tasks.
  float RunTask() override;
  // Before the controller's newer words to the same pilot.
  int GetTaskPriority() const override { return atc_task_priority::request_user; }

  ATCTxon txon;
  bool nag;
};
