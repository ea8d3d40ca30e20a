// The facets of a parameter, which are the lists that constrain its value, and its dimension.
// Numbers in facets are in the storage unit of the parameter's magnitude.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFDru.h>

ZEF_DECLARE_HANDLE(ZEFIDruMKS);
ZEF_DECLARE_HANDLE(ZEFIDruMKSUnit);

class ZEFIDruMKS : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruMKS, ZEFBaseUnknown)

public:
    enum class FacetType {
        Tolerance = 0,     // The minimum, then the maximum.
        Range = 1,         // The lower bound, its kind, the upper bound, its kind.
        ListOfValues = 2,  // The authorised values: texts for a text-valued parameter.
        MaxNbSteps = 3,    // One number.
        ListOfSteps = 4,   // Oldest first; the last is the current step.
    };

    // Whether the dimension is imposed from outside, so that SetMKS cannot replace it.
    virtual ZEFDru::Boolean IsOutside() const = 0;

    // The typed forms fail when the facet holds the other sort of element. The untyped forms take
    // a pointer to whichever list the facet holds; null reads nothing, and writes an empty list.
    virtual HRESULT GetFacet(FacetType kind, ZEFListValZEFUnicodeString& texts) const = 0;
    virtual HRESULT GetFacet(FacetType kind, ZEFRawColldouble& numbers) const = 0;
    virtual void GetFacet(FacetType kind, void* list) const = 0;
    virtual HRESULT SetFacet(FacetType kind, const ZEFListValZEFUnicodeString& texts) = 0;
    virtual HRESULT SetFacet(FacetType kind, const ZEFRawColldouble& numbers) = 0;
    virtual void SetFacet(FacetType kind, const void* list) = 0;

    virtual ZEFIDruMKSUnit_var GetMKS() const = 0;

    // Whether the parameter has that dimension afterwards.
    virtual ZEFDru::Boolean SetMKS(const ZEFIDruMKSUnit_var& dimension) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIDruMKS, Impl> final : ZEFIDruMKS {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFDru::Boolean IsOutside() const override { return _impl.IsOutside(); }
    HRESULT GetFacet(FacetType kind, ZEFListValZEFUnicodeString& texts) const override {
        return _impl.GetFacet(kind, texts);
    }
    HRESULT GetFacet(FacetType kind, ZEFRawColldouble& numbers) const override {
        return _impl.GetFacet(kind, numbers);
    }
    void GetFacet(FacetType kind, void* list) const override { _impl.GetFacet(kind, list); }
    HRESULT SetFacet(FacetType kind, const ZEFListValZEFUnicodeString& texts) override {
        return _impl.SetFacet(kind, texts);
    }
    HRESULT SetFacet(FacetType kind, const ZEFRawColldouble& numbers) override {
        return _impl.SetFacet(kind, numbers);
    }
    void SetFacet(FacetType kind, const void* list) override { _impl.SetFacet(kind, list); }
    ZEFIDruMKSUnit_var GetMKS() const override { return _impl.GetMKS(); }
    ZEFDru::Boolean SetMKS(const ZEFIDruMKSUnit_var& dimension) override {
        return _impl.SetMKS(dimension);
    }
};
