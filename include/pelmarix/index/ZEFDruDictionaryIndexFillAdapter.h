// The base of fillers. Each operation leads to the other, so a filler overrides only one; with
// neither overridden, both answer 0.
#pragma once

#include <pelmarix/Export.h>
#include <pelmarix/index/ZEFIDruDictionaryIndexFill.h>

class PELMARIX_EXPORT ZEFDruDictionaryIndexFillAdapter : public ZEFIDruDictionaryIndexFill {
public:
    int fill(ZEFDruDictionaryIndex& index) const override;
    int fillWithContext(ZEFDruDictionaryIndex& index,
                        const ZEFListValZEFUnicodeString& context) const override;

private:
    mutable bool _delegating = false;
};
