// Fills the type registry from the catalogues "ZEFDruUnits" and "ZEFDruMagnitudes".
#pragma once

namespace zef {

// Both files are found along `ZEFFeatureCatalogPath`. One that is missing, malformed or not the one
// that the engine was built with ends the process: documents depend on its factors.
void LoadCatalogs();

}  // namespace zef
