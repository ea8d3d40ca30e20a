#include <pelmarix/parameters/ZEFDruParmTechno.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIParmAsStored.h>
#include <platform/resources/ZEFMsgCatalog.h>

ZEF_REGISTER(Implementation<ZEFDruParmTechno, ZEFDruParm>().Adapts<ZEFIParmAsStored>());

ZEFDruParmTechno::ZEFDruParmTechno(const ZEFIDruType_var& type,
                                   const ZEFUnicodeString& technicalPath,
                                   const ZEFUnicodeString& name, ZEFDru::Boolean outside,
                                   const ZEFIDruParm_var& finalParameter)
    : ZEFDruParm(type, name, outside),
      _technicalPath(technicalPath),
      _finalParameter(finalParameter) {
    if (const ZEFIParmEvents_var events = _finalParameter)
        AddCallback(events.Get(), events->GetChangeValueNotification(),
                    [this](const ZEFEventCall&) { RespondingToFinalChangeNotif(); });
}

ZEFDruParmTechno::~ZEFDruParmTechno() {
    if (_finalParameter) RemoveSubscriberCallbacks(_finalParameter.Get());
}

void ZEFDruParmTechno::RespondingToFinalChangeNotif() {
    SendChangeValueNotification(true);
}

ZEFUnicodeString ZEFDruParmTechno::Family() const {
    return ZEFMsgCatalog::BuildMessage("ZEFTxoFilterParm", "ZEFTxoFilterParm.Publication");
}

ZEFDru::Boolean ZEFDruParmTechno::IsSet() const {
    return _finalParameter ? _finalParameter->IsSet() : ZEFDruParm::IsSet();
}

ZEFIDruInst_var ZEFDruParmTechno::Value() const {
    return _finalParameter ? _finalParameter->Value() : ZEFDruParm::Value();
}

// A copy, so that the new value reaches the final parameter through its own checks and event.
ZEFIDruInst_var ZEFDruParmTechno::WorkingValue() const {
    return _finalParameter ? ZEFDruUsrFactory::Current()->CopyValue(Value()) : Value();
}

double ZEFDruParmTechno::ValueStored() const {
    const ZEFIParmAsStored_var stored = _finalParameter;
    return stored ? stored->ValueStored() : ZEFDruParm::ValueStored();
}

void ZEFDruParmTechno::DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value) {
    if (_finalParameter)
        _finalParameter->Valuate(value);
    else
        ZEFDruParm::DoValuate(changed, value);
}

ZEFDru::Boolean ZEFDruParmTechno::IsReadOnly() const {
    return !_finalParameter || _finalParameter->IsReadOnly();
}

ZEFIParmValuator_var ZEFDruParmTechno::Relation() const {
    return _finalParameter ? _finalParameter->Relation() : nullptr;
}
