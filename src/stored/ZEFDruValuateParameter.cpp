/*
 * Gives a parameter a new value, or only checks the outcome. A proxy is first replaced by its
 * target, the class of that target selects the instance of ValuateTarget, and the template works
 * on a copy of the value before handing it to the target.
 */
#include "src/parameters/ZEFDruParmValuation.h"

#include <pelmarix/parameters/ZEFDruParm.h>
#include <pelmarix/stored/ZEFDruParmAttribut.h>
#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>
#include <pelmarix/stored/ZEFDruValuateParameter.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <platform/features/AttributeServices.h>
#include <platform/features/ZEFIProxyObject.h>

namespace {

// `target` is the parameter that keeps the value: the given one, or the target of a proxy.
template <class Parm>
ZEFDruVRC ValuateTarget(ZEFIDruParm& parameter, Parm& target, const ZEFIDruInst& input,
                        unsigned flags) {
    // Working on a copy leaves the parameter alone until the outcome is known.
    const ZEFIDruInst_var value = ZEFDruUsrFactory::Current()->CopyValue(parameter.Value());
    if (!value) return ZEFDruVRC(E_FAIL);

    ZEFDruVRC result = ZEFDruParmValuation<Parm>::Prepare(target, value).Valuate(&input, flags);
    // An equal value counts as unchanged only if the parameter was already set and the target
    // valuated. Giving an unset parameter the value it already shows is therefore still a change.
    if (SUCCEEDED(result.code) && result.unchanged)
        result.unchanged = parameter.IsSet() && ZEFSpec_IsValuated(&target);
    // A check ends here, so it reports a wrong format in the result and never throws for it.
    if (flags & kDruCheckOnly) return result;

    if (result.wrongFormat && !(flags & ZEFDruUsrAny::NoValueError))
        ZEFDruThrowWrongFormat(&parameter);
    target.DoValuate(result.Changed(), value);
    return result;
}

}  // namespace

ZEFDruVRC ZEFDruValuateParameter(ZEFIDruParm* parameter, const ZEFIDruInst* value, unsigned flags) {
    ZEF_ASSERT_AS(parameter && value, "iParm && iValue");
    // The given parameter is still passed on beside the target, so an error names the proxy the
    // caller used.
    const ZEFIDruParm_var target = parameter->GetImpl(1)->IsAKindOf("ZEFProxyBaseParm")
                                       ? ZEFGetProxyTarget<ZEFIDruParm>(parameter)
                                       : parameter;

    if (const ZEFHandle<ZEFDruParmAttribut> attribute = target)
        return ValuateTarget(*parameter, *attribute, *value, flags);
    if (const ZEFHandle<ZEFDruParm> inMemory = target)
        return ValuateTarget(*parameter, *inMemory, *value, flags);
    if (const ZEFHandle<ZEFDruParmFeatureSimple> feature = target)
        return ValuateTarget(*parameter, *feature, *value, flags);
    return ZEFDruVRC(E_FAIL);
}
