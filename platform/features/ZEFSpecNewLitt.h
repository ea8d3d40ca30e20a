// The view of one attribute of one feature: a component of its own, which the feature makes on
// first need and keeps. The engine's subclass is made through its function
//
//     extern "C" ZEFSpecNewLitt* ZEFDruCreateNewLitt(ZEFSpecVirtualRoot*, const ZEFFelAttrKey&);
//
// A view answers ZEFILinkableObject, ZEFIObjectToContainer and ZEFIKezUpdate. When its attribute or
// feature goes, it gets ChangeComponentState with Destroyed; an undo brings the same view back.
#pragma once

#include <platform/collections/ZEFVutAny.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/events/ZEFCallbackManager.h>
#include <platform/features/ZEFISpecAttrKey.h>

class ZEFDocument;

// The component of a feature.
using ZEFSpecVirtualRoot = ZEFBaseUnknown;

class PLATFORM_EXPORT ZEFSpecNewLitt : public ZEFCallbackManager {
    ZEF_DECLARE_CLASS(ZEFSpecNewLitt)

public:
    ZEFSpecNewLitt(ZEFSpecVirtualRoot* feature, const ZEFFelAttrKey& key);

    // Whether the attribute or its feature is gone.
    bool IsNull() const override;

    // The owning feature. A view does not keep it alive: null once a deleted one is freed.
    ZEFBaseUnknown_var GetObj() const { return _feature.Lock(); }
    ZEFSpecVirtualRoot* GetObjPtr() const { return GetObj().Get(); }

    const ZEFISpecAttrKey_var& GetAttrKey() const { return _key; }
    const ZEFFelAttrKey& GetFelKey() const { return _key; }
    TCKind GetAttributeType() const { return _key ? _key->GetKind() : TCKind::None; }

    // The attribute's own value or its startup's; without any, the 0, false or empty text of its
    // kind.
    ZEFVutAny GetFinalFelValue() const;

    ZEFDocument* GetDocument() const;
    ZEFIContainer_var GetContainer() const;

    // Called just before the attribute or its feature is deleted; not at a close or an undo.
    virtual void OnRemove() {}

private:
    ZEFBaseUnknown_WR _feature;
    ZEFISpecAttrKey_var _key;
};
