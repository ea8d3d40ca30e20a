// The base of what a container holds: features, and members that stream themselves. It answers
// ZEFILinkableObject, ZEFIObjectToContainer and LifeCycleObject.
//
// Removal leaves a tombstone: IsNull turns true, ChangeComponentState is called with Destroyed and
// the data stays readable. An undo revives the same object and calls it again with Activated.
#pragma once

#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/events/ZEFCallbackManager.h>

#include <cstdint>

namespace zef {
class Container;
class Document;
}  // namespace zef

class PLATFORM_EXPORT ZEFKezMember : public ZEFCallbackManager {
    ZEF_DECLARE_CLASS(ZEFKezMember)

public:
    bool IsNull() const override { return _removed; }

    // Both are null before the member has joined a container.
    ZEFDocument* GetDocument() const;
    ZEFIContainer_var GetContainer() const { return _container; }

    // Unique in its document and the same after a reload; 0 before it has joined.
    std::uint32_t GetIdentifier() const { return static_cast<std::uint32_t>(_serial); }

    // The identifier, with a random number in the upper half. A member that was never saved leaves
    // its identifier to a later one, but not its serial, so that is what links hold.
    std::uint64_t GetSerial() const { return _serial; }

    // Takes a new value at every change of the member, an undone one included. It is saved.
    std::uint32_t GetUpdateStamp() const { return _stamp; }

    // An override calls its base last.
    virtual void remove(int mode);

protected:
    ZEFKezMember() = default;

    // Makes this a member, in a way that can be undone. E_INVALIDARG unless the container is a
    // feature container of an open document and this has joined none yet.
    HRESULT Join(const ZEFIContainer_var& container);

    // Called with true when the member appears in its document and with false when it leaves.
    virtual void OnPresence(bool present) = 0;

private:
    friend class zef::Document;

    ZEFBaseUnknown_var _container;
    std::uint64_t _serial = 0;
    std::uint32_t _stamp = 0;
    bool _removed = false;
};
