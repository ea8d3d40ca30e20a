// Names, rights, values and events. Relations and links are in ZEFDruParmFeatureSimpleLinks.cpp.
#include "src/parameters/ZEFDruParmValuation.h"
#include "src/stored/SharedServices.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/errors/ZEFDruErrorMKS.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFGlobalFunctions2.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIParmFormat.h>
#include <platform/knowledge/ZEFIParmValuator.h>
#include <platform/knowledge/ZEFIValue.h>
#include <platform/structure/ZEFIDruCalvexObjectFinder.h>

ZEF_REGISTER(Implementation<ZEFDruParmFeatureSimple, ZEFSpecObjectExt>());

namespace {

using Valuation = ZEFDruParmValuation<ZEFDruParmFeatureSimple>;

// A parameter without a value, as a damaged document may hold, reads as one that is deleted.
template <class Result>
Result ReadOrEmpty(const ZEFDruParmFeatureSimple& parameter, Result (ZEFIDruInst::*read)() const) {
    const ZEFIDruInst_var value = parameter.Value();
    return value ? (*value.*read)() : Result();
}

template <class Result, class Reader>
HRESULT ReadGuarded(const ZEFDruParmFeatureSimple& parameter, Reader read, Result& result) {
    return ZEFCatchErrors([&] {
        result = (*parameter.Value().*read)();
        return S_OK;
    });
}

}  // namespace

ZEFDruParmFeatureSimple* ZEFDruParmFeatureSimple::From(const ZEFBaseUnknown_var& object) {
    return ZEFSysDynamicCast<ZEFDruParmFeatureSimple>(ZEFIDruParm_var(object).Get());
}

bool ZEFDruParmFeatureSimple::IsFeatureParameterNull() const {
    if (!IsNull()) return false;
    ZEF_LOG("DRU_DELETED_FEATURE_PARAMETER_USE", Information, "Use of deleted feature parameter");
    return zef::IsDeletedParameterUsePrevented();
}

// Names and roles.

ZEFDru::Boolean ZEFDruParmFeatureSimple::IsNamed() const {
    return !IsFeatureParameterNull() && !ZEFDruParmServices::GetVariableName(this).IsNull();
}

ZEFUnicodeString ZEFDruParmFeatureSimple::Pathname(const ZEFIParmPublisher_var& publisher,
                                                   ZEFUnicodeString* localName) const {
    if (IsFeatureParameterNull()) return {};
    return ZEFGlobalFunctions2::GetNamingManager()->GetPathname(this, publisher, /*relative=*/false,
                                                                /*plain=*/true, localName);
}

ZEFUnicodeString ZEFDruParmFeatureSimple::RelativeName(
    const ZEFIParmPublisher_var& publisher) const {
    if (IsFeatureParameterNull()) return {};
    return ZEFGlobalFunctions2::GetNamingManager()->GetPathname(this, publisher, /*relative=*/true,
                                                                /*plain=*/true);
}

ZEFUnicodeString ZEFDruParmFeatureSimple::Name() const {
    if (IsFeatureParameterNull()) return {};
    const ZEFUnicodeString name = ZEFDruParmServices::GetVariableName(this);
    return name.IsNull() ? Pathname(nullptr) : name;
}

void ZEFDruParmFeatureSimple::Rename(const ZEFUnicodeString& name) {
    if (!IsWritable() || name == ZEFDruParmServices::GetVariableName(this)) return;
    ZEFDruParmServices::SetVariableName(this, name);
    ZEFGlobalFunctions2::GetNamingManager()->NotifyNameChanged(this);
    SendRenameNotification();
}

ZEFUnicodeString ZEFDruParmFeatureSimple::Role(const ZEFIParmPublisher_var&) const {
    if (IsFeatureParameterNull()) return {};
    return ZEFDruParmServices::GetSpecFunction(nullptr, this);
}

