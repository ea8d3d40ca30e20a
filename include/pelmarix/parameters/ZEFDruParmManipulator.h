// The engine's manipulator. The range and the authorised values stay in the facets of its parameter
// and are read anew each time, so the two never disagree. Once the parameter is deleted or gone,
// whatever needs a facet logs DRU_MANIPULATOR_ON_DELETED_PARAMETER and does nothing.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIParmManipulator.h>

class PELMARIX_EXPORT ZEFDruParmManipulator : public ZEFIParmManipulator {
    ZEF_DECLARE_CLASS(ZEFDruParmManipulator)

public:
    // How many steps are remembered until somebody says otherwise.
    static constexpr int kDefaultMaxNbSteps = 5;

    // Bound to the parameter, which it does not keep alive.
    explicit ZEFDruParmManipulator(const ZEFIDruParm_var& parameter);

    // On a real parameter "Tempo" of its own, with the step 1.
    ZEFDruParmManipulator();

    // Whether the variable `ZEFDruActivateStepPersistency` moves the steps into the facets.
    static bool IsStepPersistencyActivated();

    void SetRange(double lower, BoundKind lowerKind, double upper, BoundKind upperKind) override;
    void GetRange(double& lower, BoundKind& lowerKind, double& upper,
                  BoundKind& upperKind) const override;
    void SetRange(double lower, ZEFDru::Boolean hasLower, double upper,
                  ZEFDru::Boolean hasUpper) override;
    void GetRange(double& lower, ZEFDru::Boolean& hasLower, double& upper,
                  ZEFDru::Boolean& hasUpper) const override;
    void SetMaxNbSteps(int count) override;
    int GetMaxNbSteps() const override;
    void SetHistorySize(int size) override;
    int GetHistorySize() const override;
    double GetStep() const override;
    void SetStep(double step) override;
    const ZEFRawColldouble* GetSteps() const override;
    void AddToHistory(double value) override;
    const ZEFRawColldouble* GetHistory() const override;
    HRESULT SetAuthorizedValues(const ZEFListValZEFUnicodeString& texts) override;
    HRESULT SetAuthorizedValues(const ZEFRawColldouble& numbers) override;
    void SetAuthorizedValues(const void* list) override;
    HRESULT GetAuthorizedValues(ZEFRawColldouble& numbers) const override;
    HRESULT GetAuthorizedValues(ZEFListValZEFUnicodeString& texts) const override;
    void GetAuthorizedValues(void* list) const override;
    TestRC TestValue(double value) const override;
    ZEFDru::Boolean HasAuthorizedValues() const override;
    void ClearAuthorizedValues() override;
    ZEFIDruParm_var GetParameter() const override;
    HRESULT IsBound(ZEFDru::Boolean& bound) const override;

    // NotAuthorized when there are authorised texts and this is none of them, unless the variable
    // `ZEFDruPreventUnauthorizedStringValueSet` is 0.
    TestRC CheckAuthorizedString(const ZEFUnicodeString& text) const;

private:
    static constexpr int kDefaultHistorySize = 10;

    // Empty, with an entry in the log, when the parameter is deleted or gone.
    ZEFIDruMKS_var Facets() const;

    ZEFBaseUnknown_WR _parameter;
    ZEFBaseUnknown_var _ownParameter;  // "Tempo", unless it is bound.
    int _maxNbSteps = kDefaultMaxNbSteps;
    int _historySize = kDefaultHistorySize;
    ZEFRawColldouble _steps;
    ZEFRawColldouble _history;

    // Where the range and the authorised numbers are read, so that testing a value allocates
    // nothing after the first test.
    mutable ZEFRawColldouble _numbers;
};
