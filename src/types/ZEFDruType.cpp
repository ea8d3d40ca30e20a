/*
 * Implements the engine's own types, each with a name, a supertype and a kind that is fixed at
 * construction. The kind comes from the supertype's kind and the name, through KindUnder, which
 * ZEFDruGetKind also uses for types of other classes. An engine type accepts only another engine
 * type, or none, as its supertype, and so the walk upward can use plain pointers. Subtypes are
 * collected by ZEFDruTypeDico, which also supplies the startup that can answer for a type of the
 * same name.
 */
#include <pelmarix/errors/ZEFDruException.h>
#include <pelmarix/types/ZEFDruAttributesTypeImpl.h>
#include <pelmarix/types/ZEFDruBadQI.h>
#include <pelmarix/types/ZEFDruType.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/component/Registration.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/resources/ZEFMsgCatalog.h>

#include <algorithm>
#include <string_view>

ZEF_REGISTER(Implementation<ZEFDruType, ZEFIDruType>().Adapts<ZEFIType>());

namespace {

constinit ZEFVutMlkTracker::TrackedClass tracked(ZEFDruType::MetaObject, ZEF_FRAMEWORK,
                                                 ZEFDruType::MlkTrackerPrettyPrint);

// A type has the kind of its supertype, unless it is one of these.
constexpr struct {
    ZEFDruKind superKind;
    std::string_view name;
    ZEFDruKind kind;
} kKindFounders[] = {
    {DruObjectKind, "Real", DruRealKind},        {DruObjectKind, "String", DruStringKind},
    {DruObjectKind, "Enumere", DruEnumereKind},  {DruObjectKind, "Date", DruDateKind},
    {DruRealKind, "Integer", DruIntegerKind},    {DruRealKind, "Magnitude", DruMagnitudeKind},
    {DruEnumereKind, "Boolean", DruBooleanKind},
};

ZEFDruKind KindUnder(const ZEFDruType* superType, const ZEFUnicodeString& name) {
    if (!superType) return DruObjectKind;
    // A founder must match both the name and the kind above it: "Boolean" below the Enumere kind
    // gets DruBooleanKind, but below the String kind it stays DruStringKind.
    for (const auto& founder : kKindFounders)
        if (founder.superKind == superType->Kind() && founder.name == name.View())
            return founder.kind;
    return superType->Kind();
}

const ZEFDruType* RequireEngineSuperType(const ZEFIDruType* superType) {
    const ZEFDruType* const engineType = ZEFSysDynamicCast<ZEFDruType>(superType);
    // A null supertype passes, since that makes a root; only a foreign class throws.
    if (superType && !engineType)
        ZEFMake<ZEFDruException>(ZEFUnicodeString("Wrong supertype"))->Throw(__FILE__, __LINE__);
    return engineType;
}

bool IsValidSuperType(const ZEFIDruType* superType) {
    return !superType || ZEFSysDynamicCast<ZEFDruType>(superType);
}

}  // namespace

ZEFDruKind ZEFDruGetKind(const ZEFIDruType* type) {
    if (!type) return DruNullKind;
    if (const auto* engineType = ZEFSysDynamicCast<ZEFDruType>(type)) return engineType->Kind();

    ZEFIType_var below = type;
    ZEF_ASSERT(below);
    // Climbs to the first engine type. Its kind and the name just below it decide, so foreign
    // types further down get that kind whatever their own names are.
    while (const ZEFIType_var above = ZEFIType_var::Adopt(below->SuperType())) {
        if (const auto* engineType = ZEFSysDynamicCast<ZEFDruType>(above.Get()))
            return KindUnder(engineType, below->Name());
        below = above;
    }
    return DruObjectKind;
}

// Throws on a foreign supertype before any member is set, where CreateDruType returns null
// instead.
ZEFDruType::ZEFDruType(const ZEFUnicodeString& name, const ZEFIDruType* superType,
                       const ZEFUnicodeString& userName)
    : ZEFDruType(name, KindUnder(RequireEngineSuperType(superType), name),
                 ZEFSysDynamicCast<ZEFDruType>(superType), userName) {}

// The walk for _isMagnitude reads _name and _superType, so the class must declare both before it:
// members are initialized in the order of their declaration.
ZEFDruType::ZEFDruType(const ZEFUnicodeString& name, ZEFDruKind kind, const ZEFDruType* superType,
                       const ZEFUnicodeString& userName)
    : _superType(superType),
      _name(name),
      _userName(userName),
      _kind(kind),
      _isMagnitude(ZEFDruType::IsaKindOf(DruMagnitudeStr)) {
    tracked.Constructed(this);
}

ZEFDruType::~ZEFDruType() {
    tracked.Destroyed(this);
}

