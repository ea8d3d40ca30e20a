// Describes one attribute of an object type or of an instance.
#pragma once

#include <platform/knowledge/ZEFIType.h>

#include <utility>

class ZEFAttributeInfos {
public:
    ZEFAttributeInfos() = default;

    // `attributeAccess` names the class that reads and writes the attribute; it may be empty.
    ZEFAttributeInfos(ZEFIType_var type, ZEFUnicodeString name, ZEFUnicodeString nlsName,
                      bool writable = true, bool optional = false, bool visible = true,
                      ZEFUnicodeString attributeAccess = {})
        : _type(std::move(type)),
          _name(std::move(name)),
          _nlsName(std::move(nlsName)),
          _attributeAccess(std::move(attributeAccess)),
          _writable(writable),
          _optional(optional),
          _visible(visible) {}

    const ZEFIType_var& Type() const { return _type; }
    const ZEFUnicodeString& Name() const { return _name; }
    const ZEFUnicodeString& NLSName() const { return _nlsName; }
    const ZEFUnicodeString& GetAttributeAccess() const { return _attributeAccess; }
    bool IsWritable() const { return _writable; }
    bool IsOptional() const { return _optional; }
    bool IsVisible() const { return _visible; }

    // A dynamic attribute was added to one instance; it does not come from a type.
    bool IsDynamic() const { return _dynamic; }
    void SetDynamic(bool dynamic = true) { _dynamic = dynamic; }

    // Descriptions of the same name describe the same attribute.
    bool operator==(const ZEFAttributeInfos& other) const { return _name == other._name; }

private:
    ZEFIType_var _type;
    ZEFUnicodeString _name;
    ZEFUnicodeString _nlsName;
    ZEFUnicodeString _attributeAccess;
    bool _writable = true;
    bool _optional = false;
    bool _visible = true;
    bool _dynamic = false;
};

using ZEFListValZEFAttributeInfos = ZEFListOf<ZEFAttributeInfos>;

template <>
struct std::hash<ZEFAttributeInfos> {
    std::size_t operator()(const ZEFAttributeInfos& infos) const {
        return infos.Name().ComputeHashKey();
    }
};
