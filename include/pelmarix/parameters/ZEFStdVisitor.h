// A visitor that collects the objects that answer an interface.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFVisitorAdapter.h>

#include <variant>

class PELMARIX_EXPORT ZEFStdVisitor : public ZEFVisitorAdapter {
    ZEF_DECLARE_CLASS(ZEFStdVisitor)

public:
    // The list is the caller's and may be null. With `stopAfterFirst`, the walk is ended by the
    // first match, or as soon as the list holds anything.
    ZEFStdVisitor(ZEFIID interfaceId, ZEFListValZEFBaseUnknown_var* found,
                  bool stopAfterFirst = false);
    ZEFStdVisitor(const ZEFUnicodeString& interfaceName, ZEFListValZEFBaseUnknown_var* found,
                  bool stopAfterFirst = false);

    HRESULT Visit(ZEFBaseUnknown* object) override;

private:
    bool Matches(const ZEFBaseUnknown* object) const;

    std::variant<ZEFIID, ZEFUnicodeString> _interface;
    ZEFListValZEFBaseUnknown_var* _found;
    bool _stopAfterFirst;
};

// A new ZEFStdVisitor that collects every match.
PELMARIX_EXPORT ZEFIVisitor_var ZEFDruCreateStandardVisitor(ZEFIID interfaceId,
                                                            ZEFListValZEFBaseUnknown_var* found);
