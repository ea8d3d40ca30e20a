#include <pelmarix/index/ZEFDruDictionaryIndexFillAdapter.h>
#include <platform/component/Registration.h>
#include <platform/component/ScopeExit.h>

ZEF_REGISTER(Interface<ZEFIDruDictionaryIndexFill>("{64397E03-6760-4A73-B4BB-10D41F0B530C}"));

namespace {

// Calls the other operation, unless that is where the call came from.
template <class Operation>
int Delegate(bool& delegating, Operation other) {
    if (std::exchange(delegating, true)) return 0;
    const ZEFScopeExit leave([&] { delegating = false; });
    return other();
}

}  // namespace

int ZEFDruDictionaryIndexFillAdapter::fill(ZEFDruDictionaryIndex& index) const {
    return Delegate(_delegating, [&] { return fillWithContext(index, {}); });
}

int ZEFDruDictionaryIndexFillAdapter::fillWithContext(ZEFDruDictionaryIndex& index,
                                                      const ZEFListValZEFUnicodeString&) const {
    return Delegate(_delegating, [&] { return fill(index); });
}
