// Reads and writes the attributes of a feature.
//
// The position is 0 for an attribute that is no list. Lists count from 1; a setter replaces the
// element at its position, or appends when that is 0 or one past the last. An instance shows the
// plain values of its startup until it is given its own.
//
// A null or foreign key, a bad position and a value of the wrong kind are harmless: getters answer
// 0, false or nothing, and setters answer E_INVALIDARG and change nothing.
#pragma once

#include <platform/documents/ZEFBindParameters.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/features/ZEFISpecObject.h>

#include <string_view>

ZEF_DECLARE_HANDLE(ZEFISpecAttrAccess);

class ZEFISpecAttrAccess : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFISpecAttrAccess, ZEFBaseUnknown)

public:
    // Empty when the feature has no such attribute.
    virtual ZEFISpecAttrKey_var GetAttrKey(const ZEFUnicodeString& name) const = 0;

    // Replaces the list by the keys of all attributes, those of the top type first.
    virtual HRESULT ListAttrKeys(ZEFListValZEFISpecAttrKey_var& keys) const = 0;

    // Whether the key is that of an attribute of this feature.
    virtual bool TestAttributeKey(const ZEFISpecAttrKey_var& key) const = 0;

    // A list that has been written holds a value, even when it is empty.
    virtual bool HasValue(const ZEFISpecAttrKey_var& key) const = 0;
    virtual HRESULT UnsetValue(const ZEFISpecAttrKey_var& key) = 0;

    virtual ZEFInOutMode GetInOutMode(const ZEFISpecAttrKey_var& key) const = 0;
    virtual HRESULT SetInOutMode(const ZEFISpecAttrKey_var& key, ZEFInOutMode mode) = 0;

    // The integer operations also serve attributes of the kind Octet, from 0 to 255.
    virtual HRESULT SetDouble(const ZEFISpecAttrKey_var& key, double value, int position = 0) = 0;
    virtual HRESULT SetInteger(const ZEFISpecAttrKey_var& key, int value, int position = 0) = 0;
    virtual HRESULT SetBoolean(const ZEFISpecAttrKey_var& key, bool value, int position = 0) = 0;
    virtual HRESULT SetString(const ZEFISpecAttrKey_var& key, const ZEFUnicodeString& value,
                              int position = 0) = 0;
    virtual HRESULT SetOctets(const ZEFISpecAttrKey_var& key, const ZEFOctets& value,
                              int position = 0) = 0;

    // An empty object unsets a single attribute and leaves an empty place in a list; a list of
    // components closes up. A component is taken from the father it had; one of another container,
    // or one that would become its own ancestor, is refused.
    virtual HRESULT SetSpecObject(const ZEFISpecAttrKey_var& key, const ZEFISpecObject_var& feature,
                                  int position = 0) = 0;

    // Any member of any open document, such as a proxy.
    virtual HRESULT SetLink(const ZEFISpecAttrKey_var& key, const ZEFILinkableObject_var& target,
                            int position = 0) = 0;

    // An attribute of a feature, which reads back as that attribute's view.
    virtual HRESULT SetAttributeReference(const ZEFISpecAttrKey_var& key,
                                          const ZEFISpecObject_var& feature,
                                          const ZEFISpecAttrKey_var& attribute,
                                          int position = 0) = 0;

    virtual double GetDouble(const ZEFISpecAttrKey_var& key, int position = 0) const = 0;
    virtual int GetInteger(const ZEFISpecAttrKey_var& key, int position = 0) const = 0;
    virtual bool GetBoolean(const ZEFISpecAttrKey_var& key, int position = 0) const = 0;
    virtual ZEFOctets GetOctets(const ZEFISpecAttrKey_var& key, int position = 0) const = 0;
    virtual ZEFUnicodeString GetString(const ZEFISpecAttrKey_var& key, int position = 0) const = 0;

    // The component of the feature, other member or view held; empty while it is deleted.
    virtual ZEFBaseUnknown_var GetSpecObject(const ZEFISpecAttrKey_var& key, int position = 0,
                                             ZEFBindParameters bind = {}) const = 0;

    // Whole lists.
    virtual HRESULT SetDoubles(const ZEFISpecAttrKey_var& key, const ZEFRawColldouble& values) = 0;
    virtual HRESULT SetStrings(const ZEFISpecAttrKey_var& key,
                               const ZEFListValZEFUnicodeString& values) = 0;
    virtual ZEFRawColldouble GetDoubles(const ZEFISpecAttrKey_var& key) const = 0;
    virtual ZEFListValZEFUnicodeString GetStrings(const ZEFISpecAttrKey_var& key) const = 0;

    virtual int GetListSize(const ZEFISpecAttrKey_var& key) const = 0;

    // Where a list first holds the object; 1 when a single attribute does; else 0.
    virtual int GetPosition(const ZEFISpecAttrKey_var& key,
                            const ZEFBaseUnknown_var& object) const = 0;

    // A component that is removed loses its father and stays in the container.
    virtual HRESULT RemovePosition(const ZEFISpecAttrKey_var& key, int position) = 0;
    virtual HRESULT RemoveSpecObject(const ZEFISpecAttrKey_var& key,
                                     const ZEFBaseUnknown_var& object) = 0;

    // The objects held, by a list or not, that are in the session and answer the interface.
    virtual ZEFListValZEFBaseUnknown_var ListSpecObjects(const ZEFISpecAttrKey_var& key,
                                                         ZEFIID interfaceId) const = 0;
    ZEFListValZEFBaseUnknown_var ListSpecObjects(const ZEFISpecAttrKey_var& key,
                                                 std::string_view interfaceName) const {
        const ZEFMetaClass* meta = ZEFMetaClass::Find(interfaceName);
        return meta ? ListSpecObjects(key, ZEFIID(meta)) : ZEFListValZEFBaseUnknown_var();
    }

    // That face of the attribute's ZEFSpecNewLitt, which is made on first need. For an attribute
    // that holds one object, that face of the object. Empty for a list.
    virtual ZEFBaseUnknown_var GetView(const ZEFISpecAttrKey_var& key, ZEFIID interfaceId) = 0;

    // The most used readers again, by the attribute's name.
    bool HasValue(const ZEFUnicodeString& name) const { return HasValue(GetAttrKey(name)); }
    int GetInteger(const ZEFUnicodeString& name, int position = 0) const {
        return GetInteger(GetAttrKey(name), position);
    }
    ZEFUnicodeString GetString(const ZEFUnicodeString& name, int position = 0) const {
        return GetString(GetAttrKey(name), position);
    }
    ZEFBaseUnknown_var GetSpecObject(const ZEFUnicodeString& name, int position = 0,
                                     ZEFBindParameters bind = {}) const {
        return GetSpecObject(GetAttrKey(name), position, bind);
    }
    ZEFRawColldouble GetDoubles(const ZEFUnicodeString& name) const {
        return GetDoubles(GetAttrKey(name));
    }
    ZEFListValZEFUnicodeString GetStrings(const ZEFUnicodeString& name) const {
        return GetStrings(GetAttrKey(name));
    }
};
