// A reference that does not keep its object alive. It may designate any face of a component.
#pragma once

#include <platform/component/ZEFHandle.h>

#include <utility>

class ZEFBaseUnknown_WR {
public:
    ZEFBaseUnknown_WR() = default;
    ZEFBaseUnknown_WR(const ZEFBaseUnknown* object)
        : ZEFBaseUnknown_WR(object ? &object->Side() : nullptr, object) {}
    ZEFBaseUnknown_WR(const ZEFBaseUnknown_WR& other)
        : ZEFBaseUnknown_WR(other._anchor, other._object) {}
    ZEFBaseUnknown_WR& operator=(ZEFBaseUnknown_WR other) noexcept {
        std::swap(_anchor, other._anchor);
        std::swap(_object, other._object);
        return *this;
    }
    ~ZEFBaseUnknown_WR() {
        if (_anchor) _anchor->LetGo();
    }

    bool IsAlive() const {
        return _anchor && _anchor->component && !_anchor->component->IsBeingDestroyed();
    }

    // The object, or an empty handle once it is gone.
    ZEFBaseUnknown_var Lock() const { return IsAlive() ? _object : nullptr; }

    // Whether this was made from some face of that object's component.
    bool Designates(const ZEFBaseUnknown* object) const {
        return _anchor && object && object->SideIfAny() == _anchor;
    }

private:
    ZEFBaseUnknown_WR(zef::detail::SideBlock* anchor, const ZEFBaseUnknown* object)
        : _anchor(anchor), _object(object) {
        if (_anchor) _anchor->Hold();
    }

    zef::detail::SideBlock* _anchor = nullptr;
    const ZEFBaseUnknown* _object = nullptr;
};
