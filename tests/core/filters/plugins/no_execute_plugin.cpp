// A plug-in without "Execute" and "FltDebug": it never removes a code, and
// validation shows its "Debug" text.

#include "core/filters/plugin_abi.h"

extern "C" {

const char* GetFilterName() { return "NoExecute"; }
const char* Debug(const char* code, int32_t) { return code; }

}  // extern "C"