ZEFDru::Boolean ZEFDruParmFeatureSimple::IsLocal() const {
    if (IsFeatureParameterNull()) return true;
    const ZEFISpecObject_var father = GetFather();
    return !father || father->IsSubTypeOf(ZEFDRU_SPEC_Relation);
}

// Rights.

ZEFIDruParm::UserAccessMode ZEFDruParmFeatureSimple::UserAccess() const {
    return IsFeatureParameterNull() ? UserAccessMode::ReadOnly : UserAccessMode::Full;
}

void ZEFDruParmFeatureSimple::SetVisibility(ZEFDru::Boolean) {
    ZEF_RAISE(NotYetImplemented);
}

void ZEFDruParmFeatureSimple::SetHidden(ZEFDru::Boolean) {
    ZEF_RAISE(NotYetImplemented);
}

ZEFDru::Boolean ZEFDruParmFeatureSimple::IsReadOnly() const {
    return IsFeatureParameterNull() || Relation();
}

void ZEFDruParmFeatureSimple::SetReadOnly(bool readOnly) {
    SetUserAccess(readOnly ? UserAccessMode::ReadOnly : UserAccessMode::Full);
}

// Type and value.

ZEFIDruType_var ZEFDruParmFeatureSimple::Type() const {
    if (IsFeatureParameterNull()) return nullptr;
    if (_type) return _type;
    const ZEFISpecObject_var startUp = GetStartUp();
    if (!startUp) return nullptr;

    // The magnitudes share one startup, and each feature records its own.
    const ZEFUnicodeString startUpName = startUp->GetImpl()->IsA();
    const bool isMagnitude = startUpName == DruMagnitudeStr;
    const ZEFUnicodeString magnitude =
        isMagnitude ? ZEFDruGetTypeAsProperty(this) : ZEFUnicodeString();

    ZEFIDruType_var type = ZEFDruTypeDico::FindType(magnitude.IsNull() ? startUpName : magnitude);
    if (!type)
        type = magnitude.IsNull() ? ZEFIDruType_var(startUp)
                                  : ZEFDruTypeDico::CreateDummyMagnitude(magnitude);

    const bool awaitsMagnitude = isMagnitude && magnitude.IsNull();
    if (!awaitsMagnitude && type.Identity() != GetImpl()) _type = type;
    return type;
}

ZEFDru::Boolean ZEFDruParmFeatureSimple::AsBoolean() const {
    return !IsFeatureParameterNull() && ReadOrEmpty(*this, &ZEFIDruInst::AsBoolean);
}

int ZEFDruParmFeatureSimple::AsInteger() const {
    return IsFeatureParameterNull() ? 0 : ReadOrEmpty(*this, &ZEFIDruInst::AsInteger);
}

double ZEFDruParmFeatureSimple::AsReal() const {
    return IsFeatureParameterNull() ? 0 : ReadOrEmpty(*this, &ZEFIDruInst::AsReal);
}

ZEFUnicodeString ZEFDruParmFeatureSimple::AsString() const {
    return IsFeatureParameterNull() ? ZEFUnicodeString()
                                    : ReadOrEmpty(*this, &ZEFIDruInst::AsString);
}

ZEFBaseUnknown_var ZEFDruParmFeatureSimple::AsObject() const {
    return IsFeatureParameterNull() ? nullptr : ReadOrEmpty(*this, &ZEFIDruInst::AsObject);
}

HRESULT ZEFDruParmFeatureSimple::AsBoolean(bool& value) const {
    return IsFeatureParameterNull() ? E_ACCESSDENIED
                                    : ReadGuarded(*this, &ZEFIDruInst::AsBoolean, value);
}

HRESULT ZEFDruParmFeatureSimple::AsInteger(int& value) const {
    return IsFeatureParameterNull() ? E_ACCESSDENIED
                                    : ReadGuarded(*this, &ZEFIDruInst::AsInteger, value);
}

HRESULT ZEFDruParmFeatureSimple::AsReal(double& mksValue) const {
    return IsFeatureParameterNull() ? E_ACCESSDENIED
                                    : ReadGuarded(*this, &ZEFIDruInst::AsReal, mksValue);
}

