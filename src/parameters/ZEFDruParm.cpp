// The value, the rights and the events of a volatile parameter. Its facets are in
// ZEFDruParmFacets.cpp.
#include "src/parameters/ZEFDruParmData.h"
#include "src/parameters/ZEFDruParmValuation.h"

#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/parameters/ZEFDruParm.h>
#include <pelmarix/parameters/ZEFDruParmDisplay.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/Registration.h>
#include <platform/text/ZEFTime.h>

ZEF_REGISTER(Implementation<ZEFDruParm, ZEFCallbackManager>()
                 .Adapts<ZEFIDruParm, ZEFIDruMKS, ZEFIParmEvents>());

// An explicit specialisation must be declared before any use that would instantiate the general
// template, so it stands ahead of the Valuate methods.
template <>
ZEFIDruInst_var ZEFDruParmValuation<ZEFDruParm>::WorkingValue(ZEFDruParm& parameter) {
    return parameter.WorkingValue();
}

namespace {

using Valuation = ZEFDruParmValuation<ZEFDruParm>;

// Initialised at compile time, so a parameter built while another source file's globals are being
// constructed can already report to it.
constinit ZEFVutMlkTracker::TrackedClass tracked(ZEFDruParm::MetaObject, ZEF_FRAMEWORK,
                                                 ZEFDruParm::MlkTrackerPrettyPrint);

}  // namespace

ZEFDruParm::ZEFDruParm(const ZEFIDruType_var& type, const ZEFUnicodeString& name,
                       ZEFDru::Boolean outside, ZEFIDruInst* value, bool set)
    : _value(value), _type(type), _name(name) {
    SetFlag(kOutside, outside);
    // A value given here counts as set even when set is false. With set true and no value, the
    // parameter is set at once and gets its value from the first call of Value.
    SetFlag(kSet, set || value != nullptr);
    tracked.Constructed(this);
}

// The value must not be null, as its type is read before anything is built. The constant flag
// makes CheckVal and Unset raise from then on.
ZEFDruParm::ZEFDruParm(const ZEFIDruInst_var& value, const ZEFUnicodeString& name,
                       ZEFDru::Boolean outside)
    : ZEFDruParm(value->Type(), name, outside, value.Get()) {
    SetFlag(kConstant, true);
}

ZEFDruParm::~ZEFDruParm() {
    tracked.Destroyed(this);
}

int ZEFDruParm::MlkTrackerPrettyPrint(const ZEFBaseUnknown* object,
                                      ZEFVutMlkTracker::Printer& printer) {
    const auto* parameter = ZEFSysDynamicCast<ZEFDruParm>(object);
    if (!parameter) return 0;
    if (!parameter->_name.IsNull()) printer.Add("Name", parameter->_name);
    if (parameter->_type) printer.Add("Type", parameter->_type->Name());
    return 0;
}

ZEFIDruType_var ZEFDruParm::Type() const {
    return _type;
}

ZEFUnicodeString ZEFDruParm::Name() const {
    return _name;
}

// Only stores the name. Listeners hear of it through SendRenameNotification, which is a separate
// call.
void ZEFDruParm::Rename(const ZEFUnicodeString& name) {
    _name = name;
}

ZEFDru::Boolean ZEFDruParm::IsNamed() const {
    return true;
}

ZEFUnicodeString ZEFDruParm::Pathname(const ZEFIParmPublisher_var&) const {
    return {};
}

ZEFUnicodeString ZEFDruParm::RelativeName(const ZEFIParmPublisher_var&) const {
    return Name();
}

ZEFUnicodeString ZEFDruParm::Role(const ZEFIParmPublisher_var&) const {
    return Type()->UserName();
}

ZEFUnicodeString ZEFDruParm::Family() const {
    return {};
}

