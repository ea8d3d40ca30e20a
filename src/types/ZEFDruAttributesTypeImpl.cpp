/*
 * Implements types that carry a list of attributes, and with the same class enumerations, which
 * carry values. Lookups of attributes start at the type and climb its supertypes as long as these
 * are of this class. Values, their translated texts and an instanciation function sit in a Data
 * block made on first need. Two registered conditions decide for each object whether it answers as
 * an enumeration or as instanciable. InstanciateObject asks the second of these, runs the function
 * or the named instanciator, and on success tells the dictionary.
 */
#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/types/ZEFDruAttributesTypeImpl.h>
#include <platform/component/Registration.h>
#include <platform/component/ZEFObject.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDelegateInstanciation.h>
#include <platform/resources/ZEFMsgCatalog.h>

#include <string>

namespace {

// The platform calls this for a given type object, so only types derived from Enumere answer
// ZEFIEnumereType although they all share one class.
int IsEnumeration(ZEFBaseUnknown* type, ZEFIID) {
    return ZEFSysDynamicCast<ZEFDruAttributesTypeImpl>(type)->IsaKindOf(DruEnumereStr);
}

// Follows the present state of the type: one whose function was dropped by Cleanup, and that has
// no instanciator name, stops answering ZEFIInstanciation.
int CanInstanciate(ZEFBaseUnknown* type, ZEFIID) {
    return ZEFSysDynamicCast<ZEFDruAttributesTypeImpl>(type)->IsInstanciable();
}

void LogDuplicatedNames(const ZEFListValZEFAttributeInfos& attributes) {
    std::string text = "Definition of type with duplicated attribute infos name : ";
    const char* separator = "";
    // The exchange yields an empty separator the first time and a comma afterwards. All names are
    // listed, not just the repeated ones, as in "A, B, A".
    for (const ZEFAttributeInfos& attribute : attributes)
        text.append(std::exchange(separator, ", ")).append(attribute.Name().View());
    ZEF_LOG("DRU_DUPLICATED_ATTRIBUTE_INFOS_NAME", Error, text);
}

// Gives a position counted from 1. For a text not in the list, the index is set to 0 and the
// result is E_FAIL.
HRESULT Locate(const ZEFListValZEFUnicodeString& texts, const ZEFUnicodeString& text, int& index) {
    index = texts.Locate(text);
    return index != 0 ? S_OK : E_FAIL;
}

}  // namespace

ZEF_REGISTER(Implementation<ZEFDruAttributesTypeImpl, ZEFDruType>()
                 .Adapts<ZEFIAttributesDescription, ZEFIEnumereType, ZEFIInstanciation>());
ZEF_REGISTER(Condition<ZEFIEnumereType>("ZEFDruAttributesTypeImpl", IsEnumeration));
ZEF_REGISTER(Condition<ZEFIInstanciation>("ZEFDruAttributesTypeImpl", CanInstanciate));

// A type without this block has no values, no catalog and no function, and the methods below test
// for that before reading it.
struct ZEFDruAttributesTypeImpl::Data {
    ZEFInstanciationFunction instanciate = nullptr;
    ZEFUnicodeString nlsCatalog;
    ZEFListValZEFUnicodeString values;
    ZEFListValZEFUnicodeString nlsValues;  // One for each value, or none.
};

ZEFDruAttributesTypeImpl::ZEFDruAttributesTypeImpl(const ZEFUnicodeString& name, ZEFDruKind kind,
                                                   const ZEFDruType* superType,
                                                   const ZEFUnicodeString& userName,
                                                   ZEFInstanciationFunction instanciate,
                                                   const ZEFUnicodeString& instanciatorName)
    : ZEFDruType(name, kind, superType, userName), _instanciatorName(instanciatorName) {
    // A type is instanciated either by a function or by a named instanciator, not both. Data is
    // made only for the function, since the name is a member of the type itself.
    if (!instanciate) return;
    ZEF_ASSERT_AS(_instanciatorName.IsNull(), "m_instanciatorName.IsNull()");
    EnsureData().instanciate = instanciate;
}

