// A string of bytes. Where it stands for a text, the bytes are UTF-8.
#pragma once

#include <platform/collections/ZEFListOf.h>

#include <string>

using ZEFString = std::string;
using ZEFListValZEFString = ZEFListOf<ZEFString>;
