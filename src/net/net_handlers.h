#pragma once
// The handlers of received messages, one per label, each applying its
// message at once on the main thread.
#include "net/inet_message.h"

void handle_QUIT(const inet_message& m);
void handle_SHUT(const inet_message& m);
void handle_ALRT(const inet_message& m);
void handle_MESS(const inet_message& m);
void handle_SNAP(const inet_message& m);
void handle_EFIS(const inet_message& m);
void handle_VEH1(const inet_message& m);
void handle_VEHA(const inet_message& m);
void handle_ISET(const inet_message& m);
void handle_DATA(const inet_message& m);
void handle_DSEL(const inet_message& m);
void handle_USEL(const inet_message& m);
void handle_DCOC(const inet_message& m);
void handle_UCOC(const inet_message& m);
void handle_DREF(const inet_message& m);
void handle_CMND(const inet_message& m);
void handle_MENU(const inet_message& m);
void handle_CHAR(const inet_message& m);
void handle_MOUS(const inet_message& m);
void handle_BUTT(const inet_message& m);
void handle_FAIL(const inet_message& m);
void handle_RECO(const inet_message& m);
void handle_RESE(const inet_message& m);
// The one-number cockpit settings ("SBA0" ... "calt").
void handle_cockpit(const inet_message& m);
// The replay and pause labels, each pressing its command once.
void handle_command_label(const inet_message& m);
void handle_SOUN(const inet_message& m);
void handle_JOGS(const inet_message& m);
void handle_SMAK(const inet_message& m);
void handle_FLOC(const inet_message& m);
void handle_PATH(const inet_message& m);
void handle_MARK(const inet_message& m);
void handle_PMAP(const inet_message& m);
void handle_IPHO(const inet_message& m);
void handle_OBJN(const inet_message& m);
void handle_OBJL(const inet_message& m);

// The aircraft slot a snapshot from this sender drives, or -1: a peer's
// slot is that of its entry in 0-18 plus one; a master's snapshot drives
// the slot it names; a multi-student console shows student k in slot k.
int transmitting_p_on_this_machine(int sender_index, std::uint32_t sender_ip, int default_slot);
