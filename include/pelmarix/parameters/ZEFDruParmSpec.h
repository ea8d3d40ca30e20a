// A volatile parameter that holds an object, typically a feature. It takes its type and its path
// from that object, is always read-only, and ignores valuations from Booleans, numbers and texts.
#pragma once

#include <pelmarix/parameters/ZEFDruParm.h>

ZEF_DECLARE_HANDLE(ZEFIDruFeature);

class PELMARIX_EXPORT ZEFDruParmSpec : public ZEFDruParm {
    ZEF_DECLARE_CLASS(ZEFDruParmSpec)

public:
    ZEFDruParmSpec(const ZEFIDruType_var& type, const ZEFUnicodeString& name,
                   ZEFDru::Boolean outside, ZEFDru::Boolean constant);

    // A constant that holds the value.
    ZEFDruParmSpec(const ZEFIDruInst_var& value, const ZEFUnicodeString& name,
                   ZEFDru::Boolean outside);

    // The main type of the object, or else VariableType.
    ZEFIDruType_var Type() const override;

    // The declared type, or else "Feature".
    virtual ZEFIDruType_var VariableType() const;

    // It counts as named only once it has been renamed.
    void Rename(const ZEFUnicodeString& name) override;
    ZEFDru::Boolean IsNamed() const override { return _named; }

    // The names of the object, as the naming manager gives them.
    ZEFUnicodeString Pathname(const ZEFIParmPublisher_var& publisher) const override;
    virtual ZEFUnicodeString Pathname(const ZEFIParmPublisher_var& publisher,
                                      ZEFUnicodeString* localName) const;
    ZEFUnicodeString RelativeName(const ZEFIParmPublisher_var& publisher) const override;
    ZEFUnicodeString Role(const ZEFIParmPublisher_var& publisher) const override;
    ZEFUnicodeString Family() const override;

    // It is set while it holds an object.
    ZEFDru::Boolean IsSet() const override;
    ZEFIDruInst_var Value() const override;
    ZEFBaseUnknown_var GetObject() const;
    ZEFIDruFeature_var GetFeature() const;

    using ZEFDruParm::Valuate;
    void Valuate(ZEFDru::Boolean) override {}
    void Valuate(const ZEFUnicodeString&) override {}
    void Valuate(int) override {}
    void Valuate(double) override {}

    // These check nothing and always count as a change.
    void Valuate(const ZEFIDruInst_var& value) override;
    void ValuateObject(const ZEFBaseUnknown_var& object) override;

    UserAccessMode UserAccess() const override { return UserAccessMode::ReadOnly; }
    void SetUserAccess(UserAccessMode) override {}

    // Two marks that are kept for callers. Only the lowest bit of an argument counts.
    int IsPointerOnDatum() const { return _pointerOnDatum; }
    void SetIsPointerOnDatum(int mark) { _pointerOnDatum = (mark & 1) != 0; }
    int IsPropagatingPointerOnDatum() const { return _propagatingPointerOnDatum; }
    void SetIsPropagatingPointerOnDatum(int mark) { _propagatingPointerOnDatum = (mark & 1) != 0; }

private:
    bool _propagatingPointerOnDatum = false;
    bool _pointerOnDatum = false;
    bool _named = false;
};
