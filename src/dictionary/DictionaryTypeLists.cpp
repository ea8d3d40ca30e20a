// ZEFDruDictionary: the lists of types that editors offer.

#include "src/dictionary/GeometryTypes.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIInstanciation.h>
#include <platform/knowledge/ZEFIType.h>

#include <algorithm>
#include <string_view>

// Compares whole names and minds their case. "ListType" is in the table too, so a list type that
// can be instantiated passes the geometry test in IsOffered.
bool zef::IsGeometryTypeName(const ZEFUnicodeString& name) {
    static constexpr std::string_view kNames[] = {"Surface",  "Plane",      "Curve",
                                                  "Circle",   "Line",       "Point",
                                                  "ListType", "AxisSystem", "VolumeGeo"};
    return std::find(std::begin(kNames), std::end(kNames), name.View()) != std::end(kNames);
}

namespace {

bool IsOffered(const ZEFIDruType_var& type, bool withGeometry) {
    const ZEFUnicodeString name = type->Name();
    // These two are refused before any other test, so deriving from the literal type does not
    // bring them in.
    if (name == "InternalParameter" || name == DruDateStr) return false;
    // With geometry, a type that answers ZEFIInstanciation is judged by its name alone and never
    // reaches the literal test. All other types fall through to that test.
    if (withGeometry && ZEFAnswers<ZEFIInstanciation>(type)) return zef::IsGeometryTypeName(name);
    return type->IsaKindOf(DruLiteralStr) || type->IsaKindOf(ZEFUnicodeString("ListType"));
}

// Moves one type to the place right behind another and keeps the order of the rest. With A B C D,
// moving A after C gives B C A D, and moving D after A gives A D B C.
void MoveTypeAfter(ZEFListValZEFBaseUnknown_var& types, const char* movedName,
                   const char* anchorName) {
    const auto find = [&](const char* name) {
        return std::find_if(types.begin(), types.end(),
                            [&](const ZEFIDruType_var& type) { return type->Name() == name; });
    };
    const auto moved = find(movedName), anchor = find(anchorName);
    // If either name is absent, the list stays as it is.
    if (moved == types.end() || anchor == types.end()) return;
    if (moved < anchor)
        std::rotate(moved, moved + 1, anchor + 1);
    else
        std::rotate(anchor + 1, moved, moved + 1);
}

void FillLiteralTypes(bool withGeometry, ZEFListValZEFBaseUnknown_var& cache) {
    // A filled list is kept until RemoveAll empties it. Types that come later are appended by
    // AddType.
    if (!cache.IsEmpty()) return;
    // Loaded before the registry is listed, so that the types this library registers are among
    // those tested.
    if (withGeometry) ZEFParmDictionary::LoadLibrary("ZEFPLVTessixFunctions");

    // Gathered apart, because a type that is added meanwhile joins a cache that is not empty.
    ZEFListValZEFBaseUnknown_var types;
    // Walks a copy of the registry's list, so a type registered during the loop does not disturb
    // the iteration.
    for (const ZEFBaseUnknown_var& type : ZEFListValZEFBaseUnknown_var(ZEFDruTypeDico::ListTypes()))
        if (IsOffered(type, withGeometry)) types.Append(type);
    MoveTypeAfter(types, "Literal", "HEAT_GENERATION_RATE");
    MoveTypeAfter(types, "ListType", "SURFACICSPINDLESPEED");
    cache = std::move(types);
}

}  // namespace

// Any mode other than 0 asks for geometry. The pointer leads to the dictionary's own list, which
// grows with AddType and is emptied by RemoveAll.
const ZEFListValZEFBaseUnknown_var* ZEFDruDictionary::LiteralTypes(int mode) {
    const bool withGeometry = mode != 0;
    ZEFListValZEFBaseUnknown_var& cache = withGeometry ? _literalAndGeometryTypes : _literalTypes;
    FillLiteralTypes(withGeometry, cache);
    return &cache;
}

const ZEFListValZEFIDruType_var* ZEFDruDictionary::GetLiteralTypes(int mode) {
    // One list serves every call: the next call refills it, whatever its mode, so a caller who
    // needs the content longer has to copy it.
    static ZEFListValZEFIDruType_var copy;
    copy.RemoveAll();
    copy.Append(*LiteralTypes(mode));
    return &copy;
}

// Several types may share a display name, and all are returned unless firstOnly is set. Matches
// are appended to what the caller's list already holds, and E_FAIL means that none was found.
HRESULT ZEFDruDictionary::FindNLSTypes(const ZEFUnicodeString& displayName,
                                       ZEFListValZEFIType_var& types, bool firstOnly) const {
    HRESULT result = E_FAIL;
    for (const ZEFIType_var type : *Types()) {
        if (!type || type->UserName() != displayName) continue;
        types.Append(type);
        result = S_OK;
        if (firstOnly) break;
    }
    return result;
}
