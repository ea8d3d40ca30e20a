// ZEFDruDictionary: its life, and what it forwards to the type registry.

#include "src/dictionary/GeometryTypes.h"
#include "src/dictionary/InitMethods.h"
#include "src/dictionary/ZEFTypeDico.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFDruEquationContext.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFDelayedMsgCmd.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/ZEFDruGlobalFunctions.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruFunctionFactory.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIEnumere.h>
#include <platform/knowledge/ZEFIInstanciation.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFITypeDictionaryDelegate.h>

bool ZEFDruDictionary::_initialized = false;
ZEFDelayedMsgCmd* ZEFDruDictionary::_delayedMsgCmd = nullptr;

ZEFDruDictionary::ZEFDruDictionary() = default;

ZEFDruDictionary::~ZEFDruDictionary() {
    // Nobody is left to hear that the command is killed.
    if (_delayedMsgCmd) std::exchange(_delayedMsgCmd, nullptr)->RequestDelayedDestruction();
    // The pointer to the command is null by now, so Clear does not kill it a second time.
    Clear();
}

// The one shared dictionary is made at the first call and destroyed at the end of the process,
// which runs Clear once more.
ZEFDruDictionary& ZEFDruDictionary::GetDictionary() {
    static ZEFDruDictionary dictionary;
    return dictionary;
}

ZEFDruDictionary* ZEFDruEquationContext::GetDictionary() {
    return &ZEFDruDictionary::GetDictionary();
}

void ZEFDruDictionary::Init(const ZEFIContainer_var& container) {
    // Until Clear has run, a second call is ignored, even if it brings another container.
    if (_initialized) return;
    _container = container;
    // Set before the language starts, so that an Init call made during the start returns at once.
    _initialized = true;
    _initMethods = 0;
    _loadTypesDirectory = 0;
    InitStaticForLanguage();
}

ZEFIContainer_var ZEFDruDictionary::Container() const {
    return _container;
}

bool ZEFDruDictionary::UnitsInitialized() {
    return _initialized;
}

// The two cached lists hold types of the registry, so they are emptied with it. The next call of
// LiteralTypes fills them again.
void ZEFDruDictionary::RemoveAll() {
    ZEFDruTypeDico::Clear();
    _literalTypes.RemoveAll();
    _literalAndGeometryTypes.RemoveAll();
}

// Takes the dictionary back to its state before Init, which may then be called anew. Listeners are
// not told that the types go: RemoveAll advises nobody, and the list of listeners is dropped as
// well.
void ZEFDruDictionary::Clear() {
    RemoveAll();
    _initialized = false;
    _listeners.RemoveAll();
    _loadedLibraries.RemoveAll();
    _initMethods = 0;
    _loadTypesDirectory = 0;
    _container.Reset();
    // The pointer is emptied before Kill runs, so nothing that Kill sets off can reach the dying
    // command through it.
    if (_delayedMsgCmd) std::exchange(_delayedMsgCmd, nullptr)->Kill();
    ZEFGlobalFunctions::FreeDictionary();
    ZEFParmDictionary::Clear();
}

void ZEFDruDictionary::Delete() {
    GetDictionary().Clear();
}

ZEFDelayedMsgCmd* ZEFDruDictionary::GetDelayedMsgCmd() {
    // Made on demand. Detach takes the object out of its handle, so the raw pointer carries the
    // ownership until Clear or the destructor gives it up.
    if (!_delayedMsgCmd) _delayedMsgCmd = ZEFMake<ZEFDelayedMsgCmd>().Detach();
    return _delayedMsgCmd;
}

// Listeners hear of a type only after the registry has accepted it, so they can already find it
// there by name.
HRESULT ZEFDruDictionary::InternalAddType(const ZEFIDruType_var& type) {
    const HRESULT result = ZEFDruTypeDico::AddType(type.Get());
    if (SUCCEEDED(result)) AdviseTypeAdded(type);
    return result;
}

