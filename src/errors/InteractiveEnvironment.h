// Where the engine finds the user.
#pragma once

#include <platform/knowledge/ZEFITxoInteractiveEnvironment.h>

namespace zef {

// The session's environment, else the main application's, else none.
ZEFITxoInteractiveEnvironment_var FindInteractiveEnvironment();

}  // namespace zef
