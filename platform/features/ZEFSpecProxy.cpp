#include "platform/documents/private/Document.h"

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
    const std::optional<std::uint64_t> present = PresentStampOfTarget();
    return _synchronizedStamp && (!present || present == _synchronizedStamp) ? S_OK : S_FALSE;
}

HRESULT ZEFSpecProxy::Synchronize() {
    const std::optional<std::uint64_t> present = PresentStampOfTarget();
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
    zef::ByteWriter bytes;
    bytes.Run(_link.ToBytes(GetDocument()));
    bytes.Text(_purpose);
    bytes.Flag(_synchronizedStamp.has_value());
    bytes.Wide(_synchronizedStamp.value_or(0));
    bytes.Integer(_pointingCount);
    area = ZEFStreamArea(std::move(bytes.Bytes()));
    return S_OK;
}

HRESULT ZEFSpecProxy::UnStream(const ZEFStreamArea* area) {
    if (!area) return E_INVALIDARG;
    try {
        zef::ByteReader bytes(area->Bytes());
        const ZEFKezLink link = ZEFKezLink::FromBytes(bytes.Run(), GetDocument());
        const ZEFUnicodeString purpose = bytes.Text();
        const bool synchronized = bytes.Flag();
        const std::uint64_t stamp = bytes.Wide();
        const int pointingCount = bytes.Integer();
        if (!link || pointingCount < kNotCounted) return E_FAIL;

        _link = link;
        _purpose = purpose;
        _synchronizedStamp = synchronized ? std::optional(stamp) : std::nullopt;
        _pointingCount = pointingCount;
        return S_OK;
    } catch (const zef::FileError&) {
        return E_FAIL;
    }
}

// An undo changes the target without a word, and the file must not keep the value that was undone.
void ZEFSpecProxy::PrepareToBeSaved() {
    if (IsTargetLoaded() == S_OK && IsSynchronized() != S_OK) Synchronize();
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

std::optional<std::uint64_t> ZEFSpecProxy::PresentStampOfTarget() const {
    const ZEFKezMember* target = _link.GetLoadedMember();
    if (!target) return std::nullopt;
    return zef::Document::Holding(*target)->Unrepeatable(target->GetUpdateStamp());
}

// Makes the proxy count among the objects that point at its target, or at that one attribute of it.
void ZEFSpecProxy::PublishLink() {
    ZEFUnicodeString attribute;
    GetTargetAttributeName(attribute);
    const ZEFKezLink link = _link.WithAttribute(attribute);
    if (link != GetTargetLink()) SetTargetLink(link);
}
