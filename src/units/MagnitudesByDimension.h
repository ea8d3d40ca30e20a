// Finds the registry's magnitudes by their dimension.
#pragma once

#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/units/ZEFDruMagnitude.h>
#include <platform/diagnostics/ZEFError.h>

namespace zef {

// For a magnitude that is not the engine's own. One that only a feature defines has no dimension,
// and throws when it is asked for it.
inline bool HasDimension(const ZEFIDruMagnitude_var& magnitude,
                         const ZEFDruMKSUnit::Exponents& exponents) {
    return ZEFCatchErrors([&] {
               const ZEFVutSR<ZEFDruMKSUnit> dimension = magnitude->MKS();
               return dimension && dimension->GetExponents() == exponents ? S_OK : S_FALSE;
           }) == S_OK;
}

}  // namespace zef

// Calls `visit` with each magnitude of that dimension, in the registry's order. Every unit
// expression comes through here, so the engine's own magnitudes are passed without a query.
template <class Visit>
void ZEFDruFindMagnitudesOfDimension(const ZEFDruMKSUnit::Exponents& exponents, Visit visit) {
    const ZEFMetaClass* const engineClass = ZEFDruMagnitude::MetaObject();
    const ZEFListValZEFBaseUnknown_var& magnitudes = ZEFDruTypeDico::ListMagnitudes();

    // The first is the type "Magnitude" itself.
    for (int position = 2; position <= magnitudes.Size(); ++position) {
        const ZEFBaseUnknown* const face = magnitudes[position].Get();
        if (face->GetMetaObject() == engineClass) {
            const auto* magnitude = static_cast<const ZEFDruMagnitude*>(face);
            if (magnitude->HasDimension(exponents)) visit(*magnitude);
        } else if (const ZEFIDruMagnitude_var magnitude = face;
                   zef::HasDimension(magnitude, exponents)) {
            visit(*magnitude);
        }
    }
}
