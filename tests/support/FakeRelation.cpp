/*
 * Makes features of the kind "Relation" behave as relations whose inputs and outputs are stored in
 * two attributes of the feature. The state that a test sets or reads lives in FakeRelation, a data
 * extension. The small classes beside it are code extensions without fields, and those that have
 * an answer to give fetch it through FakeRelation::Of. Conditions narrow two of the interfaces,
 * one by type and one by a flag.
 */
#include "tests/support/FakeRelation.h"

#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/component/Registration.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/ZEFIDesignTable.h>
#include <platform/knowledge/ZEFITxoAction.h>
#include <platform/knowledge/ZEFITxoActivable.h>
#include <platform/knowledge/ZEFITxoPattern.h>
#include <platform/knowledge/ZEFITxoVBScript.h>

namespace {

constexpr const char* kInputs = "paramin";
constexpr const char* kOutputs = "paramout";

ZEFListValZEFBaseUnknown_var Held(const ZEFISpecAttrAccess_var& access, const char* attribute) {
    return access->ListSpecObjects(access->GetAttrKey(attribute), ZEFBaseUnknown::ClassId());
}

class FakeValuator final : public ZEFIParmValuator {
    ZEF_DECLARE_CLASS(FakeValuator)
};

class FakeAction final : public ZEFITxoAction {
    ZEF_DECLARE_CLASS(FakeAction)
};

class FakePattern final : public ZEFITxoPattern {
    ZEF_DECLARE_CLASS(FakePattern)
};

class FakeScript final : public ZEFITxoVBScript {
    ZEF_DECLARE_CLASS(FakeScript)
};

class FakeActivable final : public ZEFITxoActivable {
    ZEF_DECLARE_CLASS(FakeActivable)

public:
    HRESULT IsActive(bool& active) const override {
        // The flag is on the relation, so a test changes this answer by setting active there.
        active = FakeRelation::Of(this)->active;
        return S_OK;
    }
};

class FakeDesignTable final : public ZEFIDesignTable {
    ZEF_DECLARE_CLASS(FakeDesignTable)

public:
    // The parameter is ignored: one flag answers for all of them.
    ZEFDru::Boolean IsParameterReadOnly(const ZEFIDruParm_var&) const override {
        return FakeRelation::Of(this)->locksOutputs;
    }
};

// FakeRelation derives from ZEFIDruRelationExp whatever its feature's type, so this condition
// keeps that interface from relations that are not a "RelationExp".
int IsExpression(ZEFBaseUnknown* feature, ZEFIID) {
    return feature->IsAKindOf("RelationExp");
}

// Asks the single relation and not its type, so two relations of one type can differ. The flag
// starts as false.
int IsPattern(ZEFBaseUnknown* feature, ZEFIID) {
    return FakeRelation::Of(feature)->pattern;
}

}  // namespace

ZEF_REGISTER(DataExtension<FakeRelation, ZEFIDruRelationExp>("Relation"));
ZEF_REGISTER(Condition<ZEFIDruRelationExp>("Relation", IsExpression));
ZEF_REGISTER(CodeExtension<FakeValuator, ZEFIParmValuator>("Relation"));
ZEF_REGISTER(CodeExtension<FakeActivable, ZEFITxoActivable>("Relation"));
ZEF_REGISTER(CodeExtension<FakePattern, ZEFITxoPattern>("Relation"));
ZEF_REGISTER(Condition<ZEFITxoPattern>("Relation", IsPattern));
ZEF_REGISTER(CodeExtension<FakeAction, ZEFITxoAction>("txoAction"));
ZEF_REGISTER(CodeExtension<FakeScript, ZEFITxoVBScript>("txoVBScript"));
ZEF_REGISTER(CodeExtension<FakeDesignTable, ZEFIDesignTable>("DesignTable"));

ZEFHandle<FakeRelation> FakeRelation::Create(const ZEFIContainer_var& container,
                                             const ZEFListValZEFBaseUnknown_var& inputs,
                                             const ZEFListValZEFBaseUnknown_var& outputs,
                                             const ZEFUnicodeString& type) {
    ZEFISpecObject_var feature;
    // A type that cannot be instantiated gives null, before any parameter is attached.
    if (FAILED(ZEFFelSUHandler(type).Instanciate(feature, container))) return nullptr;
    for (const ZEFBaseUnknown_var& input : inputs) ZEFDru_SetSpecObject(feature, kInputs, input);
    for (const ZEFBaseUnknown_var& output : outputs)
        ZEFDru_SetSpecObject(feature, kOutputs, output);
    return Of(feature);
}

ZEFHandle<FakeRelation> FakeRelation::Of(const ZEFBaseUnknown_var& feature) {
    return ZEFIDruRelation_var(feature);
}

ZEFIDruType_var FakeRelation::Type() const {
    // The types are loaded before the lookup, so that it can find them. A type that the dictionary
    // lacks is answered by the feature's startup instead.
    ZEFDruTypeDico::LoadKbTypes();
    if (const ZEFIDruType* type = ZEFDruTypeDico::FindType(GetImpl()->IsA())) return type;
    return ZEFISpecObject_var(this)->GetStartUp();
}

void FakeRelation::ReplaceParameter(const ZEFIDruParm_var& current,
                                    const ZEFIDruParm_var& replacement) {
    const ZEFISpecAttrAccess_var access = this;
    // Each list is checked by itself: a parameter that is both input and output is replaced in
    // both, and one that is in neither changes nothing.
    for (const char* attribute : {kInputs, kOutputs})
        if (Held(access, attribute).Contains(current))
            ZEFDru_ReplaceSpecObject(access, access->GetAttrKey(attribute), current, replacement);
}

ZEFListValZEFBaseUnknown_var FakeRelation::OutParameters() const {
    return Held(this, kOutputs);
}

ZEFListValZEFBaseUnknown_var FakeRelation::InParameters() const {
    return Held(this, kInputs);
}

void FakeRelation::Evaluate() {
    // Counted before the inputs are looked at, so a relation without inputs still shows that it
    // was evaluated.
    ++evaluations;
    const ZEFListValZEFBaseUnknown_var inputs = InParameters();
    if (inputs.IsEmpty()) return;
    // The list counts from 1, so inputs[1] is the first. With inputs of 10mm and 20mm and two
    // outputs, both outputs become 10mm.
    for (const ZEFIDruParm_var output : OutParameters())
        output->Valuate(ZEFIDruParm_var(inputs[1])->Value());
}
