/*
 * Keeps, synchronizes and streams the values of the typed proxies, and registers their classes
 * with the platform. The template ProxyOf does the common work and leaves to Traits how a value is
 * fetched, read, decoded and written. Saving puts the value first, then the base stream, then the
 * type name if the class keeps a type. Loading goes through UnStreamPart with a single reader,
 * each class continuing where its parent stopped, so the order of reads must mirror the order of
 * writes.
 */
#include "src/proxies/TypedProxies.h"

#include "src/proxies/StreamFormat.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/types/ZEFDruKind.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <platform/component/Registration.h>
#include <platform/component/ZEFICreateInstance.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/features/StartUps.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFITypeDictionary.h>
#include <platform/knowledge/ZEFITypeDictionaryInternal.h>

#include <new>

namespace {

using zef::TextForm;

// Switching twice gives the first value back, so the same function serves reading and writing. In
// version 0 an int of 1 is written as 0x01000000, and is 1 again once read.
template <class Number>
Number InByteOrderOf(int version, Number value) {
    return version == zef::kSwappedNumbers ? ZEFVutSwitchEndianness(value) : value;
}

// What differs between the kinds of value. The version of a stream lies behind the value, so that
// is read raw first and decoded afterwards.
template <class Kept>
struct Traits;

// One byte has no byte order, so the version is ignored. Only a raw 1 is true; a 2 reads as false.
template <>
struct Traits<ZEFDru::Boolean> {
    static constexpr ZEFDruKind kKind = DruBooleanKind;
    static constexpr auto kGet = &ZEFIDruInst::AsBoolean;
    static constexpr auto kReadRaw = &ZEFStreamReader::ReadByte;
    static bool Decode(std::uint8_t raw, int) { return raw == 1; }
    static void Write(ZEFStreamArea& area, bool value, int) { area.WriteByte(value ? 1 : 0); }
};

template <>
struct Traits<int> {
    static constexpr ZEFDruKind kKind = DruIntegerKind;
    static constexpr auto kGet = &ZEFIDruInst::AsInteger;
    static constexpr auto kReadRaw = &ZEFStreamReader::ReadLong;
    static int Decode(int raw, int version) { return InByteOrderOf(version, raw); }
    static void Write(ZEFStreamArea& area, int value, int version) {
        area.WriteLong(InByteOrderOf(version, value));
    }
};

template <>
struct Traits<double> {
    static constexpr ZEFDruKind kKind = DruRealKind;
    static constexpr auto kGet = &ZEFIDruInst::AsReal;
    static constexpr auto kReadRaw = &ZEFStreamReader::ReadDouble;
    static double Decode(double raw, int version) { return InByteOrderOf(version, raw); }
    static void Write(ZEFStreamArea& area, double value, int version) {
        area.WriteDouble(InByteOrderOf(version, value));
    }
};

// The value became counted one version after the names. In a stream of version 3 the names may
// hold NULs, while a string value still ends at its first one.
template <>
struct Traits<ZEFUnicodeString> {
    static constexpr ZEFDruKind kKind = DruStringKind;
    static constexpr auto kGet = &ZEFIDruInst::AsString;
    static constexpr auto kReadRaw = &ZEFStreamReader::ReadCharArray;
    static ZEFUnicodeString Decode(std::string_view raw, int version) {
        return zef::DecodeText(raw, zef::TextFormOf(version, zef::kCountedValue));
    }
    static void Write(ZEFStreamArea& area, const ZEFUnicodeString& value, int version) {
        zef::WriteText(area, value, zef::TextFormOf(version, zef::kCountedValue));
    }
};

// Empty when the name is missing, or when the stream ends before it does.
ZEFUnicodeString ReadTypeName(ZEFStreamReader& reader) {
    return zef::DecodeText(reader.ReadCharArray(), TextForm::Narrow);
}

// Tries the registered types, then the catalogue, then the index of the type dictionary, and last
// any literal start-up of that name. Null when none has it.
ZEFIDruType_var FindMagnitude(const ZEFUnicodeString& name) {
    if (const ZEFIDruType_var registered = ZEFDruTypeDico::FindType(name)) return registered;

    ZEFISpecObject_var startUp;
    ZEFFelSUHandler(name, "Literals.feat").RetrieveSU(startUp);
    if (const ZEFIDruType_var catalogued = startUp) return catalogued;

    // Without a dictionary the search ends here, and the last resort below is not tried.
    const ZEFITypeDictionaryInternal_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
    if (!dictionary) return nullptr;
    ZEFIType_var found;
    dictionary->FindTypeWithIndex(name, found);
    if (const ZEFIDruType_var indexed = found) return indexed;

    // What turns up only here is logged as an error but still returned, so that the proxy loads.
    // GetLocalValue is written to cope with such a type.
    const ZEFIDruType_var literal = ZEFFelInternalLocateStartupForLiteral(name, true);
    if (literal) {
        const ZEFUnicodeString text = "Proxy dimension type " + name +
                                      " is not a dimension. This proxy have been corrupted when "
                                      "synchronized to a wrong target.";
        ZEF_LOG("DRU_PROXY_DIMENSION_TYPE_CORRUPTED", Error, text.View());
    }
    return literal;
}

// Lets the platform make an empty proxy from the class name in a document.
template <class Proxy>
class Maker : public ZEFBaseUnknown {
public:
    // The nothrow new turns a lack of memory into a null object and E_FAIL instead of an
    // exception. The cast to ZEFBaseUnknown has to come before the pointer becomes a void*, which
    // no longer knows its class.
    HRESULT CreateInstance(void** object) {
        if (!object) return E_POINTER;
        *object = static_cast<ZEFBaseUnknown*>(new (std::nothrow) Proxy());
        return *object ? S_OK : E_FAIL;
    }
};

// Declares a maker class named after the proxy, then registers the proxy under its base and the
// maker as its ZEFICreateInstance. The base given must be the C++ parent, so the dimension and
// enumeration proxies name the double and integer ones.
#define ZEF_REGISTER_PROXY(Proxy, Base)            \
    class Proxy##Ext final : public Maker<Proxy> { \
        ZEF_DECLARE_CLASS(Proxy##Ext)              \
    };                                             \
    ZEF_REGISTER(Implementation<Proxy, Base>());   \
    ZEF_REGISTER(StatelessExtension<Proxy##Ext>(#Proxy).Adapts<ZEFICreateInstance>())

ZEF_REGISTER_PROXY(ZEFProxyBooleanParm, ZEFProxyBaseParm);
ZEF_REGISTER_PROXY(ZEFProxyIntegerParm, ZEFProxyBaseParm);
ZEF_REGISTER_PROXY(ZEFProxyDoubleParm, ZEFProxyBaseParm);
ZEF_REGISTER_PROXY(ZEFProxyStringParm, ZEFProxyBaseParm);
ZEF_REGISTER_PROXY(ZEFProxyDimensionParm, ZEFProxyDoubleParm);
ZEF_REGISTER_PROXY(ZEFProxyEnumereParm, ZEFProxyIntegerParm);

}  // namespace

namespace zef {

template <class Kept>
ZEFIDruType_var ProxyOf<Kept>::Type() const {
    return ZEFDruTypeDico::GetBasicType(Traits<Kept>::kKind);
}

// The base is synchronized first. The target must not be null, but it may lack a value: the kept
// one then stays.
template <class Kept>
void ProxyOf<Kept>::SynchronizeWithTarget(const ZEFIDruParm_var& target) {
    ZEFProxyBaseParm::SynchronizeWithTarget(target);
    const ZEFIDruInst_var value = target->Value();
    if (!value) return;
    const Kept fresh = (*value.*Traits<Kept>::kGet)();
    // Listeners are notified only of a real change; synchronizing twice on the same value notifies
    // once at most.
    if (fresh == _value) return;
    _value = fresh;
    SendChangeValueNotification(true);
}

template <class Kept>
ZEFHandle<ZEFDruUsrAny> ProxyOf<Kept>::GetLocalValue() const {
    return ZEFMake<ZEFDruUsrAny>(_value);
}

template <class Kept>
HRESULT ProxyOf<Kept>::Stream(ZEFStreamArea& area) {
    ZEFStreamArea base;
    ZEF_RETURN_IF_FAILED(ZEFProxyBaseParm::Stream(base));
    area = {};
    // The base asks GetStreamVersion too for the version byte it writes, so the value's encoding
    // and the version recorded behind it agree.
    Traits<Kept>::Write(area, _value, GetStreamVersion());
    area.WriteCharArray(base.View());
    return S_OK;
}

// Final, so that a subclass can't start a second reader at the beginning of the area. Subclasses
// extend UnStreamPart instead.
template <class Kept>
HRESULT ProxyOf<Kept>::UnStream(const ZEFStreamArea* area) {
    if (!area) return E_INVALIDARG;
    ZEFStreamReader reader(*area);
    return UnStreamPart(reader);
}

template <class Kept>
HRESULT ProxyOf<Kept>::UnStreamPart(ZEFStreamReader& reader) {
    const auto raw = (reader.*Traits<Kept>::kReadRaw)();
    const ZEFStreamArea base(reader.ReadCharArray());
    // Checked before the base is read, so that a stream cut short changes nothing in the proxy.
    if (reader.Failed()) return E_FAIL;
    ZEF_RETURN_IF_FAILED(ZEFProxyBaseParm::UnStream(&base));
    // Only now is the version known, as it lies inside the base stream. A raw int of 0x01000000
    // becomes 1 if that version is 0, and stays as it is otherwise.
    _value = Traits<Kept>::Decode(raw, GetReadVersion());
    return S_OK;
}

// These match the extern template declarations in the header. A further kind of value needs its
// Traits, a declaration there and an instantiation here.
template class ProxyOf<ZEFDru::Boolean>;
template class ProxyOf<int>;
template class ProxyOf<double>;
template class ProxyOf<ZEFUnicodeString>;

}  // namespace zef

bool ZEFProxyDimensionParm::CanKeep(const ZEFIDruType_var& type) {
    const ZEFIDruType_var magnitude = ZEFDruTypeDico::GetBasicType(DruMagnitudeKind);
    ZEF_ASSERT(magnitude);
    // A type that answers ZEFISpecAttrAccess passes only if it is found by its name, the same
    // lookup that FindMagnitude tries first on loading. A null type gives false.
    return type && type->IsaKindOf(magnitude) &&
           (!ZEFAnswers<ZEFISpecAttrAccess>(type) || ZEFDruTypeDico::FindType(type->Name()));
}

void ZEFProxyDimensionParm::SynchronizeWithTarget(const ZEFIDruParm_var& target) {
    const ZEFIDruType_var type = target->Type();
    // A refused target leaves the type, the value and the base untouched, as nothing has been
    // synchronized yet.
    if (!CanKeep(type)) {
        ZEF_LOG("DRU_DIMENSION_PROXY_NOT_POINTING_DIMENSION_PARAMETER", Error,
                "Dimension proxy synchronized on a parameter which is not a dimension parameter.");
        return;
    }
    // The type first: the listeners that hear of the new value will read it.
    _type = type;
    ZEFProxyDoubleParm::SynchronizeWithTarget(target);
}

ZEFHandle<ZEFDruUsrAny> ZEFProxyDimensionParm::GetLocalValue() const {
    // A corrupted proxy has a type that holds no reals.
    const ZEFDruKind kind = ZEFDruGetKind(_type);
    // Such a proxy still gives its number, as a plain real in MKS without the type.
    if (kind != DruMagnitudeKind && kind != DruRealKind) return ZEFProxyDoubleParm::GetLocalValue();

    const ZEFIDruMagnitude_var magnitude = _type;
    const ZEFIDruUnit_var unit = magnitude ? magnitude->StorageUnit() : nullptr;
    // The kept value is in MKS and is converted on the way out only. With a storage unit of
    // millimetres, a kept 0.025 comes out as 25; without a unit it stays 0.025.
    return ZEFMake<ZEFDruUsrAny>(_type, unit ? unit->FromMKS(KeptValue()) : KeptValue());
}

// Needs a type, so a proxy made empty has to be loaded or synchronized before it is saved.
HRESULT ZEFProxyDimensionParm::Stream(ZEFStreamArea& area) {
    ZEF_RETURN_IF_FAILED(ZEFProxyDoubleParm::Stream(area));
    zef::WriteText(area, _type->Name(), TextForm::Narrow);
    return S_OK;
}

HRESULT ZEFProxyDimensionParm::UnStreamPart(ZEFStreamReader& reader) {
    ZEF_RETURN_IF_FAILED(ZEFProxyDoubleParm::UnStreamPart(reader));
    const ZEFUnicodeString name = ReadTypeName(reader);
    // Unlike an enumeration, a dimension must be resolved: without a name or a type the load
    // fails, although the value and the base part are already taken over.
    _type = name.IsNull() ? nullptr : FindMagnitude(name);
    return _type ? S_OK : E_FAIL;
}

ZEFProxyEnumereParm::ZEFProxyEnumereParm(const ZEFILinkableObject_var& target,
                                         const ZEFUnicodeString& attribute,
                                         const ZEFIContainer_var& container,
                                         const ZEFIDruType_var& enumeration)
    : ZEFProxyIntegerParm(target, attribute, container), _type(enumeration) {
    ZEF_ASSERT_AS(_type, "m_enumereType != NULL_var");
    // The type's name comes first as a fallback, which the start-up's identification replaces if
    // there is one. The other order would lose the identification.
    _identification = _type->Name();
    TakeIdentificationOfStartUp();
}

void ZEFProxyEnumereParm::SynchronizeWithTarget(const ZEFIDruParm_var& target) {
    // An enumeration that the target's document defines comes and goes with that document.
    if (!_type || _type.Identity()->IsNull()) {
        const ZEFIDruType_var type = target->Type();
        if (type && ZEFSpecObjServices::GetStartupIdentification(type) == _identification)
            _type = type;
    }
    ZEFProxyIntegerParm::SynchronizeWithTarget(target);
}

ZEFHandle<ZEFDruUsrAny> ZEFProxyEnumereParm::GetLocalValue() const {
    if (!_type) return ZEFProxyIntegerParm::GetLocalValue();
    return ZEFMake<ZEFDruUsrAny>(_type, KeptValue());
}

HRESULT ZEFProxyEnumereParm::Stream(ZEFStreamArea& area) {
    ZEF_RETURN_IF_FAILED(ZEFProxyIntegerParm::Stream(area));
    zef::WriteText(area, _identification, TextForm::Narrow);
    // UnStreamPart refuses an empty identification, so saving one must fail too. The area is
    // already filled by then, and only the result tells.
    return _identification.IsNull() ? E_FAIL : S_OK;
}

HRESULT ZEFProxyEnumereParm::UnStreamPart(ZEFStreamReader& reader) {
    ZEF_RETURN_IF_FAILED(ZEFProxyIntegerParm::UnStreamPart(reader));
    _identification = ReadTypeName(reader);
    if (_identification.IsNull()) return E_FAIL;
    _type = ZEFParmDictionary::FindType(_identification);
    // Finding no type here is no failure. SynchronizeWithTarget can supply it later by comparing
    // identifications.
    if (!_type) _type = ZEFFelInternalLocateStartupForLiteral(_identification, false);
    TakeIdentificationOfStartUp();
    return S_OK;
}

// An empty answer keeps the present name, so an enumeration that was not resolved is saved under
// the name it was loaded with.
void ZEFProxyEnumereParm::TakeIdentificationOfStartUp() {
    const ZEFUnicodeString identification = ZEFSpecObjServices::GetStartupIdentification(_type);
    if (!identification.IsNull()) _identification = identification;
}
