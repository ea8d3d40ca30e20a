// Uses a document that came from outside as an application would.
#pragma once

#include <host/ZEFParameterDocument.h>

namespace fuzz {

// Reads everything, changes and deletes it, undoes and redoes that, and checks that what is then
// saved opens again. An operation may raise an exception of the engine's; nothing worse.
void Exercise(const ZEFParameterDocument& document);

}  // namespace fuzz
