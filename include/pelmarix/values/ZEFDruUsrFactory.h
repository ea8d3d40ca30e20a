// Makes typed values. Its one instance is also the volatile parameter factory and the parameter
// dictionary, which are extensions of it. Every handle it answers is the only one on a new object.
#pragma once

#include <pelmarix/Export.h>
#include <platform/events/ZEFEventSubscriber.h>
#include <platform/knowledge/ZEFIDruParm.h>

#include <concepts>

class ZEFTime;
ZEF_DECLARE_HANDLE(ZEFIDruMagnitude);

class PELMARIX_EXPORT ZEFDruUsrFactory : public ZEFEventSubscriber {
    ZEF_DECLARE_CLASS(ZEFDruUsrFactory)

public:
    // Made on first need, and valid until the dictionaries are cleared. No reference is added.
    static ZEFDruUsrFactory* Current();

    // A value of the basic type of the argument.
    ZEFIDruInst_var Bind(ZEFDru::Boolean value) const;
    ZEFIDruInst_var Bind(std::same_as<bool> auto value) const {
        return Bind(ZEFDru::Boolean(value));
    }
    ZEFIDruInst_var Bind(int value) const;
    ZEFIDruInst_var Bind(double value) const;
    ZEFIDruInst_var Bind(const ZEFUnicodeString& text) const;
    ZEFIDruInst_var Bind(const ZEFTime& date) const;
    ZEFIDruInst_var Bind(const ZEFBaseUnknown_var& object) const;

    // The default value of a type; null for a type of objects. Only a magnitude and an enumeration
    // keep their own type: any other gives way to its basic type. The handle must be a
    // ZEFIDruType_var, since any other is taken for an object to hold.
    ZEFIDruInst_var Bind(const ZEFIDruType_var& type) const;

    // An index, an integer or a date's seconds. Raises ZEFDruInvalidType for any other type, and
    // for a Boolean index other than 1 and 2.
    ZEFIDruInst_var Bind(const ZEFIDruType_var& type, int value) const;

    // The type must be a magnitude.
    ZEFIDruInst_var Bind(const ZEFIDruType_var& type, double mksValue) const;

    // An unreadable text gives the default value.
    ZEFIDruInst_var Bind(const ZEFIDruType_var& type, const ZEFUnicodeString& text) const;

    // Copies a typed value, or the value of a parameter that is its own. Null copies as null.
    ZEFIDruInst_var CopyValue(const ZEFIDruInst_var& value) const;

    // A parameter of the value's type, valuated from it. The flag plays no part.
    ZEFIDruParm_var CreateVolatileParm(const ZEFUnicodeString& name, const ZEFIDruInst_var& value,
                                       ZEFDru::Boolean outside = true) const;

    // Shorthands for the creators of ZEFIDruParmFactory.
    ZEFIDruParm_var CreateDimension(const ZEFIDruMagnitude_var& magnitude,
                                    const ZEFUnicodeString& name, double mksValue);
    ZEFIDruParm_var CreateLength(const ZEFUnicodeString& name, double metres);
    ZEFIDruParm_var CreateObjectReference(const ZEFBaseUnknown_var& object);
    ZEFIParmManipulator_var CreateParmManipulator();
};
