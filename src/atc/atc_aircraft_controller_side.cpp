#include "atc/atc_aircraft_controller_side.h"

#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_db.h"

namespace {

ATCController* listener(ATCAircraftControllerSide* self)
{
  auto* a = dynamic_cast<ATCAircraft*>(self);
  return a != nullptr && gControllerDb != nullptr ? gControllerDb->FindListeningController(a) : nullptr;
}

}  // namespace

void ATCAircraftControllerSide::SetReadbackTxon(const ATCTxon& txon)
{
  readback_txon = txon;
  readback_pending = true;
  readback_freq = txon.from != nullptr ? txon.from->GetPrimaryFreq() : 0;
}

void ATCAircraftControllerSide::ContactController(ATCController*, std::uint16_t freq) { tx_freq = freq; }

bool ATCAircraftControllerSide::ReadbackCmd()
{
  if (!readback_pending) return false;
  readback_pending = false;
  if (readback_txon.from != nullptr) readback_txon.from->ForgetLastTxon(dynamic_cast<ATCAircraft*>(this));
  return true;
}

bool ATCAircraftControllerSide::CheckinWithATC()
{
  ATCController* c = listener(this);
  ATCController* redirect = nullptr;
  return c != nullptr && c->CheckinWithATC(dynamic_cast<ATCAircraft*>(this), &redirect, false) == atc_request_ok;
}

bool ATCAircraftControllerSide::RequestIFRClearance()
{
  ATCController* c = listener(this);
  ATCController* redirect = nullptr;
  if (c == nullptr || c->RequestIFRClearance(dynamic_cast<ATCAircraft*>(this), &redirect, false) != atc_request_ok)
    return false;
  atc_status = atc_status_ifr_requested;
  return true;
}

bool ATCAircraftControllerSide::RequestTaxiDep()
{
  ATCController* c = listener(this);
  ATCController* redirect = nullptr;
  if (c == nullptr || c->RequestTaxiDep(dynamic_cast<ATCAircraft*>(this), &redirect, false) != atc_request_ok)
    return false;
  atc_status = atc_status_taxi_requested;
  return true;
}

bool ATCAircraftControllerSide::RequestVisAppClearance()
{
  ATCController* c = listener(this);
  ATCController* redirect = nullptr;
  return c != nullptr && c->RequestVisAppClearance(dynamic_cast<ATCAircraft*>(this), &redirect, false) == atc_request_ok;
}

bool ATCAircraftControllerSide::RequestCancelIFR()
{
  ATCController* c = listener(this);
  ATCController* redirect = nullptr;
  return c != nullptr && c->RequestCancelIFR(dynamic_cast<ATCAircraft*>(this), &redirect, false) == atc_request_ok;
}
