// A handle on the literal of a feature: the one value that it has beside its attributes, with a
// rights integer and a read-only state. The kind and the first rights come from the startup.
#pragma once

#include <platform/collections/ZEFVutAny.h>
#include <platform/component/ZEFHandle.h>
#include <platform/features/TCKind.h>
#include <platform/text/ZEFUnicodeString.h>

namespace zef {
class Feature;
}

class PLATFORM_EXPORT ZEFWFelLiteral {
public:
    // An edit puts the feature out of date; the result of a build does not.
    enum class WriteMode { Edit = 0, Build = 2 };

    // From any face of a feature, which must outlive the handle. Anything else has no literal and
    // is read-only.
    explicit ZEFWFelLiteral(const ZEFBaseUnknown* feature);

    // Double, Magnitude, Integer, String, Enumere, or Any when the feature has no literal.
    TCKind GetLiteralType() const;

    // A double, an integer or a text, by the kind. Before the first write: 0, the index 1, or the
    // empty text.
    ZEFVutAny GetLiteralValue() const;

    // The same without the wrapping. Numbers convert into each other, and read from a text as 0.
    double AsReal() const;
    int AsInteger() const;
    ZEFUnicodeString AsString() const;

    // E_ACCESSDENIED when read-only; E_INVALIDARG for a text where the kind is a number or the
    // reverse, for a double that does not fit an integer literal, and when there is no literal.
    HRESULT SetLiteralValue(WriteMode mode, double value) const;
    HRESULT SetLiteralValue(WriteMode mode, int value) const;
    HRESULT SetLiteralValue(WriteMode mode, const ZEFUnicodeString& value) const;

    int GetRights() const;
    HRESULT SetRights(int rights) const;

    // Asked strictly, as before a write that nobody requested, it also counts the features that
    // are deleted or lie in a catalogue.
    bool IsReadOnly(bool strictly = false) const;
    void SetReadOnly(bool readOnly) const;

private:
    zef::Feature* _feature;
};
