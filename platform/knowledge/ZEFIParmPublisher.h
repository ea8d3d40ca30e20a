// An object that lists child features, parameters among them: a feature, a set, a document's root.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFDru.h>

ZEF_DECLARE_HANDLE(ZEFIParmPublisher);
ZEF_DECLARE_HANDLE(ZEFIContainer);
ZEF_DECLARE_HANDLE(ZEFISpecObject);
ZEF_DECLARE_HANDLE(ZEFIVisitor);

using ZEFListValZEFISpecObject_var = ZEFListOf<ZEFISpecObject_var>;

class ZEFIParmPublisher : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIParmPublisher, ZEFBaseUnknown)

public:
    virtual void Append(const ZEFISpecObject_var& child) = 0;
    virtual void RemoveChild(const ZEFISpecObject_var& child) = 0;

    // Append to the list the children that answer the named interface: the direct ones, or those
    // at every depth.
    virtual void GetDirectChildren(const char* interfaceName,
                                   ZEFListValZEFISpecObject_var& children) const = 0;
    virtual void GetAllChildren(const char* interfaceName,
                                ZEFListValZEFISpecObject_var& children) const = 0;

    // Whether the user may put parameters directly under it. A root says no: they go into its
    // parameter set.
    virtual ZEFDru::Boolean AllowUserAppend() const = 0;

    // Where the features that it lists are kept.
    virtual ZEFIContainer_var GetContainer() const = 0;

    // Siblings are visited before their descendants.
    virtual void VisitChildren(ZEFIVisitor* visitor, bool recursive) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIParmPublisher, Impl> final : ZEFIParmPublisher {
    ZEF_DECLARE_ADAPTER(Impl)
    void Append(const ZEFISpecObject_var& child) override { _impl.Append(child); }
    void RemoveChild(const ZEFISpecObject_var& child) override { _impl.RemoveChild(child); }
    void GetDirectChildren(const char* interfaceName,
                           ZEFListValZEFISpecObject_var& children) const override {
        _impl.GetDirectChildren(interfaceName, children);
    }
    void GetAllChildren(const char* interfaceName,
                        ZEFListValZEFISpecObject_var& children) const override {
        _impl.GetAllChildren(interfaceName, children);
    }
    ZEFDru::Boolean AllowUserAppend() const override { return _impl.AllowUserAppend(); }
    ZEFIContainer_var GetContainer() const override { return _impl.GetContainer(); }
    void VisitChildren(ZEFIVisitor* visitor, bool recursive) override {
        _impl.VisitChildren(visitor, recursive);
    }
};
