/*
 * Gives a component its lifetime and its queries. A component is one main object plus its faces,
 * the extensions and adapters that a query creates at first need and the side block then keeps.
 * Faces pass counting and queries on to the component, so all share one reference count. When it
 * reaches 0 the faces go first, then the object, while the side block stays as long as weak
 * references hold it.
 */
#include "platform/component/private/ClassRecord.h"

#include <platform/component/ZEFBaseUnknown.h>
#include <platform/component/ZEFHandle.h>
#include <platform/diagnostics/Assert.h>
#include <platform/diagnostics/ZEFError.h>

#include <algorithm>

using zef::ClassRecord;
using zef::Route;
using zef::detail::SideBlock;

namespace {

// The count during destruction: handles made by destructors must not bring it to 0 a second time.
constexpr std::uint32_t kDyingCount = 1U << 30;

constexpr unsigned kNullHandleErrorId = 0;

}  // namespace

struct ZEFBaseUnknown::Faces {
    // A face counts no references of its own, so its _count holds the key under which it is found
    // here.
    static ZEFBaseUnknown* Find(const ZEFBaseUnknown& component, std::uint32_t key) {
        if (const SideBlock* side = component._side)
            for (unsigned index = 0; index < side->FaceCount(); ++index)
                if (side->Face(index)->_count == key) return side->Face(index);
        return nullptr;
    }

    static ZEFBaseUnknown* Attach(const ZEFBaseUnknown& component, ZEFBaseUnknown* face, Role role,
                                  std::uint32_t key) {
        // The face's _side is about to point to the component's block; a block of its own would be
        // lost.
        ZEF_ASSERT_AS(!face->_side, "a face is not observed before it is attached");
        face->_side = &component.Side();
        face->_role = role;
        face->_count = key;
        face->_side->PushFace(face);
        // Called last, when the face is already listed: a query made from here finds this face
        // instead of creating a second one.
        face->OnAttached();
        return face;
    }

    static ZEFBaseUnknown* Extension(const ZEFBaseUnknown& component, const ClassRecord& record) {
        if (ZEFBaseUnknown* extension = Find(component, record.FaceKey())) return extension;
        // The destructor of an extension must not bring it back to life.
        if (component.IsBeingDestroyed()) return nullptr;
        return Attach(component, record.Factory()(), Role::Extension, record.FaceKey());
    }

    // The route is a copy, since a condition or a constructor may register something.
    static ZEFBaseUnknown* Follow(const ZEFBaseUnknown& component, Route route,
                                  ZEFIID interfaceId) {
        ZEFBaseUnknown* implementer = component.GetImpl();
        // Asked before anything is created, so a hidden interface costs no extension. It is asked
        // again even when the face already exists.
        if (route.condition && route.condition(implementer, interfaceId) == 0) return nullptr;
        if (route.extension) implementer = Extension(component, *route.extension);
        if (!implementer || !route.makeAdapter) return implementer;

        if (ZEFBaseUnknown* adapter = Find(component, route.adapterKey)) return adapter;
        return Attach(component, route.makeAdapter(*implementer), Role::Adapter, route.adapterKey);
    }

    // The newest go first, so that an adapter never outlives its target.
    static void Destroy(const ZEFBaseUnknown& component) {
        // Marked before the first face goes, since Extension checks for destruction. A handle that
        // a destructor makes and drops moves the count from 2^30 to 2^30 + 1 and back, never to 0.
        component._role = Role::DyingComponent;
        component._count = kDyingCount;
        // PopFace takes the face off the list before it is deleted, so a query from its destructor
        // cannot find it. The count is read anew each time, which also catches an adapter attached
        // meanwhile.
        if (SideBlock* side = component._side)
            while (side->FaceCount() > 0) delete side->PopFace();
    }
};

ZEFBaseUnknown::~ZEFBaseUnknown() {
    // A face's _side belongs to the component and must be left alone.
    if (IsFace() || !_side) return;
    // After Release the list is normally empty already; this call serves a component destroyed
    // without it.
    Faces::Destroy(*this);
    _side->subscriptions.reset();
    _side->component = nullptr;
    // Must come last, as it may free the block. Where weak references keep the block, they see the
    // null component.
    _side->LetGo();
}

std::uint32_t ZEFBaseUnknown::AddRef() const {
    return IsFace() ? _side->component->AddRef() : ++_count;
}

