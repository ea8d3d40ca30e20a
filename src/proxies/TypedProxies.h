// The six kinds of proxy parameters. Each keeps the value of its target, and streams that value and
// then, as a char array, the stream of ZEFProxyBaseParm. The two that keep a type add its name.
#pragma once

#include <pelmarix/proxies/ZEFProxyBaseParm.h>

namespace zef {

// A proxy whose value is a ZEFDru::Boolean, an int, a double in MKS or a ZEFUnicodeString.
template <class Kept>
class ProxyOf : public ZEFProxyBaseParm {
public:
    ProxyOf() = default;
    ProxyOf(const ZEFILinkableObject_var& target, const ZEFUnicodeString& attribute,
            const ZEFIContainer_var& container)
        : ZEFProxyBaseParm(target, attribute, container) {}

    ZEFIDruType_var Type() const override;
    void SynchronizeWithTarget(const ZEFIDruParm_var& target) override;
    ZEFHandle<ZEFDruUsrAny> GetLocalValue() const override;
    HRESULT Stream(ZEFStreamArea& area) override;
    HRESULT UnStream(const ZEFStreamArea* area) final;

protected:
    // Leaves the reader after this class's part, where that of a subclass begins.
    virtual HRESULT UnStreamPart(ZEFStreamReader& reader);

    const Kept& KeptValue() const { return _value; }

private:
    Kept _value = {};
};

extern template class ProxyOf<ZEFDru::Boolean>;
extern template class ProxyOf<int>;
extern template class ProxyOf<double>;
extern template class ProxyOf<ZEFUnicodeString>;

}  // namespace zef

class ZEFProxyBooleanParm final : public zef::ProxyOf<ZEFDru::Boolean> {
    ZEF_DECLARE_CLASS(ZEFProxyBooleanParm)

public:
    using ProxyOf::ProxyOf;
};

class ZEFProxyIntegerParm : public zef::ProxyOf<int> {
    ZEF_DECLARE_CLASS(ZEFProxyIntegerParm)

public:
    using ProxyOf::ProxyOf;
};

class ZEFProxyDoubleParm : public zef::ProxyOf<double> {
    ZEF_DECLARE_CLASS(ZEFProxyDoubleParm)

public:
    using ProxyOf::ProxyOf;
};

class ZEFProxyStringParm final : public zef::ProxyOf<ZEFUnicodeString> {
    ZEF_DECLARE_CLASS(ZEFProxyStringParm)

public:
    using ProxyOf::ProxyOf;
};

class ZEFProxyDimensionParm final : public ZEFProxyDoubleParm {
    ZEF_DECLARE_CLASS(ZEFProxyDimensionParm)

public:
    ZEFProxyDimensionParm() = default;
    ZEFProxyDimensionParm(const ZEFILinkableObject_var& target, const ZEFUnicodeString& attribute,
                          const ZEFIContainer_var& container, const ZEFIDruType_var& magnitude)
        : ZEFProxyDoubleParm(target, attribute, container), _type(magnitude) {}

    // False for what is no magnitude, and for one that only a document defines: that has no unit,
    // and a stream that named it could not be read again.
    static bool CanKeep(const ZEFIDruType_var& type);

    ZEFIDruType_var Type() const override { return _type; }
    void SynchronizeWithTarget(const ZEFIDruParm_var& target) override;
    ZEFHandle<ZEFDruUsrAny> GetLocalValue() const override;
    HRESULT Stream(ZEFStreamArea& area) override;

private:
    HRESULT UnStreamPart(ZEFStreamReader& reader) override;

    ZEFIDruType_var _type;
};

// One whose enumeration is not known in this session still loads, with a null type and its index as
// an integer, and is saved again as it was.
class ZEFProxyEnumereParm final : public ZEFProxyIntegerParm {
    ZEF_DECLARE_CLASS(ZEFProxyEnumereParm)

public:
    ZEFProxyEnumereParm() = default;
    ZEFProxyEnumereParm(const ZEFILinkableObject_var& target, const ZEFUnicodeString& attribute,
                        const ZEFIContainer_var& container, const ZEFIDruType_var& enumeration);

    ZEFIDruType_var Type() const override { return _type; }
    void SynchronizeWithTarget(const ZEFIDruParm_var& target) override;
    ZEFHandle<ZEFDruUsrAny> GetLocalValue() const override;
    HRESULT Stream(ZEFStreamArea& area) override;

private:
    HRESULT UnStreamPart(ZEFStreamReader& reader) override;
    void TakeIdentificationOfStartUp();

    ZEFIDruType_var _type;
    ZEFUnicodeString _identification;
};
