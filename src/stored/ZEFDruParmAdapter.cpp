/*
 * Makes a feature usable as a parameter whose value is an object. The type is the feature's own or
 * the general feature type, and the value comes from a volatile parameter built around the
 * feature.
 */
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/stored/ZEFDruParmAdapter.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIDruFeature.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

ZEF_REGISTER(Implementation<ZEFDruParmAdapter, ZEFDruParmFeatureSimple>());

ZEFIDruType_var ZEFDruParmAdapter::Type() const {
    const ZEFIDruType_var type = ZEFIDruFeature_var(this)->GetType();
    return type ? type : ZEFParmDictionary::FeatureType;
}

ZEFIDruInst_var ZEFDruParmAdapter::Value() const {
    return ZEFParmDictionary::GetVolatileFactory()->CreateObjectParm(GetImpl())->Value();
}

void ZEFDruParmAdapter::DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value) {
    // Setting an unset parameter to the value it already has still counts as a change of state, so
    // it too is marked as not up to date.
    const bool becameSet = ChangeSetState(/*unset=*/false, /*quiet=*/changed);
    if (changed || becameSet) SetUpToDate(false);
    if (changed) ValuateObject(value->AsObject());
    SendChangeValueNotification(changed);
}
