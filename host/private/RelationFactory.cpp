// Makes lists, and sets where it extends a container. The host has no language, so it makes no
// relation: a library that has one registers its own factory, which then takes this one's place.

#include "host/private/ZEFDruList.h"

#include <platform/component/Registration.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/knowledge/Sets.h>
#include <platform/knowledge/ZEFIDruRelationFactory.h>

namespace {

class ZEFHostRelationFactory final : public ZEFIDruRelationFactory {
    ZEF_DECLARE_CLASS(ZEFHostRelationFactory)

public:
    ZEFIList_var CreateList(const ZEFUnicodeString& name) override {
        return ZEFMake<ZEFDruList>(name);
    }

    ZEFIDruParameterSet_var CreateParameterSet(const ZEFUnicodeString& name) override {
        return Instanciate("ParameterSet", name);
    }
    ZEFIDruRelationSet_var CreateRelationSet(const ZEFUnicodeString& name) override {
        return Instanciate("RelationSet", name);
    }
    ZEFIDruOptimizationSet_var CreateOptimizationSet(const ZEFUnicodeString& name) override {
        return Instanciate("OptOptimizationSet", name);
    }

    ZEFIDruRelation_var CreateFormula(const ZEFRelationDefinition&) override { return nullptr; }
    ZEFIDruRelation_var CreateRule(const ZEFRelationDefinition&) override { return nullptr; }
    ZEFIDruRelation_var CreateCheck(const ZEFRelationDefinition&) override { return nullptr; }
    ZEFIDruRelation_var CreateTable(const ZEFRelationDefinition&) override { return nullptr; }
    ZEFIDruRelation_var CreateLaw(const ZEFRelationDefinition&) override { return nullptr; }
    ZEFIDruRelation_var CreateRelation(const ZEFRelationDefinition&, int) override {
        return nullptr;
    }
    ZEFIDruRelation_var CreateAction(const ZEFRelationDefinition&) override { return nullptr; }
    ZEFIDruRelation_var CreateEquations(const ZEFRelationDefinition&) override { return nullptr; }
    ZEFIDruRelation_var CopyRelation(const ZEFIDruRelation_var&) override { return nullptr; }

    void OnEngineSetUp() override {}
    void OnEngineCleanUp() override {}

private:
    ZEFISpecObject_var Instanciate(const ZEFUnicodeString& startUp,
                                   const ZEFUnicodeString& name) const {
        ZEFISpecObject_var feature;
        if (const ZEFIContainer_var container = this)
            ZEFFelSUHandler(startUp, "Literals.feat").Instanciate(feature, container, name);
        return feature;
    }
};

ZEF_REGISTER(CodeExtension<ZEFHostRelationFactory, ZEFIDruRelationFactory>("ZEFDruUsrFactory",
                                                                           "ZEFFeatCont"));

}  // namespace