ZEFIDruInst_var ZEFDruParm::Value() const {
    // Bound from the type at the first request. This does not raise kSet, so a parameter that was
    // merely read still answers false to IsSet.
    if (!_value) _value = ZEFDruUsrFactory::Current()->Bind(_type);
    // Lent anew on each call, because DoValuate takes the parameter away from a typed value again.
    if (ZEFDruUsrAny* const typedValue = ZEFDruUsrAny::From(_value)) typedValue->SetParm(this);
    return _value;
}

// Goes through Value, so even this reading may create the value.
double ZEFDruParm::ValueStored() const {
    return Value()->AsStored();
}

ZEFDru::Boolean ZEFDruParm::IsSet() const {
    return Has(kSet);
}

void ZEFDruParm::Unset() {
    if (IsConst()) ZEF_RAISE(ConstObject);
    // The flag goes before the test for a value: a parameter that is set but has no value yet
    // becomes unset without an event.
    SetFlag(kSet, false);
    if (!_value) return;
    // The next call of Value binds a fresh one from the type.
    _value.Reset();
    SendChangeValueNotification(true);
}

void ZEFDruParm::Valuate(ZEFDru::Boolean value) {
    Valuation::Valuate(*this, value);
}

void ZEFDruParm::Valuate(const ZEFUnicodeString& text) {
    Valuation::Valuate(*this, text);
}

void ZEFDruParm::Valuate(int value) {
    Valuation::Valuate(*this, value);
}

void ZEFDruParm::Valuate(double mksValue) {
    Valuation::Valuate(*this, mksValue);
}

void ZEFDruParm::Valuate(const ZEFIDruInst_var& value) {
    Valuation::Valuate(*this, value);
}

void ZEFDruParm::Valuate(const ZEFTime& date) {
    Valuation::Valuate(*this, date);
}

void ZEFDruParm::ValuateReal(const ZEFUnicodeString& text) {
    Valuation::ValuateReal(*this, text);
}

void ZEFDruParm::ValuateStored(double value) {
    Valuation::ValuateStored(*this, value);
}

// Raises for every argument, null included.
void ZEFDruParm::ValuateObject(const ZEFBaseUnknown_var&) {
    ZEF_RAISE(InvalidType);
}

void ZEFDruParm::DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value) {
    // Must be read before kSet is raised below. With changed false, the first valuation of an
    // unset parameter is still effective; a second one with changed false is not.
    const bool effective = changed || !Has(kSet);
    // The value handed in may be the very object already held, which then needs no assignment.
    if (_value.Get() != value.Get()) _value = value;
    SetFlag(kSet, true);

    // Both were lent for the checks of the valuation.
    if (ZEFDruUsrAny* const typedValue = ZEFDruUsrAny::From(_value)) {
        typedValue->SetManipulator(nullptr);
        typedValue->SetParm(nullptr);
    }
    // Sent last, so that a listener finds the new value and the flag in place.
    SendChangeValueNotification(effective);
}

void ZEFDruParm::CheckVal(const ZEFIDruInst_var& value) const {
    // Tested before the value, so a constant parameter raises ConstObject even for null. On others
    // null passes, and anything else must be a kind of the type's value type.
    if (IsConst()) ZEF_RAISE(ConstObject);
    if (value && !value->Type()->IsaKindOf(Type()->GetValueType())) ZEF_RAISE(InvalidType);
}

ZEFUnicodeString ZEFDruParm::Show() const {
    return ZEFDruParmDisplay::Show(this, false);
}

ZEFUnicodeString ZEFDruParm::Content() const {
    return ZEFDruParmDisplay::Content(this, false);
}

ZEFUnicodeString ZEFDruParm::ShowReal(const ZEFIDruUnit_var& unit) const {
    return ZEFDruParmDisplay::ShowReal(this, unit, false);
}

ZEFUnicodeString ZEFDruParm::ShowIso() const {
    return ZEFDruParmDisplay::Show(this, true);
}

ZEFUnicodeString ZEFDruParm::ContentIso() const {
    return ZEFDruParmDisplay::Content(this, true);
}

ZEFUnicodeString ZEFDruParm::ShowRealIso(const ZEFIDruUnit_var& unit) const {
    return ZEFDruParmDisplay::ShowReal(this, unit, true);
}

