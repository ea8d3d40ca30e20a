/*
 * Defines the empty function whose symbol ties a program to this library.
 */
#include <host/Host.h>

void ZEFUseHost() {}
