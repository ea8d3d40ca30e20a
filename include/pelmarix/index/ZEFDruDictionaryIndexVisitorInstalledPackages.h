// Adds the packages of the installed elements of an index to a list, each once.
#pragma once

#include <pelmarix/index/ZEFDruDictionaryIndexVisitor.h>

class PELMARIX_EXPORT ZEFDruDictionaryIndexVisitorInstalledPackages
    : public ZEFDruDictionaryIndexVisitor {
public:
    // The list stays the caller's.
    explicit ZEFDruDictionaryIndexVisitorInstalledPackages(ZEFListValZEFUnicodeString& packages)
        : _packages(packages) {}

    void visit(ZEFDruDictionaryIndexElement& element) override;
    int visitNotInstalledElement() const override { return 0; }

private:
    ZEFListValZEFUnicodeString& _packages;
};
