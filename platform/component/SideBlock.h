// Everything that a component needs only once somebody extends or observes it. A detail of the
// component model, visible here so that the hot paths of ZEFBaseUnknown can be inline.
#pragma once

#include <platform/component/ZEFVutMemoryManager.h>

#include <cstdint>
#include <memory>

class ZEFBaseUnknown;

namespace zef::detail {

class SideBlock {
public:
    ZEF_POOLED

    // The callback list, whose type belongs to the events facility.
    struct Subscriptions {
        virtual ~Subscriptions() = default;
    };

    explicit SideBlock(ZEFBaseUnknown* owner) : component(owner) {}
    SideBlock(const SideBlock&) = delete;
    SideBlock& operator=(const SideBlock&) = delete;

    // The component and each weak reference hold the block; the last to let go frees it.
    void Hold() { ++_holders; }
    void LetGo() {
        if (--_holders == 0) Destroy();
    }

    // The faces are the component's extensions and adapters, oldest first.
    unsigned FaceCount() const { return _faceCount; }
    ZEFBaseUnknown* Face(unsigned index) const { return Faces()[index]; }
    void PushFace(ZEFBaseUnknown* face);
    ZEFBaseUnknown* PopFace() { return Faces()[--_faceCount]; }

    ZEFBaseUnknown* component;  // Null once it is gone.
    std::unique_ptr<Subscriptions> subscriptions;

private:
    static constexpr std::uint16_t kInlineFaces = 2;

    ~SideBlock();
    PLATFORM_EXPORT void Destroy();
    ZEFBaseUnknown* const* Faces() const { return _faceCapacity > kInlineFaces ? _heap : _nearby; }

    std::uint32_t _holders = 1;
    std::uint16_t _faceCount = 0;
    std::uint16_t _faceCapacity = kInlineFaces;
    union {
        ZEFBaseUnknown* _nearby[kInlineFaces] = {};
        ZEFBaseUnknown** _heap;
    };
};

}  // namespace zef::detail
