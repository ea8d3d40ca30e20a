// The list parameter. It lives in memory, whichever factory makes it, and is always set. Its value
// is an object value that holds the list itself; given another list, it takes that one's elements.
#pragma once

#include <pelmarix/parameters/ZEFDruParm.h>
#include <platform/knowledge/ZEFIList.h>

class ZEFDruList final : public ZEFDruParm {
    ZEF_DECLARE_CLASS(ZEFDruList)

public:
    explicit ZEFDruList(const ZEFUnicodeString& name);

    int Size() const { return _elements.Size(); }
    HRESULT GetElement(int position, ZEFBaseUnknown_var& element) const;
    HRESULT InsertElement(int position, const ZEFBaseUnknown_var& element);
    HRESULT RemoveElement(int position);

    ZEFUnicodeString GetElementTypeName() const { return _elementTypeName; }
    void SetElementTypeName(const ZEFUnicodeString& typeName) { _elementTypeName = typeName; }

    void SetName(const ZEFUnicodeString& name) { Rename(name); }
    void ClearName() { Rename({}); }
    ZEFDru::Boolean IsNamed() const override { return !Name().IsNull(); }

    ZEFIDruInst_var Value() const override;
    void ValuateObject(const ZEFBaseUnknown_var& object) override;
    void DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value) override;

    // Empties the list.
    void Unset() override;

private:
    void Replace(ZEFListValZEFBaseUnknown_var elements);

    ZEFListValZEFBaseUnknown_var _elements;
    ZEFUnicodeString _elementTypeName;
};