HRESULT ZEFDruParmFeatureSimple::AsString(ZEFUnicodeString& text) const {
    return IsFeatureParameterNull() ? E_ACCESSDENIED
                                    : ReadGuarded(*this, &ZEFIDruInst::AsString, text);
}

HRESULT ZEFDruParmFeatureSimple::AsObject(ZEFBaseUnknown_var& object) const {
    if (IsFeatureParameterNull()) return E_ACCESSDENIED;
    ZEF_RETURN_IF_FAILED(ReadGuarded(*this, &ZEFIDruInst::AsObject, object));
    return object ? S_OK : E_FAIL;
}

double ZEFDruParmFeatureSimple::ValueStored() const {
    return IsFeatureParameterNull() ? 0 : Literal().AsReal();
}

bool ZEFDruParmFeatureSimple::Compare(const ZEFIValue_var& other) const {
    if (IsFeatureParameterNull()) return false;
    const ZEFIDruParm_var parameter = other;
    const ZEFIDruInst_var value = Value();
    const ZEFIDruInst_var otherValue = parameter ? parameter->Value() : nullptr;
    return value && otherValue && value->Compare(otherValue);
}

void ZEFDruParmFeatureSimple::Valuate(ZEFDru::Boolean value) {
    Valuation::Valuate(*this, value);
}

void ZEFDruParmFeatureSimple::Valuate(const ZEFUnicodeString& text) {
    Valuation::Valuate(*this, text);
}

void ZEFDruParmFeatureSimple::Valuate(int value) {
    Valuation::Valuate(*this, value);
}

void ZEFDruParmFeatureSimple::Valuate(double mksValue) {
    Valuation::Valuate(*this, mksValue);
}

void ZEFDruParmFeatureSimple::ValuateReal(const ZEFUnicodeString& text) {
    Valuation::ValuateReal(*this, text);
}

void ZEFDruParmFeatureSimple::ValuateStored(double value) {
    Valuation::ValuateStored(*this, value);
}

void ZEFDruParmFeatureSimple::Valuate(const ZEFIDruInst_var& value) {
    if (value)
        Valuation::Valuate(*this, value);
    else if (!IsNull())
        UnsetHook(ZEFDru::True, ZEFDru::True);
}

void ZEFDruParmFeatureSimple::Valuate(const ZEFTime&) {
    ZEF_RAISE(InvalidType);
}

void ZEFDruParmFeatureSimple::ValuateObject(const ZEFBaseUnknown_var&) {
    ZEF_RAISE(InvalidType);
}

void ZEFDruParmFeatureSimple::DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value) {
    if (!IsWritable()) return;
    ZEF_ASSERT_AS(value, "!!val");
    const ZEFISpecObject_var feature = GetSpecObject();  // A listener may drop the parameter.

    const bool becameSet = ChangeSetState(/*unset=*/false, /*quiet=*/false);
    if (changed && FAILED(WriteLiteral(*value, ZEFWFelLiteral::WriteMode::Edit))) return;

    if (changed || becameSet) {
        if (HasAnInput()) {
            // Updating now would run the very relation that may be valuating it.
            ZEFSpecObjServices::ChronoTop(feature);
            SetUpToDate(false);
        } else {
            MarkForRebuild();
            ZEFDruParmServices::Update(feature);
        }
    }
    SendChangeValueNotification(changed);
}

HRESULT ZEFDruParmFeatureSimple::WriteLiteral(const ZEFIDruInst& value,
                                              ZEFWFelLiteral::WriteMode mode) const {
    const ZEFWFelLiteral literal = Literal();
    switch (literal.GetLiteralType()) {
        case TCKind::Enumere:
        case TCKind::Integer:
            return literal.SetLiteralValue(mode, value.AsInteger());
        case TCKind::String:
            return literal.SetLiteralValue(mode, value.AsString());
        case TCKind::Double:
        case TCKind::Magnitude:
            return literal.SetLiteralValue(mode, value.AsStored());
        default:
            ZEF_RAISE(InvalidType);
    }
}