void ZEFDruDictionary::AddType(const ZEFIDruType_var& type) {
    // A refused type leaves no trace: no constants are made and neither list is touched.
    if (FAILED(InternalAddType(type))) return;
    if (type->IsaKindOf(EnumType)) CreateConstantFromEnum(type);

    // A list that is still empty will find the type in the registry.
    if (!_literalTypes.IsEmpty() && type->IsaKindOf(AtomType)) _literalTypes.Append(type);
    // Shares its name test with the first filling of the list, so the two agree on what counts as
    // geometry. A name added to IsGeometryTypeName takes effect in both.
    if (!_literalAndGeometryTypes.IsEmpty() && ZEFAnswers<ZEFIType>(type) &&
        ZEFAnswers<ZEFIInstanciation>(type) && zef::IsGeometryTypeName(type->Name()))
        _literalAndGeometryTypes.Append(type);
}

void ZEFDruDictionary::RemoveType(const ZEFIDruType_var& type) {
    // The registry decides: for a null type, or one that it fails to remove, the packages stay
    // unchanged and no listener is told.
    if (!type || FAILED(ZEFDruTypeDico::RemoveType(type->Name()))) return;
    ZEFTypeDico::RemoveTypeFromAllPackages(type->Name());
    AdviseTypeRemoved(type);
}

ZEFIDruType_var ZEFDruDictionary::FindType(const ZEFUnicodeString& name, const char*,
                                           bool load) const {
    const ZEFIDruType* type = ZEFDruTypeDico::FindType(name);
    // The language's methods are brought in only after a miss, when the caller allows it and
    // _initMethods is still 0. Doing so can register the very type that is sought, hence the
    // second lookup.
    if (type || !load || _initMethods != 0) return type;
    zef::InitMethods();
    return ZEFDruTypeDico::FindType(name);
}

// Gives two answers, the unit through the parameter and its magnitude as the result. Both are null
// for an unknown symbol.
ZEFIDruMagnitude_var ZEFDruDictionary::FindUnit(const ZEFUnicodeString& symbol,
                                                ZEFIDruUnit_var& unit) const {
    unit = ZEFDruTypeDico::FindUnitBySymbol(symbol);
    return unit ? unit->Magnitude() : nullptr;
}

ZEFIDruUnit_var ZEFDruDictionary::FindUnit(const ZEFUnicodeString& name) const {
    return ZEFDruTypeDico::FindUnit(name);
}

const ZEFListValZEFBaseUnknown_var* ZEFDruDictionary::Magnitudes() const {
    return &ZEFDruTypeDico::ListMagnitudes();
}

const ZEFListValZEFBaseUnknown_var* ZEFDruDictionary::Types() const {
    return &ZEFDruTypeDico::ListTypes();
}

void ZEFDruDictionary::CreateConstantFromEnum(const ZEFIDruType_var& type) {
    const ZEFIEnumere_var enumeration = type;
    // AddType comes here only with types derived from the enumeration type, so one that does not
    // answer ZEFIEnumere is a broken definition and raises.
    if (!enumeration) ZEF_RAISE(AssertFailed);
    const ZEFListValZEFUnicodeString* values = enumeration->GetEnumValues();
    if (!values) return;

    // A copy, because valuating a constant has the type list its values again.
    for (const ZEFUnicodeString& value : ZEFListValZEFUnicodeString(*values)) {
        const ZEFIDruParm_var constant =
            ZEFDruGlobalFunctions::GetVolatileFactory()->CreateFromText(type, value, value);
        // The type's name becomes the family, so the constants of one enumeration share it.
        constant->SetFamily(type->Name());
        if (const auto functions = ZEFDruGlobalFunctions::GetFunctionFactory())
            functions->AddConstant(constant);
    }
}

ZEFUnicodeString ZEFDruDictionary::Trace() const {
    std::string text = "Liste des types :\n";
    for (const ZEFIDruType_var type : *Types()) {
        text.append(8, ' ');
        // A null entry still gets its line, made of the indent alone, so the number of lines
        // matches the number of entries.
        if (type) text += type->Name().View();
        text += '\n';
    }
    return text;
}

HRESULT ZEFDruDictionary::GenerateTypesFromDirectory() {
    const ZEFITypeDictionary_var dico = ZEFGlobalFunctions::GetTypeDictionary();
    ZEF_ASSERT_AS(dico, "dico != NULL_var");
    ZEFITypeDictionaryDelegate_var(dico)->GenerateTypesFromDirectory();
    return S_OK;
}

// ZEFDruFeatureUnit calls this before it searches for its unit, so that the units are there to be
// found.
void InitLiteralDictionary() {
    ZEFDruValueServices::ForceDictionaryInit();
}
