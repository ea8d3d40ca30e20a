/*
 * Copies what describes a unit into plain fields, and leaves them untouched when it is not an
 * engine unit. The factor is stored inverted except for a slope, and the flags compare exact
 * classes, so a derived class would not match.
 */
#include <pelmarix/units/ZEFDruUnitFIF.h>
#include <pelmarix/units/ZEFDruUnitGradient.h>
#include <pelmarix/units/ZEFDruUnitHogMinSec.h>
#include <pelmarix/units/ZEFDruUnitInfo.h>
#include <pelmarix/units/ZEFDruUnitSlope.h>

ZEFDruUnitInfo::ZEFDruUnitInfo(const ZEFIDruUnit* unit) {
    const auto* engineUnit = ZEFSysDynamicCast<ZEFDruUnit>(unit);
    if (!engineUnit) return;

    const ZEFMetaClass* const unitClass = engineUnit->GetMetaObject();
    const bool slope = unitClass == ZEFDruUnitSlope::MetaObject();
    name = engineUnit->Name();
    offset = engineUnit->Offset();
    factor = slope ? engineUnit->Factor() : 1 / engineUnit->Factor();
    special = slope || unitClass == ZEFDruUnitFIF::MetaObject() ||
              unitClass == ZEFDruUnitHogMinSec::MetaObject();
    gradient = unitClass == ZEFDruUnitGradient::MetaObject();
}
