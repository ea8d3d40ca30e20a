// The base of whatever goes through the elements of a dictionary index.
#pragma once

#include <pelmarix/index/ZEFDruDictionaryIndex.h>

class PELMARIX_EXPORT ZEFDruDictionaryIndexVisitor {
public:
    virtual ~ZEFDruDictionaryIndexVisitor() = default;

    virtual void visit(ZEFDruDictionaryIndexElement& element) = 0;

    // Asked before each element; anything but 0 ends the visit of that kind.
    virtual int isEndOfVisit() const { return 0; }

    virtual int isTypeToBeInspected(ZEFDruDictionaryIndex::predefined_types) const { return 1; }

    // 0 to see only the elements whose accessor says that they are installed.
    virtual int visitNotInstalledElement() const { return 1; }
};
