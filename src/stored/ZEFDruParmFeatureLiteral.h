// The parameter that is a feature of a kind of "Literal". The value and the rights are in the
// feature's literal, the name and the facets in its attributes; all are read afresh at each call,
// so that they agree with undo and with copies. Only the manipulator lives here.
#pragma once

#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>
#include <pelmarix/stored/ZEFDruUAV.h>

class ZEFDruParmFeatureLiteral final : public ZEFDruParmFeatureSimple {
    ZEF_DECLARE_CLASS(ZEFDruParmFeatureLiteral)

public:
    ZEF_POOLED

    ZEFUnicodeString Name() const override;
    void Rename(const ZEFUnicodeString& name) override;
    ZEFDru::Boolean IsNamed() const override;
    ZEFUnicodeString Pathname(const ZEFIParmPublisher_var& publisher,
                              ZEFUnicodeString* localName = nullptr) const override;
    ZEFUnicodeString Role(const ZEFIParmPublisher_var& publisher) const override;

    // The feature's own name. Only a dynamic parameter or an external copy can change it.
    ZEFUnicodeString InternalRole() const override;
    void SetInternalRole(const ZEFUnicodeString& role) override;

    // A new object at each call.
    ZEFIDruInst_var Value() const override;
    void Unset() override;

    ZEFDruUAV GetUAV() const;

    // Answers whether the rights changed.
    bool SetUAV(const ZEFDruUAV& rights, bool notify);

    ZEFDru::Boolean IsReadOnly() const override;
    ZEFDru::Boolean IsSet() const override { return GetUAV().set; }
    ZEFDru::Boolean IsConst() const override { return GetUAV().constant; }
    void SetConst(ZEFDru::Boolean constant) override;
    UserAccessMode UserAccess() const override { return GetUAV().mode; }
    void SetUserAccess(UserAccessMode mode) override;
    ZEFDru::Boolean Visibility() const override { return GetUAV().visible; }
    void SetVisibility(ZEFDru::Boolean visible) override;
    ZEFDru::Boolean IsHidden() const override { return GetUAV().hidden; }
    void SetHidden(ZEFDru::Boolean hidden) override;

    ZEFDru::Boolean IsOutside() const { return true; }
    HRESULT GetFacet(FacetType kind, ZEFListValZEFUnicodeString& texts) const;
    HRESULT GetFacet(FacetType kind, ZEFRawColldouble& numbers) const;  // S_FALSE: never written.
    void GetFacet(FacetType kind, void* list) const override;
    HRESULT SetFacet(FacetType kind, const ZEFListValZEFUnicodeString& texts);
    HRESULT SetFacet(FacetType kind, const ZEFRawColldouble& numbers);
    void SetFacet(FacetType kind, const void* list) override;

    ZEFIParmManipulator_var Manipulator() const override;
    ZEFIParmManipulator_var CreateManipulator() override;

    // A manipulator that is already there stays, and takes the settings of the given one.
    void SetManipulator(const ZEFIParmManipulator_var& manipulator) override;

    std::unique_ptr<ZEFListValZEFBaseUnknown_var> ImpactedRelations(int mode) const override;

    ZEFISpecObject_var Instanciate(const ZEFUnicodeString& name,
                                   const ZEFIContainer_var& container) override;

private:
    // IsFeatureParameterNull and IsWritable, logged under this class's identifier.
    bool IsDeleted() const;
    bool CanWrite() const { return !IsDeleted() && !Literal().IsReadOnly(); }

    ZEFUnicodeString StoredName() const;
    ZEFDru::Boolean ChangeSetState(ZEFDru::Boolean unset, ZEFDru::Boolean quiet) override;
    void ResetLiteral();

    template <class List>
    HRESULT WriteFacet(FacetType kind, const List& list);

    ZEFIParmManipulator_var _manipulator;
};
