// What an editor of a parameter works with: its range, its authorised values, the step of its
// spinner and its recent values. While a parameter has a manipulator, valuations are checked
// against it. Every number here is in the storage unit of the parameter's magnitude.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFDru.h>

ZEF_DECLARE_HANDLE(ZEFIParmManipulator);
ZEF_DECLARE_HANDLE(ZEFIDruParm);

class ZEFIParmManipulator : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIParmManipulator, ZEFBaseUnknown)

public:
    // Any other number is kept as it is given and bounds nothing.
    enum class BoundKind {
        None = 0,
        InclusiveClamped = 1,  // A value beyond the bound is moved onto it.
        Exclusive = 2,
        InclusiveStrict = 3,  // A value beyond the bound is refused.
        ExclusiveStrict = 4,  // Tested as Exclusive is.
    };

    enum class TestRC { Accepted = 0, BelowRange = 1, AboveRange = 2, NotAuthorized = 4 };

    // Without a range, GetRange gives zeros.
    virtual void SetRange(double lower, BoundKind lowerKind, double upper, BoundKind upperKind) = 0;
    virtual void GetRange(double& lower, BoundKind& lowerKind, double& upper,
                          BoundKind& upperKind) const = 0;

    // The same with bounds that are either absent or InclusiveClamped.
    virtual void SetRange(double lower, ZEFDru::Boolean hasLower, double upper,
                          ZEFDru::Boolean hasUpper) = 0;
    virtual void GetRange(double& lower, ZEFDru::Boolean& hasLower, double& upper,
                          ZEFDru::Boolean& hasUpper) const = 0;

    // How many steps and how many values are remembered. Lowering a limit drops the oldest.
    virtual void SetMaxNbSteps(int count) = 0;
    virtual int GetMaxNbSteps() const = 0;
    virtual void SetHistorySize(int size) = 0;
    virtual int GetHistorySize() const = 0;

    // The current step is the last one set; 0 when there is none.
    virtual double GetStep() const = 0;
    virtual void SetStep(double step) = 0;

    // The recent steps, oldest first, owned by the manipulator. Null while steps are kept in the
    // parameter's facets.
    virtual const ZEFRawColldouble* GetSteps() const = 0;

    // The recent values, oldest first and without repeats, owned by the manipulator.
    virtual void AddToHistory(double value) = 0;
    virtual const ZEFRawColldouble* GetHistory() const = 0;

    // A text-valued parameter takes texts and any other takes numbers; the wrong form is E_FAIL.
    // The untyped forms take a pointer to whichever list is right.
    virtual HRESULT SetAuthorizedValues(const ZEFListValZEFUnicodeString& texts) = 0;
    virtual HRESULT SetAuthorizedValues(const ZEFRawColldouble& numbers) = 0;
    virtual void SetAuthorizedValues(const void* list) = 0;
    virtual HRESULT GetAuthorizedValues(ZEFRawColldouble& numbers) const = 0;
    virtual HRESULT GetAuthorizedValues(ZEFListValZEFUnicodeString& texts) const = 0;
    virtual void GetAuthorizedValues(void* list) const = 0;

    // Tests the authorised values, then the range. Numbers within 1e-8 of each other, relatively,
    // count as equal.
    virtual TestRC TestValue(double value) const = 0;

    virtual ZEFDru::Boolean HasAuthorizedValues() const = 0;
    virtual void ClearAuthorizedValues() = 0;

    // Null once the parameter is gone: a manipulator does not keep it alive.
    virtual ZEFIDruParm_var GetParameter() const = 0;

    // False for a manipulator that was made without a parameter and works on one of its own.
    virtual HRESULT IsBound(ZEFDru::Boolean& bound) const = 0;
};
