#include <platform/component/Registration.h>
#include <platform/documents/ZEFIDocId.h>
#include <platform/features/ZEFSpecProxy.h>

#include <limits>

ZEF_REGISTER(Implementation<ZEFSpecProxy, ZEFKezStreamedMember>().Adapts<ZEFIProxyObject>());

ZEFSpecProxy::ZEFSpecProxy(const ZEFILinkableObject_var& target, const ZEFIContainer_var& container,
                           ZEFUnicodeString purpose)
    : _link(ZEFKezLink::To(target)), _purpose(std::move(purpose)) {
    if (container) Join(container);
}

HRESULT ZEFSpecProxy::GetTarget(ZEFIID interfaceId, void** target, bool load) {
    if (!target) return E_POINTER;
    *target = nullptr;
    const ZEFBaseUnknown_var object = _link.Resolve({load});
    return object ? object->QueryInterface(interfaceId, target) : E_FAIL;
}

HRESULT ZEFSpecProxy::IsTargetLoaded() const {
    if (!_link) return E_FAIL;
    if (!_link.GetLoadedDocument()) return S_FALSE;
    return PresentStampOfTarget() ? S_OK : E_FAIL;
}

HRESULT ZEFSpecProxy::IsSynchronized() const {
    const std::optional<std::uint32_t> present = PresentStampOfTarget();
    return _synchronizedStamp && (!present || present == _synchronizedStamp) ? S_OK : S_FALSE;
}

HRESULT ZEFSpecProxy::Synchronize() {
    const std::optional<std::uint32_t> present = PresentStampOfTarget();
    if (!present) return E_FAIL;
    _synchronizedStamp = present;
    PublishLink();
    return S_OK;
}

ZEFIDocId_var ZEFSpecProxy::GetPointedDocId() const {
    return _link ? _link.GetDocId() : nullptr;
}

int ZEFSpecProxy::AddRefProxy(const ZEFUnicodeString&) {
    if (_pointingCount >= 0 && _pointingCount < std::numeric_limits<int>::max()) ++_pointingCount;
    return _pointingCount;
}

int ZEFSpecProxy::ReleaseProxy(const ZEFUnicodeString&) {
    if (_pointingCount > 0) --_pointingCount;
    return _pointingCount;
}

HRESULT ZEFSpecProxy::Stream(ZEFStreamArea& area) {
    if (!_link) return E_FAIL;
    area = {};
    area.WriteCharArray(ZEFStreamArea(_link.ToBytes()).View());
    area.WriteCharArray(_purpose.View());
    area.WriteByte(_synchronizedStamp.has_value());
    area.WriteLong(static_cast<std::int32_t>(_synchronizedStamp.value_or(0)));
    area.WriteLong(_pointingCount);
    return S_OK;
}

HRESULT ZEFSpecProxy::UnStream(const ZEFStreamArea* area) {
    if (!area) return E_INVALIDARG;
    ZEFStreamReader reader(*area);
    const ZEFKezLink link = ZEFKezLink::FromBytes(ZEFStreamArea(reader.ReadCharArray()).Bytes());
    const std::string_view purpose = reader.ReadCharArray();
    const bool synchronized = reader.ReadByte() != 0;
    const auto stamp = static_cast<std::uint32_t>(reader.ReadLong());
    const int pointingCount = reader.ReadLong();
    if (reader.Failed() || !link || pointingCount < kNotCounted) return E_FAIL;

    _link = link;
    _purpose = purpose;
    _synchronizedStamp = synchronized ? std::optional(stamp) : std::nullopt;
    _pointingCount = pointingCount;
    return S_OK;
}

HRESULT ZEFSpecProxy::WriteContent(ZEFOctets& content) {
    ZEFStreamArea area;
    ZEF_RETURN_IF_FAILED(Stream(area));
    content = area.Bytes();
    return S_OK;
}

HRESULT ZEFSpecProxy::ReadContent(std::span<const std::uint8_t> content) {
    const ZEFStreamArea area(ZEFOctets(content.begin(), content.end()));
    ZEF_RETURN_IF_FAILED(UnStream(&area));
    PublishLink();
    BindTarget();
    return S_OK;
}

HRESULT ZEFSpecProxy::GetTargetAttributeName(ZEFUnicodeString&) const {
    return S_FALSE;
}

std::optional<std::uint32_t> ZEFSpecProxy::PresentStampOfTarget() const {
    const ZEFHandle<ZEFKezMember> target =
        _link.Resolve(ZEFBindParameters::GetInSessionBindParameters());
    return target ? std::optional(target->GetUpdateStamp()) : std::nullopt;
}

// Makes the proxy count among the objects that point at its target, or at that one attribute of it.
void ZEFSpecProxy::PublishLink() {
    ZEFUnicodeString attribute;
    GetTargetAttributeName(attribute);
    const ZEFKezLink link(_link.Document(), _link.GetMemberIdentifier(), attribute);
    if (link != GetTargetLink()) SetTargetLink(link);
}
