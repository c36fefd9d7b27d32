// Handing the control centre's finished text to the application.
#pragma once

#include "ime/imm_ddk.h"

namespace kavel::ime {

// Delivers the records that wait in the shared state, each as a result of its own.
void deliverTextRecords(HIMC context);

} // namespace kavel::ime
