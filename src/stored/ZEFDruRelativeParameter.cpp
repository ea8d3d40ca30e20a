// A feature that stands for another parameter, found by a path of names from a start object. It
// shows a copy of that parameter's value, taken at the first successful resolution and never
// refreshed. Only the path is saved.
#include "src/stored/RelativePath.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <pelmarix/errors/ZEFTXOError.h>
#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <platform/component/Registration.h>
#include <platform/component/ScopeExit.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIParmTolerance.h>
#include <platform/knowledge/ZEFIRelativeParameter.h>

#include <optional>

namespace {

class ZEFDruRelativeParameter final : public ZEFDruParmFeatureSimple {
    ZEF_DECLARE_CLASS(ZEFDruRelativeParameter)

public:
    ZEFDru::Boolean IsNamed() const override { return false; }
    void Rename(const ZEFUnicodeString&) override {}
    UserAccessMode UserAccess() const override { return UserAccessMode::Internal; }

    // The text of the path.
    ZEFUnicodeString Name() const override;

    ZEFUnicodeString Pathname(const ZEFIParmPublisher_var& publisher,
                              ZEFUnicodeString* localName = nullptr) const override;
    ZEFDru::Boolean IsSet() const override;
    ZEFIDruType_var Type() const override;
    ZEFIDruInst_var Value() const override;

    void SetStartObject(const ZEFBaseUnknown_var& start);
    ZEFIDruParm_var GetTarget() const;

    HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                 const void* context) override;

private:
    // Null while the path leads to no value; each such attempt leaves an error record.
    ZEFIDruParm_var ResolvedCopy() const;

    ZEFBaseUnknown_WR _start;  // Weak, since it is usually an ancestor.
    mutable std::optional<zef::RelativePath> _path;
    mutable ZEFIDruParm_var _copy;
    mutable bool _resolving = false;  // Stops a round through other relative parameters.
};

ZEFUnicodeString ZEFDruRelativeParameter::Name() const {
    if (IsNull()) return {};
    return ZEFISpecAttrAccess_var(this)->GetString(ZEFDRU_SPECATTR_RelativePath);
}

ZEFUnicodeString ZEFDruRelativeParameter::Pathname(const ZEFIParmPublisher_var& publisher,
                                                   ZEFUnicodeString*) const {
    const ZEFIDruParm_var target = GetTarget();
    return target ? target->RelativeName(publisher) : Name();
}

ZEFDru::Boolean ZEFDruRelativeParameter::IsSet() const {
    const ZEFIDruParm_var copy = ResolvedCopy();
    return copy && copy->IsSet();
}

ZEFIDruType_var ZEFDruRelativeParameter::Type() const {
    if (IsNull()) return nullptr;
    return IsSet() ? _copy->Type() : ZEFDruContext::AtomType;
}

ZEFIDruInst_var ZEFDruRelativeParameter::Value() const {
    // A valuation changes the value that it is given, even though it cannot store it.
    const ZEFIDruParm_var copy = ResolvedCopy();
    return copy ? ZEFDruUsrFactory::Current()->CopyValue(copy->Value()) : nullptr;
}

void ZEFDruRelativeParameter::SetStartObject(const ZEFBaseUnknown_var& start) {
    if (!IsNull() && !Literal().IsReadOnly()) _start = start.Get();
}

ZEFIDruParm_var ZEFDruRelativeParameter::GetTarget() const {
    const ZEFBaseUnknown_var start = _start.Lock();
    if (IsNull() || !start) return nullptr;
    if (!_path) _path.emplace(Name());

    const ZEFBaseUnknown_var found = _path->Follow(start);
    if (!found || found.Identity() == GetImpl()) return nullptr;
    if (ZEFIDruParm_var parameter = found) return parameter;
    return ZEFParmDictionary::GetVolatileFactory()->CreateObjectParm(found);
}

ZEFIDruParm_var ZEFDruRelativeParameter::ResolvedCopy() const {
    if (IsNull() || _resolving) return nullptr;
    if (_copy) return _copy;

    _resolving = true;
    const ZEFScopeExit done([this] { _resolving = false; });
    const ZEFIDruParm_var target = GetTarget();
    const ZEFDruUsrFactory& factory = *ZEFDruUsrFactory::Current();
    if (const ZEFIDruInst_var value = factory.CopyValue(target ? target->Value() : nullptr))
        _copy = factory.CreateVolatileParm({}, value, /*outside=*/false);
    else
        ZEFPmxErrorManager::Instance()->ErrorThrow(ZEFMake<ZEFTXOError>().Get());
    return _copy;
}

HRESULT ZEFDruRelativeParameter::ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                                      const void* context) {
    if (to == ZEFComponentState::Destroyed) _copy.Reset();  // It may hold a feature.
    return ZEFDruParmFeatureSimple::ChangeComponentState(from, to, context);
}

}  // namespace

ZEF_REGISTER(DataExtension<ZEFDruRelativeParameter, ZEFDruParmFeatureSimple>("RelativeParameter")
                 .Adapts<ZEFIDruParm, ZEFIParmEvents, ZEFIParmTolerance, ZEFIRelativeParameter,
                         LifeCycleObject>());
