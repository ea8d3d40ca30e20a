// A group of types or of methods, never of both, with the names of the packages it relies on.
// Lists are appended to; types come in the order of their names.
#pragma once

#include <pelmarix/Export.h>
#include <platform/collections/Lists.h>

#include <map>

ZEF_DECLARE_HANDLE(ZEFIType);

using ZEFListValZEFIType_var = ZEFListOf<ZEFIType_var>;

class PELMARIX_EXPORT ZEFPackage : public ZEFVutSharable {
public:
    explicit ZEFPackage(const ZEFListValZEFUnicodeString& prerequisites);

    ZEFListValZEFUnicodeString ListPrerequisites() const { return _prerequisites; }

    // The type must not be empty, and the package must hold no method. A taken name changes
    // nothing.
    void InsertType(const ZEFIType_var& type, bool browsable);

    // E_FAIL when the package holds types.
    HRESULT InsertMethod(const ZEFBaseUnknown_var& method);

    void RemoveType(const ZEFUnicodeString& name);
    ZEFIType_var FindType(const ZEFUnicodeString& name) const;

    // E_FAIL when no type is shown under that name.
    HRESULT FindNLSTypes(const ZEFUnicodeString& displayName, ZEFListValZEFIType_var& types) const;

    // All the types, or only the browsable ones.
    void ListTypes(bool all, ZEFListValZEFIType_var& types) const;
    HRESULT ListMethods(ZEFListValZEFBaseUnknown_var& methods) const;

    bool HasMethods() const { return !_methods.IsEmpty(); }
    bool IsEmpty() const;

    // The class name of the plug-in library that implements a package; empty when none is known.
    static ZEFUnicodeString GetImplFromPackage(const ZEFUnicodeString& package);

private:
    struct Entry {
        ZEFIType_var type;
        bool browsable;
    };

    ZEFListValZEFUnicodeString _prerequisites;
    std::map<ZEFUnicodeString, Entry> _types;
    ZEFListValZEFBaseUnknown_var _methods;
};
