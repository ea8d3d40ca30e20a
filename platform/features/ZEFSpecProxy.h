// A container member that stands for a member of another document, its target. It saves a link to
// the target and the stamp that the target had at the last synchronisation; a subclass adds what it
// copies from the target, and wraps the stream of its base in its own.
#pragma once

#include <platform/documents/ZEFILinkableObject.h>
#include <platform/documents/ZEFKezStreamedMember.h>
#include <platform/features/ZEFIProxyObject.h>
#include <platform/features/ZEFStreamArea.h>

#include <optional>

class PLATFORM_EXPORT ZEFSpecProxy : public ZEFKezStreamedMember {
    ZEF_DECLARE_CLASS(ZEFSpecProxy)

public:
    // The pointing count of a proxy that does not count its users.
    static constexpr int kNotCounted = -1;

    ZEFSpecProxy(const ZEFSpecProxy&) = delete;
    ZEFSpecProxy& operator=(const ZEFSpecProxy&) = delete;

    // ZEFIProxyObject. Synchronize loads nothing: it fails while the target is not at hand.
    virtual HRESULT GetTarget(ZEFIID interfaceId, void** target, bool load);
    HRESULT IsTargetLoaded() const;
    HRESULT IsSynchronized() const;
    virtual HRESULT Synchronize();
    ZEFIDocId_var GetPointedDocId() const;
    virtual int AddRefProxy(const ZEFUnicodeString& user);
    virtual int ReleaseProxy(const ZEFUnicodeString& user);

    // Replaces the content of the area.
    virtual HRESULT Stream(ZEFStreamArea& area);

    // E_INVALIDARG for null; E_FAIL for bytes that are truncated or not those of such a proxy.
    virtual HRESULT UnStream(const ZEFStreamArea* area);

    void PrepareToBeSaved() final;
    HRESULT WriteContent(ZEFOctets& content) final;
    HRESULT ReadContent(std::span<const std::uint8_t> content) final;

protected:
    // Empty, to be filled by UnStream.
    ZEFSpecProxy() = default;

    // Joins the container, unless that is empty or cannot hold members. The purpose, which says
    // what the proxy was made for, is saved with it.
    ZEFSpecProxy(const ZEFILinkableObject_var& target, const ZEFIContainer_var& container,
                 ZEFUnicodeString purpose);

    void SetPointingCount(int count) { _pointingCount = count; }

    // S_OK and a name when the proxy stands for an attribute of the target, else S_FALSE.
    virtual HRESULT GetTargetAttributeName(ZEFUnicodeString& name) const;

    // Asks a proxy just read to start following its target if that is at hand.
    virtual void BindTarget() {}

private:
    std::optional<std::uint64_t> PresentStampOfTarget() const;
    void PublishLink();

    ZEFKezLink _link;
    ZEFUnicodeString _purpose;
    std::optional<std::uint64_t> _synchronizedStamp;
    int _pointingCount = 0;
};
