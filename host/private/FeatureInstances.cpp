// Makes every ordinary feature an instance and a publisher with rights. A feature type that wants
// something else registers an extension of its own, which comes first.

#include "host/private/ParameterRoot.h"

#include <pelmarix/instances/ZEFDruInstanceAdapter.h>
#include <pelmarix/instances/ZEFDruObjectRightsManagerAdapter.h>
#include <platform/component/Registration.h>
#include <platform/features/StartUps.h>
#include <platform/knowledge/Sets.h>
#include <platform/knowledge/ZEFIAllowUserInfo.h>
#include <platform/knowledge/ZEFIAttributesDescription.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDynamicAttributes.h>
#include <platform/knowledge/ZEFINavigateObject.h>

namespace {

constexpr const char* kAnyFeature = "ZEFSpecObject";

// Startups stand for types, and parameters are values.
int IsOrdinary(ZEFBaseUnknown* feature, ZEFIID) {
    return ZEFSpecIsAStartUp(feature) != S_OK && !ZEFAnswers<ZEFIDruParm>(feature);
}

// Registers an extension together with the condition for each interface that it answers.
struct ForOrdinaryFeatures {
    zef::registration::ClassDescription extension;
};

void Commit(const ForOrdinaryFeatures& registration, const char* framework) {
    using zef::registration::ConditionDescription;
    const auto& extension = registration.extension;
    Commit(extension, framework);

    const std::string& type = extension.extendedTypes.front();
    for (const auto& answer : extension.answers)
        Commit(ConditionDescription{type, answer.interfaceMeta, IsOrdinary}, framework);
    if (extension.base != ZEFBaseUnknown::MetaObject())
        Commit(ConditionDescription{type, extension.base, IsOrdinary}, framework);
}

class ZEFHostFeatureInstance final : public ZEFDruInstanceAdapter {
    ZEF_DECLARE_CLASS(ZEFHostFeatureInstance)

public:
    // What the user adds to the root goes into its parameter set.
    ZEFDru::Boolean AllowUserAppend() const override { return !zef::IsParameterRoot(*this); }
};

ZEF_REGISTER(ForOrdinaryFeatures{
    DataExtension<ZEFHostFeatureInstance>(kAnyFeature)
        .Adapts<ZEFIInstance, ZEFIDruFeature, ZEFIParmPublisher, ZEFIAttributesDescription,
                ZEFIDynamicAttributes, ZEFIAllowUserInfo, ZEFINavigateObject>()});

class ZEFHostFeatureRights final : public ZEFDruObjectRightsManagerAdapter {
    ZEF_DECLARE_CLASS(ZEFHostFeatureRights)
};

ZEF_REGISTER(ForOrdinaryFeatures{
    CodeExtension<ZEFHostFeatureRights, ZEFIObjectRightsManager>(kAnyFeature)});

// A set is an ordinary publisher that bears the mark of its kind.
#define ZEF_MARK_SETS(Class, Mark, type) \
    class Class final : public Mark {    \
        ZEF_DECLARE_CLASS(Class)         \
    };                                   \
    ZEF_REGISTER(ForOrdinaryFeatures{CodeExtension<Class, Mark>(type)})

ZEF_MARK_SETS(ZEFHostParameterSet, ZEFIDruParameterSet, "ParameterSet");
ZEF_MARK_SETS(ZEFHostRelationSet, ZEFIDruRelationSet, "RelationSet");
ZEF_MARK_SETS(ZEFHostOptimizationSet, ZEFIDruOptimizationSet, "OptOptimizationSet");
ZEF_MARK_SETS(ZEFHostMacrosSet, ZEFIDruMacrosSet, "TxoMacrosSet");

}  // namespace
