#pragma once
// What a pilot needs of the radio: whether the frequency is free to speak
// on, its own calls, and the readback of a controller's transmission.
// gATCPilotRadio is never null: by default the pilots speak on the
// controllers' radio channel (gATCRadioChannel); tests put their own in.
#include <memory>

#include "atc/atc_txon.h"

class ATCAircraft;
class ATCController;

// The pilot's reply to a transmission, kept until it is read back.
class ATCPilotReadback {
 public:
  ATCPilotReadback() = default;
  explicit ATCPilotReadback(ATCTxon response_) : response(std::move(response_)) {}
  virtual ~ATCPilotReadback() = default;

  ATCTxon response;
};

enum ATCPilotCall : int { atc_call_field_in_sight = 0, atc_call_pilot_checkin = 1 };

class ATCPilotRadio {
 public:
  virtual ~ATCPilotRadio() = default;
  // True when the aircraft may speak on freq after secs of silence.
  virtual bool IsFreqOpen(int freq, float secs) = 0;
  virtual void TransmitCall(ATCAircraft& from, ATCController* to, ATCPilotCall call) = 0;
  virtual std::unique_ptr<ATCPilotReadback> MakeAcfResponse(const ATCTxon& txon, ATCAircraft& from) = 0;
  // False when the radio refuses it; the readback then stays owed.
  virtual bool TransmitReadback(const ATCPilotReadback& readback, ATCAircraft& from, ATCController* to) = 0;
};

// The pilots' radio over gATCRadioChannel.
ATCPilotRadio& ATCChannelPilotRadio();
extern ATCPilotRadio* gATCPilotRadio;
