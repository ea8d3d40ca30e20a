/*
 * Finds the parameter that a name designates while a publisher's children are walked. Visit tests
 * each object it is given and keeps the first match, and its result tells the walk whether to go
 * on. VisitPublisherForRecursion decides in the same way whether the walk may enter a publisher.
 */
#include "src/links/ZEFNamedParmVisitor.h"

#include "src/links/ParameterPaths.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/Registration.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFIDocId.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/knowledge/ZEFIDruType.h>

ZEF_REGISTER(Implementation<ZEFNamedParmVisitor, ZEFIVisitor>());

// The unquoted form serves callers that quote only part of a path: "`A`\B" is also looked for as
// "A\B".
ZEFNamedParmVisitor::ZEFNamedParmVisitor(const ZEFUnicodeString& name,
                                         ZEFIParmPublisher_var context)
    : _name(name), _unquotedName(name.ReplaceAll("`", "")), _context(std::move(context)) {}

HRESULT ZEFNamedParmVisitor::Visit(ZEFBaseUnknown* object) {
    if (!object) return S_OK;
    // A call after the match cannot replace it with a later one.
    if (_found) return E_FAIL;
    const ZEFIDruParm_var parameter = object;
    if (!parameter || !Designates(parameter)) return S_OK;
    _found = parameter;
    return E_FAIL;
}

// Only a bare name is held back, and only when both documents are known, differ, and the home
// document is of the "File" environment.
HRESULT ZEFNamedParmVisitor::VisitPublisherForRecursion(const ZEFIParmPublisher_var& publisher) {
    if (_name.Contains("\\")) return S_OK;
    const ZEFDocument* const home = ZEFDocumentOf(_context);
    const ZEFDocument* const other = ZEFDocumentOf(publisher);
    if (!home || !other || home == other) return S_OK;
    const ZEFIDocEnvironment_var environment = home->GetDocEnvironment();
    return environment && environment.Identity()->IsAKindOf("File") ? E_FAIL : S_OK;
}

// The internal name is tried before the relative one, and is the only name by which a new literal
// can match. Parameters of the feature type never match.
bool ZEFNamedParmVisitor::Designates(const ZEFIDruParm_var& parameter) const {
    const ZEFIDruType_var type = parameter->Type();
    if (type && type->IsaKindOf(ZEFParmDictionary::FeatureType)) return false;
    if (Matches(zef::InternalName(parameter))) return true;
    if (ZEFDru_IsNewLitt(parameter)) return false;

    const ZEFUnicodeString name = parameter->RelativeName(_context);
    return Matches(name) || Matches(ZEFDruValueServices::SuppressBackQuote(name));
}

// A null candidate is refused first, so a nameless parameter is not found by an empty name.
bool ZEFNamedParmVisitor::Matches(const ZEFUnicodeString& candidate) const {
    return !candidate.IsNull() && (candidate == _name || candidate == _unquotedName);
}
