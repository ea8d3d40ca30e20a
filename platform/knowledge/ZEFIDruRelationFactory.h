// Makes relations, the sets that hold them and lists. The library that has the language attaches it
// to the objects that are parameter factories. A creator answers null when it can make nothing.
#pragma once

#include <platform/knowledge/ZEFRelationDefinition.h>

ZEF_DECLARE_HANDLE(ZEFIDruRelationFactory);
ZEF_DECLARE_HANDLE(ZEFIDruOptimizationSet);
ZEF_DECLARE_HANDLE(ZEFIDruParameterSet);
ZEF_DECLARE_HANDLE(ZEFIDruRelation);
ZEF_DECLARE_HANDLE(ZEFIDruRelationSet);
ZEF_DECLARE_HANDLE(ZEFIList);

class ZEFIDruRelationFactory : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruRelationFactory, ZEFBaseUnknown)

public:
    virtual ZEFIDruRelation_var CreateFormula(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateRule(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateCheck(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateTable(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateLaw(const ZEFRelationDefinition& definition) = 0;

    // For the kinds of relation that the factory knows by a number.
    virtual ZEFIDruRelation_var CreateRelation(const ZEFRelationDefinition& definition,
                                               int kind) = 0;

    virtual ZEFIDruRelation_var CreateAction(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CreateEquations(const ZEFRelationDefinition& definition) = 0;
    virtual ZEFIDruRelation_var CopyRelation(const ZEFIDruRelation_var& relation) = 0;

    // Called when the engine sets itself up for documents, and when it undoes that.
    virtual void OnEngineSetUp() = 0;
    virtual void OnEngineCleanUp() = 0;

    // A new set in the factory's container, which nothing publishes yet.
    virtual ZEFIDruParameterSet_var CreateParameterSet(const ZEFUnicodeString& name) = 0;
    virtual ZEFIDruRelationSet_var CreateRelationSet(const ZEFUnicodeString& name) = 0;
    virtual ZEFIDruOptimizationSet_var CreateOptimizationSet(const ZEFUnicodeString& name = {}) = 0;

    // A new, empty list parameter.
    virtual ZEFIList_var CreateList(const ZEFUnicodeString& name) = 0;
};