ZEFVutSR<ZEFDruType> ZEFDruType::CreateDruType(const ZEFUnicodeString& name,
                                               const ZEFIDruType* superType,
                                               const ZEFUnicodeString& userName) {
    if (!IsValidSuperType(superType)) return nullptr;
    return ZEFMake<ZEFDruType>(name, superType, userName);
}

ZEFVutSR<ZEFDruAttributesTypeImpl> ZEFDruType::CreateDruType(
    const ZEFUnicodeString& name, const ZEFIDruType* superType, const ZEFUnicodeString& userName,
    ZEFInstanciationFunction instanciate, const ZEFUnicodeString& instanciatorName) {
    if (!IsValidSuperType(superType)) return nullptr;
    const ZEFDruType* const engineType = ZEFSysDynamicCast<ZEFDruType>(superType);
    return ZEFMake<ZEFDruAttributesTypeImpl>(name, KindUnder(engineType, name), engineType,
                                             userName, instanciate, instanciatorName);
}

std::uint32_t ZEFDruType::AddRef() const {
    tracked.AddingRef(this);
    return ZEFBaseUnknown::AddRef();
}

std::uint32_t ZEFDruType::Release() const {
    // Told first, because the release below may destroy this object.
    tracked.Releasing(this);
    return ZEFBaseUnknown::Release();
}

// The fallbacks run only when the base class fails. A query for ZEFISpecObject is reported and
// then passed to the startup of the same name, so the face belongs to the startup and not to this
// type; a query for ZEFIDruParm is reported and still fails.
HRESULT ZEFDruType::QueryInterface(ZEFIID interfaceId, void** face) const {
    const HRESULT result = ZEFBaseUnknown::QueryInterface(interfaceId, face);
    if (SUCCEEDED(result)) return result;

    if (interfaceId == ZEFISpecObject::ClassId()) {
        ZEFDruBadQI(this, ZEFISpecObject::ClassName());
        if (const ZEFBaseUnknown* startup = ZEFDruTypeDico::FindSU(_name, true))
            return startup->QueryInterface(interfaceId, face);
    } else if (interfaceId == ZEFIDruParm::ClassId()) {
        ZEFDruBadQI(this, ZEFIDruParm::ClassName());
    }
    return result;
}

// Settled at the first call and kept: the name given at construction, else the message of the
// catalogue, else the type's own name.
ZEFUnicodeString ZEFDruType::UserName() const {
    if (_userName.IsNull()) _userName = ZEFMsgCatalog::BuildMessage("LiteralsNLS", _name);
    if (_userName.IsNull()) _userName = _name;
    return _userName;
}

// Every supertype of an engine type is one too, so the walk needs no handles.
ZEFDru::Boolean ZEFDruType::IsaKindOf(const ZEFUnicodeString& name) const {
    for (const ZEFDruType* type = this; type; type = type->EngineSuperType())
        if (type->_name.GetLengthInChar() == name.GetLengthInChar() &&
            type->_name.Compare(name) != ZEFUnicodeString::kDifferent)
            return true;
    return false;
}

HRESULT ZEFDruType::ScanSubTypes(ZEFListValZEFIType_var& subTypes) const {
    // A startup already read under this name answers instead; the false keeps this from opening
    // the container just to look.
    if (const ZEFIDruType_var startup = ZEFDruTypeDico::FindSU(_name, false))
        return startup->ScanSubTypes(subTypes);

    // Sorted apart, so that what the caller already had in the list keeps its order.
    ZEFListValZEFIType_var found;
    found.Append(ZEFDruTypeDico::GetSubTypes(*this));
    SortListOfZEFIType(found);
    subTypes.Append(found);
    return S_OK;
}

void ZEFDruType::Cleanup() {
    _subTypes.clear();
}

void ZEFDruType::SetStandard() {
    // The root type is above the literals and must not be marked.
    ZEF_ASSERT(IsaKindOf(DruLiteralStr));
    _isStandard = true;
}

void ZEFDruType::SortListOfZEFIType(ZEFListValZEFIType_var& types) {
    // Names that compare equal stay in the order they came in.
    std::stable_sort(types.begin(), types.end(),
                     [](const ZEFIType_var& t1, const ZEFIType_var& t2) {
                         ZEF_ASSERT(t1 && t2);
                         return t1->Name().SortCompare(t2->Name()) < 0;
                     });
}

int ZEFDruType::MlkTrackerPrettyPrint(const ZEFBaseUnknown* object,
                                      ZEFVutMlkTracker::Printer& printer) {
    if (const auto* type = ZEFSysDynamicCast<ZEFDruType>(object)) {
        printer.Add("Name", type->_name);
        if (type->_superType) printer.Add("Super", type->_superType->_name);
    }
    return 0;
}
