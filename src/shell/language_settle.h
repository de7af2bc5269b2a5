#pragma once
// Keeps the interface language when this install offers it; otherwise takes
// the only offered language, or asks the user with the language-choice
// alert (language 0 preselected).
void MACIBM_settle_language();