ZEFIParmFormat_var ZEFDruParmFeatureSimple::Format() const {
    return IsFeatureParameterNull() ? nullptr : _format;
}

void ZEFDruParmFeatureSimple::SetFormat(const ZEFIParmFormat_var& format) {
    if (IsWritable()) _format = format;
}

// Dimension and facets.

ZEFIDruMKSUnit_var ZEFDruParmFeatureSimple::GetMKS() const {
    if (IsFeatureParameterNull()) return nullptr;
    const ZEFIDruType_var type = Type();
    return type ? type->MKS() : nullptr;
}

ZEFDru::Boolean ZEFDruParmFeatureSimple::SetMKS(const ZEFIDruMKSUnit_var& dimension) {
    if (!IsWritable()) return false;
    ZEF_ASSERT_AS(dimension, "NULL_var != u");
    const ZEFIDruMKSUnit_var own = GetMKS();
    if (!own) return false;
    if (dimension->IsEqual(own)) return true;
    ZEFDruAssignMKS(dimension->Show(), own->Show()).Throw();
    return false;
}

void ZEFDruParmFeatureSimple::SetFacet(FacetType, const void*) {
    ZEF_RAISE(NotYetImplemented);
}

void ZEFDruParmFeatureSimple::SetMinimumTolerance(double) {
    ZEF_RAISE(NotYetImplemented);
}

void ZEFDruParmFeatureSimple::SetMaximumTolerance(double) {
    ZEF_RAISE(NotYetImplemented);
}

double ZEFDruParmFeatureSimple::GetMinimumTolerance() const {
    ZEF_RAISE(NotYetImplemented);
}

double ZEFDruParmFeatureSimple::GetMaximumTolerance() const {
    ZEF_RAISE(NotYetImplemented);
}

void ZEFDruParmFeatureSimple::Suppress() {
    ZEF_RAISE(NotYetImplemented);
}

// Events and life cycle.

void ZEFDruParmFeatureSimple::SendChangeValueNotification(ZEFDru::Boolean effective) {
    SendParmChangeValue(*this, _sendBehavior, effective);
}

void ZEFDruParmFeatureSimple::SendRenameNotification() {
    ZEFMarkModified(GetFeatContainer(), this, "ZEFDruParmFeatureSimple::SendRenameNotification");
    ZEFDruSendNotification(this, ZEFDruNotifType::Rename, /*redraw=*/true);
}

void ZEFDruParmFeatureSimple::remove(int mode) {
    const ZEFBaseUnknown_var keepAlive = this;
    if (mode == LifeCycleObject::kDelete && !IsNull())
        ZEFDruSendNotification(this, ZEFDruNotifType::Delete, /*redraw=*/true);
    RemoveLink(mode);
    ZEFSpecObjectExt::remove(mode);
}

HRESULT ZEFDruParmFeatureSimple::ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                                      const void* context) {
    CleanUp();
    if (to == ZEFComponentState::Destroyed) {
        _valuator.Reset();
        _type.Reset();
    }
    return ZEFSpecObjectExt::ChangeComponentState(from, to, context);
}

HRESULT ZEFDruNotifyParameter(const ZEFBaseUnknown_var& object, ZEFDruExternalEvent event) {
    if (!ZEFAnswers<ZEFIDruParm>(object)) return E_FAIL;
    switch (event) {
        case ZEFDruExternalEvent::ContainerLoaded:
            if (auto* parameter = ZEFDruParmFeatureSimple::From(object))
                parameter->RespondingToContainerLoaded();
            return S_OK;
        case ZEFDruExternalEvent::ContainerUnloaded:
        case ZEFDruExternalEvent::ContainerSaved:
        case ZEFDruExternalEvent::ContainerModified:
            return S_OK;
    }
    ZEF_FATAL("0");
}