std::uint32_t ZEFBaseUnknown::Release() const {
    if (IsFace()) return _side->component->Release();
    if (--_count > 0) return _count;
    Faces::Destroy(*this);  // While the component is still whole, for their destructors to use.
    delete this;
    return 0;
}

HRESULT ZEFBaseUnknown::QueryInterface(ZEFIID interfaceId, void** face) const {
    if (!face) return E_POINTER;
    if (IsFace()) return _side->component->QueryInterface(interfaceId, face);

    ZEFBaseUnknown* found = nullptr;
    // The route depends on the class of the main object, so the answer is the same whichever face
    // was asked.
    if (const Route* route = ClassRecord::Of(GetMetaObject()).RouteTo(interfaceId))
        found = Faces::Follow(*this, *route, interfaceId);
    else if (interfaceId == ClassId())
        found = GetImpl();

    *face = found;
    // The output is written by now, so a failed query leaves null there.
    if (!found) return E_NOINTERFACE;
    // Counted on the component even when the answer is one of its faces; releasing that face gives
    // the reference back.
    AddRef();
    return S_OK;
}

bool ZEFBaseUnknown::IsNull() const {
    return IsFace() && _side->component->IsNull();
}

HRESULT ZEFBaseUnknown::ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                             const void* context) {
    if (_role == Role::Adapter) return _side->component->ChangeComponentState(from, to, context);
    // An extension stops here because the loop below calls it; passing the change back to the
    // component would never end.
    if (_role == Role::Extension || !_side) return S_OK;

    const ZEFBaseUnknown_var keepAlive(this);  // An extension may drop the last reference.
    for (unsigned index = 0; index < _side->FaceCount(); ++index)
        if (ZEFBaseUnknown* face = _side->Face(index); face->_role == Role::Extension)
            face->ChangeComponentState(from, to, context);
    // What the extensions answer is not passed on.
    return S_OK;
}

const ZEFMetaClass* ZEFBaseUnknown::GetMetaObject() const {
    return MetaObject();
}

const ZEFMetaClass* ZEFBaseUnknown::MetaObject() {
    static const ZEFMetaClass* const meta = ZEFMetaClass::OfInterface(ClassName(), nullptr);
    return meta;
}

SideBlock& ZEFBaseUnknown::MakeSide() const {
    // The block starts with one holder, which is the component's own share; the destructor lets go
    // of it.
    _side = new SideBlock(GetImpl());
    return *_side;
}

void SideBlock::PushFace(ZEFBaseUnknown* face) {
    if (_faceCount == _faceCapacity) {
        const auto capacity = static_cast<std::uint16_t>(_faceCapacity * 2);
        auto** faces =
            static_cast<ZEFBaseUnknown**>(ZEFVutMemoryManager::Allocate(capacity * sizeof(void*)));
        // Copied before _heap is set, because _heap and _nearby share storage and the new pointer
        // would overwrite the first face. Capacity goes from 2 to 4, then 8; only an array beyond
        // the inline two has to be freed.
        std::copy_n(Faces(), _faceCount, faces);
        if (_faceCapacity > kInlineFaces)
            ZEFVutMemoryManager::Free(_heap, _faceCapacity * sizeof(void*));
        _heap = faces;
        _faceCapacity = capacity;
    }
    (_faceCapacity > kInlineFaces ? _heap : _nearby)[_faceCount++] = face;
}

SideBlock::~SideBlock() {
    // Frees the array only; the faces were deleted with their component.
    if (_faceCapacity > kInlineFaces)
        ZEFVutMemoryManager::Free(_heap, _faceCapacity * sizeof(void*));
}

void SideBlock::Destroy() {
    delete this;
}

void ZEFBaseUnknown_var::ThrowErrorNullVar() {
    ZEFMake<ZEFError>(kNullHandleErrorId, "An empty handle was used")->Throw(__FILE__, __LINE__);
}

ZEFBaseUnknown_var ZEFQuery(const ZEFBaseUnknown* object, std::string_view interfaceName) {
    const ZEFMetaClass* meta = ZEFMetaClass::Find(interfaceName);
    // A name that no class or interface is known by gives an empty handle, without asking the
    // object.
    return meta ? ZEFQuery(object, ZEFIID(meta)) : nullptr;
}