// The value of the last argument is not read; its type serves to select this constructor.
ZEFDruAttributesTypeImpl::ZEFDruAttributesTypeImpl(const ZEFUnicodeString& name,
                                                   const ZEFIDruType_var& superType,
                                                   const ZEFUnicodeString& userName,
                                                   ZEFDru::Boolean)
    : ZEFDruType(name, superType.Get(), userName) {}

// Defined here because destroying the Data block needs its full definition, which the header only
// declares.
ZEFDruAttributesTypeImpl::~ZEFDruAttributesTypeImpl() = default;

ZEFVutSR<ZEFDruAttributesTypeImpl> ZEFDruAttributesTypeImpl::CreateEnum(
    const ZEFIDruType* enumType, const ZEFUnicodeString& name, const ZEFUnicodeString& userName,
    const ZEFListValZEFUnicodeString& values, const ZEFListValZEFUnicodeString& nlsValues) {
    // The supertype must be Enumere itself; a type derived from it does not pass.
    ZEF_ASSERT(enumType && enumType->Name() == DruEnumereStr);
    // The translated texts are matched to the values by position, so there must be as many of them
    // as values, or none at all.
    ZEF_ASSERT_AS(!values.IsEmpty() && (nlsValues.IsEmpty() || values.Size() == nlsValues.Size()),
                  "listValues.Size() && (listNlsValues.Size() == 0 || listValues.Size() == "
                  "listNlsValues.Size())");

    ZEFVutSR<ZEFDruAttributesTypeImpl> type = CreateDruType(name, enumType, userName, nullptr, {});
    // CreateDruType can return null, and the caller then gets null as well.
    if (!type) return nullptr;
    Data& data = type->EnsureData();
    data.values = values;
    data.nlsValues = nlsValues;
    return type;
}

// Besides its real ancestors, each type of this class counts as an ObjectType, and as a Feature
// unless it is an enumeration. The qualified calls reach the base version; an unqualified one
// would come back here without end.
ZEFDru::Boolean ZEFDruAttributesTypeImpl::IsaKindOf(const ZEFUnicodeString& name) const {
    return ZEFDruType::IsaKindOf(name) || name == DruObjectTypeStr ||
           (name == "Feature" && !ZEFDruType::IsaKindOf(DruEnumereStr));
}

void ZEFDruAttributesTypeImpl::Cleanup() {
    ZEFDruType::Cleanup();
    // Drops the attributes together with their index by name.
    SetupAttributesInfos(nullptr);
    // Values are plain texts and keep nothing alive, while the parameters of an enumeration may
    // outlive the registry and go on showing and taking them.
    if (_data) _data->instanciate = nullptr;
}

ZEFDruAttributesTypeImpl::Data& ZEFDruAttributesTypeImpl::EnsureData() {
    if (!_data) _data = std::make_unique<Data>();
    return *_data;
}

// Null when the supertype is not of this class. This is what ends the loops that climb from type
// to type.
const ZEFDruAttributesTypeImpl* ZEFDruAttributesTypeImpl::SuperTypeWithAttributes() const {
    return ZEFSysDynamicCast<ZEFDruAttributesTypeImpl>(EngineSuperType());
}

// Replaces the whole list, and null empties it. Position and index must change together, since
// FindByNameAndExactType uses the stored positions on the list without a check.
HRESULT ZEFDruAttributesTypeImpl::SetupAttributesInfos(
    const ZEFListValZEFAttributeInfos* attributes) {
    _attributes = attributes ? *attributes : ZEFListValZEFAttributeInfos();
    _positionByName.clear();
    for (int position = 1; position <= _attributes.Size(); ++position)
        _positionByName.emplace(_attributes[position].Name(), position);
    // emplace keeps the first position of a repeated name. For A, B, A the index has two entries
    // against three attributes, so the names are logged; a search for A finds position 1, while
    // List still gives all three.
    if (static_cast<int>(_positionByName.size()) != _attributes.Size())
        LogDuplicatedNames(_attributes);
    return S_OK;
}

HRESULT ZEFDruAttributesTypeImpl::List(ZEFListValZEFAttributeInfos* attributes,
                                       bool withInherited) const {
    // The list is appended to, not emptied first. The type's own attributes come before the
    // inherited ones, and a name defined at two levels appears twice.
    ZEF_ASSERT_AS(attributes, "oListOfAttributeInfos");
    for (const auto* type = this; type;
         type = withInherited ? type->SuperTypeWithAttributes() : nullptr)
        attributes->Append(type->_attributes);
    return S_OK;
}

