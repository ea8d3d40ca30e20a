// Adds the indexed signatures of one name to a list, loading the libraries that define them.
#pragma once

#include <pelmarix/index/ZEFDruDictionaryIndexVisitor.h>

class PELMARIX_EXPORT ZEFDruDictionaryIndexVisitorMethod : public ZEFDruDictionaryIndexVisitor {
public:
    // The list stays the caller's. With `reportErrors`, each signature that cannot be had throws a
    // ZEFTxoMethodNotLoadableFromIndex to the error manager.
    ZEFDruDictionaryIndexVisitorMethod(const ZEFString& name,
                                       ZEFListValZEFBaseUnknown_var& signatures, bool reportErrors)
        : _prefix(name + '@'), _signatures(signatures), _reportErrors(reportErrors) {}

    void visit(ZEFDruDictionaryIndexElement& element) override;
    int isTypeToBeInspected(ZEFDruDictionaryIndex::predefined_types kind) const override {
        return kind == ZEFDruDictionaryIndex::predefined_types::Function;
    }

private:
    ZEFString _prefix;
    ZEFListValZEFBaseUnknown_var& _signatures;
    bool _reportErrors;
};
