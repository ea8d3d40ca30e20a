// Relations are not part of the engine, so the tests have this one. In a test program that uses it,
// every feature of a kind of "Relation" is a FakeRelation. It answers ZEFIDruRelation,
// ZEFIParmValuator and ZEFITxoActivable, and by its type:
//
//     "RelationExp"  ZEFIDruRelationExp        "txoAction"    ZEFITxoAction
//     "DesignTable"  ZEFIDesignTable           "txoVBScript"  ZEFITxoVBScript
//
// Its parameters are kept in "paramin" and "paramout", so they are saved and undone.
#pragma once

#include <platform/documents/ZEFIContainer.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruRelationExp.h>
#include <platform/knowledge/ZEFIParmValuator.h>

class FakeRelation final : public ZEFIDruRelationExp {
    ZEF_DECLARE_CLASS(FakeRelation)

public:
    // A fatherless relation of a type of "Literals.feat". It does not bind its outputs: that is
    // what ZEFDruSetValuator and ZEFIDruParm::SetRelation do.
    static ZEFHandle<FakeRelation> Create(const ZEFIContainer_var& container,
                                          const ZEFListValZEFBaseUnknown_var& inputs = {},
                                          const ZEFListValZEFBaseUnknown_var& outputs = {},
                                          const ZEFUnicodeString& type = "RelationExpFct");

    // The relation behind any face of its feature, or null.
    static ZEFHandle<FakeRelation> Of(const ZEFBaseUnknown_var& feature);

    ZEFIDruType_var Type() const override;
    bool IsVisible() const override { return visible; }
    void NotifyOutputReadOnly() override { ++readOnlyNotices; }
    void ReplaceParameter(const ZEFIDruParm_var& current,
                          const ZEFIDruParm_var& replacement) override;
    ZEFListValZEFBaseUnknown_var OutParameters() const override;
    ZEFListValZEFBaseUnknown_var InParameters() const override;

    // Gives every output the value of the first input, if there is one.
    void Evaluate() override;

    // In memory only.
    bool visible = true;
    bool active = true;
    bool pattern = false;      // Makes it answer ZEFITxoPattern.
    bool locksOutputs = true;  // What it answers as a design table.
    int readOnlyNotices = 0;
    int evaluations = 0;
};
