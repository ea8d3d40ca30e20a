/*
 * Changes the rights of a stored parameter, held by either an attribute or a literal, through one
 * path: read a copy of the rights, alter a field, write the copy back. When the write returns
 * false, the events and redraws that would follow it are skipped. IsReadOnly stands apart from
 * this path and judges the rights passed to it.
 */
#include "src/stored/ZEFDruUAVAccess.h"

#include "src/stored/ZEFDruParmFeatureLiteral.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/errors/ZEFEventBus.h>
#include <pelmarix/errors/ZEFTXOEventHideShowParameter.h>
#include <pelmarix/stored/ZEFDruParmAttribut.h>
#include <platform/knowledge/ZEFIDesignTable.h>
#include <platform/knowledge/ZEFIDruRelation.h>
#include <platform/knowledge/ZEFIParmValuator.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>

using Mode = ZEFIDruParm::UserAccessMode;

bool ZEFDruUAVAccess::IsReadOnly(const ZEFIDruParm_var& parameter, const ZEFDruUAV& rights) {
    // The parameter's own rights decide first, and the relation is asked only if they allow a
    // change. The hidden flag plays no part.
    if (!rights.visible || rights.constant || rights.mode == Mode::Internal ||
        rights.mode == Mode::ReadOnly)
        return true;
    const ZEFIParmValuator_var relation = parameter->Relation();
    if (!relation) return false;
    const ZEFIDesignTable_var table = relation;
    return !table || table->IsParameterReadOnly(parameter);
}

void ZEFDruUAVAccess::SetHidden(bool hidden) const {
    if (_attribute) {
        const ZEFISpecObject_var owner = _attribute->GetSpecObject();
        // An attribute can be hidden or shown only when its owner is a parameter set; otherwise
        // the call does nothing. A literal skips this test.
        if (!owner || !owner->IsSubTypeOf(ZEFDRU_SPEC_ParameterSet)) return;
    }
    const ZEFIDruParm_var parameter = Parameter();
    if (!SetFlag(&ZEFDruUAV::hidden, hidden)) return;

    ZEFEventBus::ZEFEventBusInstance()->SendEvent(
        ZEFMake<ZEFTXOEventHideShowParameter>(parameter).Get());
    if (_literal) ZEFRequestRedraw(_literal->GetFather());
}

void ZEFDruUAVAccess::SetUserAccess(Mode mode) const {
    ZEFDruUAV rights = GetUAV();
    rights.mode = mode;
    // The write is told not to notify because this method sends its own notification below, after
    // the relation has heard of a read-only output.
    if (!SetUAV(rights, /*notify=*/false)) return;

    const ZEFIDruParm_var parameter = Parameter();
    if (mode == Mode::ReadOnly)
        if (const ZEFIDruRelation_var relation = parameter->Relation())
            relation->NotifyOutputReadOnly();
    ZEFIParmEvents_var(parameter)->SendChangeVisuNotification();
}

ZEFIDruParm_var ZEFDruUAVAccess::Parameter() const {
    return _attribute ? ZEFIDruParm_var(_attribute) : ZEFIDruParm_var(_literal);
}

ZEFDruUAV ZEFDruUAVAccess::GetUAV() const {
    return _attribute ? _attribute->GetUAV() : _literal->GetUAV();
}

bool ZEFDruUAVAccess::SetUAV(const ZEFDruUAV& rights, bool notify) const {
    return _attribute ? _attribute->SetUAV(rights, notify) : _literal->SetUAV(rights, notify);
}

bool ZEFDruUAVAccess::SetFlag(bool ZEFDruUAV::*flag, bool value) const {
    ZEFDruUAV rights = GetUAV();
    rights.*flag = value;
    return SetUAV(rights, /*notify=*/true);
}
