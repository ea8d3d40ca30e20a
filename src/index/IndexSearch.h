// Where index files are looked for when none is named.
#pragma once

#include <string>
#include <vector>

namespace zef {

// The paths in the order in which they are to be read. Some may not exist.
std::vector<std::string> StandardIndexFiles();

}  // namespace zef
