// The operations on rights that both classes of stored parameter share. It is made for one call.
#pragma once

#include <pelmarix/stored/ZEFDruUAV.h>

class ZEFDruParmAttribut;
class ZEFDruParmFeatureLiteral;

class ZEFDruUAVAccess {
public:
    explicit ZEFDruUAVAccess(ZEFDruParmAttribut& parameter) : _attribute(&parameter) {}
    explicit ZEFDruUAVAccess(ZEFDruParmFeatureLiteral& parameter) : _literal(&parameter) {}

    // A relation makes a parameter read-only, unless it is a design table that says otherwise.
    static bool IsReadOnly(const ZEFIDruParm_var& parameter, const ZEFDruUAV& rights);

    void SetConst(bool constant) const { SetFlag(&ZEFDruUAV::constant, constant); }
    void SetVisibility(bool visible) const { SetFlag(&ZEFDruUAV::visible, visible); }
    void SetHidden(bool hidden) const;
    void SetUserAccess(ZEFIDruParm::UserAccessMode mode) const;

private:
    ZEFIDruParm_var Parameter() const;
    ZEFDruUAV GetUAV() const;
    bool SetUAV(const ZEFDruUAV& rights, bool notify) const;
    bool SetFlag(bool ZEFDruUAV::*flag, bool value) const;

    // Exactly one is set.
    ZEFDruParmAttribut* _attribute = nullptr;
    ZEFDruParmFeatureLiteral* _literal = nullptr;
};