HRESULT ZEFDruAttributesTypeImpl::FindByName(const ZEFUnicodeString& name,
                                             std::unique_ptr<ZEFAttributeInfos>& found) const {
    ZEFIAttributesDescription_var definingType;
    return FindByNameAndExactType(name, found, definingType);
}

HRESULT ZEFDruAttributesTypeImpl::FindByNameAndExactType(
    const ZEFUnicodeString& name, std::unique_ptr<ZEFAttributeInfos>& found,
    ZEFIAttributesDescription_var& definingType) const {
    // The nearest type wins, so an attribute hides one of the same name in a supertype. The caller
    // gets a copy and the type that defines it; on failure both outputs are left as they were.
    for (const auto* type = this; type; type = type->SuperTypeWithAttributes()) {
        const auto entry = type->_positionByName.find(name);
        if (entry == type->_positionByName.end()) continue;
        found = std::make_unique<ZEFAttributeInfos>(type->_attributes[entry->second]);
        definingType = type;
        return S_OK;
    }
    return E_FAIL;
}

HRESULT ZEFDruAttributesTypeImpl::FindByNLSName(const ZEFUnicodeString& nlsName,
                                                std::unique_ptr<ZEFAttributeInfos>& found) const {
    ZEF_ASSERT_AS(!found, "!oAttributeInfos");
    // There is no index by translated name, so each list is scanned in order, from this type
    // upwards.
    for (const auto* type = this; type; type = type->SuperTypeWithAttributes()) {
        for (const ZEFAttributeInfos& attribute : type->_attributes) {
            if (attribute.NLSName() != nlsName) continue;
            found = std::make_unique<ZEFAttributeInfos>(attribute);
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT ZEFDruAttributesTypeImpl::GetValues(ZEFListValZEFUnicodeString& values) const {
    values = _data ? _data->values : ZEFListValZEFUnicodeString();
    // No Data gives an empty list and S_OK, while Data without values gives E_FAIL. Setting a
    // catalog on a plain type creates the block and so moves it from the first case to the second.
    return _data && values.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT ZEFDruAttributesTypeImpl::GetNLSValues(ZEFListValZEFUnicodeString& texts) const {
    // The list must come in empty, because the catalog texts are appended and their positions have
    // to match those of the values.
    if (!texts.IsEmpty()) return E_FAIL;
    if (!_data) return S_OK;
    // Texts given explicitly win over the catalog. With neither, the list stays empty and the call
    // still succeeds.
    if (!_data->nlsValues.IsEmpty() || _data->nlsCatalog.IsNull()) {
        texts = _data->nlsValues;
        return S_OK;
    }

    ZEFMsgCatalog catalog;
    if (!catalog.LoadMsgCatalog(_data->nlsCatalog)) return E_FAIL;
    for (const ZEFUnicodeString& value : _data->values) {
        const ZEFUnicodeString message = catalog.GetCatalogMsg(value);
        // A value without a message stands for itself. Skipping it would shift the later texts,
        // and IndexOfNLS would then give the wrong positions.
        texts.Append(message.IsNull() ? value : message);
    }
    return S_OK;
}

HRESULT ZEFDruAttributesTypeImpl::SetValues(const ZEFListValZEFUnicodeString& values) {
    Data& data = EnsureData();
    data.values = values;
    // The old texts belonged to the old values by position. Once they are gone, GetNLSValues turns
    // to the catalog, if one is set.
    data.nlsValues.RemoveAll();
    return S_OK;
}

HRESULT ZEFDruAttributesTypeImpl::SetNLSCatalog(const ZEFUnicodeString& catalog) {
    // A null catalog clears one set before, but does not create Data just to hold nothing.
    if (_data || !catalog.IsNull()) EnsureData().nlsCatalog = catalog;
    return S_OK;
}

HRESULT ZEFDruAttributesTypeImpl::IndexOf(const ZEFUnicodeString& value, int& index) const {
    // Without Data the index is left untouched; with Data, an unknown value sets it to 0. Both
    // give E_FAIL.
    return _data ? Locate(_data->values, value, index) : E_FAIL;
}

HRESULT ZEFDruAttributesTypeImpl::IndexOfNLS(const ZEFUnicodeString& text, int& index) const {
    ZEFListValZEFUnicodeString texts;
    // Searches the same list that GetNLSValues shows, so a type with neither texts nor a catalog
    // finds nothing, even if it has values.
    ZEF_RETURN_IF_FAILED(GetNLSValues(texts));
    return Locate(texts, text, index);
}

bool ZEFDruAttributesTypeImpl::IsInstanciable() const {
    return (_data && _data->instanciate) || !_instanciatorName.IsNull();
}

HRESULT ZEFDruAttributesTypeImpl::InstanciateObject(const ZEFIInstance_var& father,
                                                    const ZEFUnicodeString& name,
                                                    ZEFIInstance_var& instance,
                                                    const ZEFInstanciationContext* context,
                                                    const ZEFUnicodeString&) {
    // This query runs the CanInstanciate condition, so a type with neither a function nor an
    // instanciator name is refused here.
    if (!ZEFAnswers<ZEFIInstanciation>(this)) return E_FAIL;
    const HRESULT result = RunInstanciator(father, name, instance, context);
    // The dictionary hears only of instances that were made, and its answer does not change the
    // result.
    if (SUCCEEDED(result)) AdviseInstanciated(name, instance);
    return result;
}

HRESULT ZEFDruAttributesTypeImpl::RunInstanciator(const ZEFIInstance_var& father,
                                                  const ZEFUnicodeString& name,
                                                  ZEFIInstance_var& instance,
                                                  const ZEFInstanciationContext* context) const {
    // The function takes precedence over any name, and it is not given the context.
    if (_data && _data->instanciate) return _data->instanciate(father, name, instance);
    // This name selects no delegate here, so it is refused with its own code and not with E_FAIL.
    if (_instanciatorName == ZEFGlobalFunctions::InstanciatorFromStartup) return E_NOTIMPL;

    ZEFIDelegateInstanciation_var delegate;
    if (_instanciatorName == ZEFGlobalFunctions::InstanciatorFromContainer) {
        // A father that is not a feature leaves the delegate null, which ends in E_FAIL below.
        if (const ZEFISpecObject_var feature = father) delegate = feature->GetFeatContainer();
    } else if (_instanciatorName == ZEFGlobalFunctions::InstanciatorFromFather) {
        delegate = father;
    } else if (_instanciatorName.Contains("`")) {
        // A name containing a backquote denotes a startup. This test must precede the last branch,
        // which takes the name for that of a class to create.
        return InstanciateObjectFromSU(_instanciatorName, father, name, instance, context);
    } else {
        delegate = GetInstanciationFactory();
    }
    // The delegate can serve several types, so it is also given the name of this one.
    return delegate ? delegate->InstanciateObject(father, name, Name(), instance, context) : E_FAIL;
}

HRESULT ZEFDruAttributesTypeImpl::AdviseInstanciated(const ZEFUnicodeString&,
                                                     const ZEFIInstance_var& instance) {
    ZEFDruDictionary::GetDictionary().AdviseInstanciated(this, instance);
    return S_OK;
}

ZEFIDelegateInstanciation_var ZEFDruAttributesTypeImpl::GetInstanciationFactory() const {
    return ZEFCreateClassInstance(_instanciatorName.View());
}

HRESULT ZEFDruAttributesTypeImpl::InstanciateObjectFromSU(const ZEFUnicodeString& startupName,
                                                          const ZEFIInstance_var& father,
                                                          const ZEFUnicodeString& name,
                                                          ZEFIInstance_var& instance,
                                                          const ZEFInstanciationContext* context) {
    // A startup is instanciated only under a feature, so other fathers are refused before it is
    // looked up.
    if (!ZEFAnswers<ZEFISpecObject>(father)) return E_FAIL;
    ZEFISpecObject_var startup;
    ZEFFelSUHandler(startupName).RetrieveSU(startup);
    // One test covers both failures: no startup was found, or the one found does not answer
    // ZEFIInstanciation.
    const ZEFIInstanciation_var maker = startup;
    return maker ? maker->InstanciateObject(father, name, instance, context) : E_FAIL;
}