ZEFIParmFormat_var ZEFDruParm::Format() const {
    // Reading does not allocate the data; until something else has done so there is no format.
    return _data ? _data->format : nullptr;
}

void ZEFDruParm::SetFormat(const ZEFIParmFormat_var& format) {
    Data().format = format;
}

ZEFDruParm::UserAccessMode ZEFDruParm::UserAccess() const {
    return static_cast<UserAccessMode>(_userAccess);
}

void ZEFDruParm::SetUserAccess(UserAccessMode mode) {
    const auto access = static_cast<std::uint8_t>(mode);
    // The new mode is stored before the event goes out, and setting the mode already held sends
    // nothing.
    if (std::exchange(_userAccess, access) != access) SendChangeVisuNotification();
}

ZEFDru::Boolean ZEFDruParm::IsReadOnly() const {
    // Relies on the order of the modes: whatever lies below Writable forbids writing. A hidden or
    // constant parameter is read-only whatever its mode.
    return !Visibility() || IsConst() || UserAccess() < UserAccessMode::Writable;
}

void ZEFDruParm::ChangeDisplayFlag(Flag flag, bool on) {
    // Setting a flag to the state it already has must not trigger a display event.
    if (Has(flag) == on) return;
    SetFlag(flag, on);
    SendChangeVisuNotification();
}

ZEFIParmValuator_var ZEFDruParm::Relation() const {
    return nullptr;
}

ZEFIParmManipulator_var ZEFDruParm::Manipulator() const {
    return _data ? _data->manipulator : nullptr;
}

ZEFIParmManipulator_var ZEFDruParm::CreateManipulator() {
    ZEFDruParmData& data = Data();
    // Made once and then handed out again. After SetManipulator with null, the next call makes a
    // new one.
    if (!data.manipulator) data.manipulator = ZEFDruValueServices::CreateManipulator(this);
    return data.manipulator;
}

void ZEFDruParm::SetManipulator(const ZEFIParmManipulator_var& manipulator) {
    Data().manipulator = manipulator;
}

ZEFCallbackEvent ZEFDruParm::GetRenameNotification() {
    return ZEFDruGetCallbackEvent(ZEFDruNotifType::Rename);
}

ZEFCallbackEvent ZEFDruParm::GetChangeVisuNotification() {
    return ZEFDruGetCallbackEvent(ZEFDruNotifType::ChangeVisu);
}

ZEFCallbackEvent ZEFDruParm::GetChangeValueNotification() {
    return ZEFDruGetCallbackEvent(ZEFDruNotifType::ChangeValue);
}

ZEFCallbackEvent ZEFDruParm::GetDeleteNotification() {
    return ZEFDruGetCallbackEvent(ZEFDruNotifType::Delete);
}

ZEFCallbackEvent ZEFDruParm::GetChangeParmValuatorNotification() {
    return ZEFDruGetCallbackEvent(ZEFDruNotifType::ChangeParmValuator);
}

// These two ask for no redraw, so without a listener they spare themselves the events adapter.
void ZEFDruParm::SendChangeValueNotification(ZEFDru::Boolean effective) {
    // The switch for UI events has to be asked here, since ZEFDruSendNotification does not apply
    // it to a changed value.
    if (!MayHaveSubscribers(*this) || !ZEFDruValueServices::AreTXOUIEventsEnabled()) return;
    ZEFDruSendNotification(this, ZEFDruNotifType::ChangeValue, false,
                           static_cast<SendBehavior>(_sendBehavior), effective);
}

void ZEFDruParm::SendChangeVisuNotification() {
    if (MayHaveSubscribers(*this)) ZEFDruSendNotification(this, ZEFDruNotifType::ChangeVisu, false);
}

void ZEFDruParm::SendRenameNotification() {
    // Asks for a redraw, which is due even when nobody listens, so there is no test for
    // subscribers as in the two methods above.
    ZEFDruSendNotification(this, ZEFDruNotifType::Rename, true);
}
