// The registry's maps by name. An entry is made under its name and under that name in upper case,
// and a lookup tries both, so the usual exact spelling costs one hash.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/diagnostics/Assert.h>
#include <platform/text/ZEFUnicodeString.h>

#include <unordered_map>

namespace zef {

template <class T>
class NameTable {
public:
    bool IsEmpty() const { return _entries.empty(); }
    bool HasExactly(const ZEFUnicodeString& name) const { return _entries.contains(name); }

    T* Find(const ZEFUnicodeString& name) const {
        auto entry = _entries.find(name);
        if (entry == _entries.end()) entry = _entries.find(name.ToUpper());
        return entry == _entries.end() ? nullptr : entry->second.Get();
    }

    // False, with nothing done, when the name is taken in any case.
    bool Insert(const ZEFUnicodeString& name, const ZEFHandle<T>& object) {
        if (Find(name)) return false;
        Assign(name, object);
        return true;
    }

    // The exact name finds this object from now on; other spellings keep the one they found.
    void Assign(const ZEFUnicodeString& name, const ZEFHandle<T>& object) {
        _entries.insert_or_assign(name, object);
        _entries.emplace(name.ToUpper(), object);
    }

    // The name must be spelt as it was entered.
    void Remove(const ZEFUnicodeString& name) {
        const auto removed = _entries.extract(name);
        ZEF_ASSERT_AS(removed, "caseSensitive || key == KEY");
        const auto upper = _entries.find(name.ToUpper());
        if (upper != _entries.end() && upper->second == removed.mapped()) _entries.erase(upper);
    }

    // The objects are released last, so their destructors see an empty table.
    void Clear() { std::exchange(_entries, {}); }

private:
    std::unordered_map<ZEFUnicodeString, ZEFHandle<T>> _entries;
};

}  // namespace zef
