#include <pelmarix/errors/ZEFDruException.h>
#include <pelmarix/types/ZEFDruType.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/component/Registration.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/resources/Environment.h>

#include <gmock/gmock.h>

namespace {

ZEFIDruType* Type(const char* name) {
    return ZEFDruTypeDico::FindType(name);
}

// A type of another library.
class ForeignType : public ZEFDruBaseType {
    ZEF_DECLARE_CLASS(ForeignType)

public:
    ForeignType(const char* name, ZEFIDruType_var superType)
        : _name(name), _superType(std::move(superType)) {}
    ZEFUnicodeString Name() const override { return _name; }
    ZEFIDruType_var GetSuperType() const override { return _superType; }

private:
    ZEFUnicodeString _name;
    ZEFIDruType_var _superType;
};

ZEF_REGISTER(Implementation<ForeignType, ZEFIDruType>().Adapts<ZEFIType>());

TEST(Types, TheBasicTreeHasItsKindsAndDimensions) {
    const struct {
        const char* name;
        const char* superType;
        ZEFDruKind kind;
        bool standard;
        const char* valueType;
    } cases[] = {{"Literal", "ObjectType", DruObjectKind, false, "Literal"},
                 {"Real", "Literal", DruRealKind, true, "Real"},
                 {"Integer", "Real", DruIntegerKind, true, "Real"},
                 {"String", "Literal", DruStringKind, true, "String"},
                 {"Enumere", "Literal", DruEnumereKind, false, "Enumere"},
                 {"Boolean", "Enumere", DruBooleanKind, true, "Boolean"},
                 {"Magnitude", "Real", DruMagnitudeKind, true, "Real"},
                 {"Date", "Literal", DruDateKind, true, "Date"},
                 {"LENGTH", "Magnitude", DruMagnitudeKind, true, "Real"}};
    for (const auto& [name, superType, kind, standard, valueType] : cases) {
        SCOPED_TRACE(name);
        const ZEFIDruType* type = Type(name);
        EXPECT_EQ(ZEFIType_var::Adopt(type->SuperType())->Name(), superType);
        EXPECT_EQ(ZEFDruGetKind(type), kind);
        EXPECT_EQ(ZEFDruTypeDico::IsAStandardType(type), standard);
        EXPECT_EQ(type->GetValueType()->Name(), valueType);
        EXPECT_EQ(ZEFAnswers<ZEFIDruMagnitude>(type), kind == DruMagnitudeKind);
    }
    EXPECT_EQ(Type("ObjectType")->SuperType(), nullptr);
    EXPECT_EQ(Type("LENGTH")->MKS()->Show(), "m");
    EXPECT_EQ(Type("Integer")->MKS()->Show(), "Scalar");
    EXPECT_EQ(Type("String")->MKS()->Show(), "Nothing");
}

TEST(Types, KindOfClimbsTheSupertypesAndIsaDoesNot) {
    const ZEFIDruType* integer = Type("Integer");
    EXPECT_TRUE(integer->IsaKindOf("literal"));
    EXPECT_TRUE(integer->IsaKindOf(Type("Real")));
    EXPECT_FALSE(integer->IsaKindOf("String"));
    EXPECT_TRUE(integer->Isa(integer) && integer->IsaInteger());
    EXPECT_FALSE(integer->Isa(Type("Real")) || integer->IsaReal());
    EXPECT_TRUE(integer->IsaSortOf(nullptr));
    EXPECT_FALSE(integer->Isa(nullptr) || integer->IsaKindOf(ZEFIDruType_var()));
}

TEST(Types, AForeignTypeTakesItsKindFromTheNearestEngineType) {
    const auto integer = ZEFMake<ForeignType>("Integer", Type("Real"));
    const auto count = ZEFMake<ForeignType>("Count", integer);
    EXPECT_EQ(ZEFDruGetKind(count), DruIntegerKind);
    EXPECT_TRUE(count->IsaKindOf("Real"));
    EXPECT_TRUE(ZEFDruTypeDico::IsAStandardType(integer.Get()));
    EXPECT_FALSE(ZEFDruTypeDico::IsAStandardType(count.Get()));
    EXPECT_EQ(ZEFDruGetKind(ZEFMake<ForeignType>("Root", nullptr)), DruObjectKind);
    EXPECT_EQ(ZEFDruGetKind(nullptr), DruNullKind);
    EXPECT_EQ(ZEFDruType::CreateDruType("Boolean", Type("Real"), {})->Kind(), DruRealKind);
}

TEST(Types, OnlyAnEngineTypeCanBeASupertype) {
    const auto foreign = ZEFMake<ForeignType>("Root", nullptr);
    EXPECT_FALSE(ZEFDruType::CreateDruType("Child", foreign.Get(), {}));
    EXPECT_THAT([&] { ZEFDruType("Child", foreign.Get(), {}); },
                testing::ThrowsMessage<ZEFDruException::ThrowSmartPtr>(
                    testing::HasSubstr("Wrong supertype")));
    EXPECT_DEATH(ZEFDruType("Root", nullptr, {}).SetStandard(), "AssertionFailed:IsaKindOf");
}

TEST(Types, TheUserNameIsGivenOrTranslatedOrTheName) {
    EXPECT_EQ(ZEFDruType("LENGTH", nullptr, "Span").UserName(), "Span");
    EXPECT_EQ(Type("LENGTH")->UserName(), "Length");
    EXPECT_EQ(ZEFDruType("Gizmo", nullptr, {}).UserName(), "Gizmo");
}

TEST(Types, AMisplacedQueryIsReportedOnceToDevelopers) {
    ZEFSetEnv("ZEF_DRU_DEV", "");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ZEFAnswers<ZEFIDruParm>(Type("Real")));
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::HasSubstr("[W] DRU illegal QueryInterface(IID_ZEFIDruParm) on a ZEFDruType"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ZEFAnswers<ZEFIDruParm>(Type("String")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Types, AskedForAFeatureATypeOrUnitGivesItsStartup) {
    EXPECT_STREQ(ZEFISpecObject_var(Type("Real"))->GetImpl()->IsA(), "Real");
    EXPECT_STREQ(ZEFISpecObject_var(ZEFDruTypeDico::FindUnit("INCH"))->GetImpl()->IsA(), "INCH");
    EXPECT_FALSE(ZEFAnswers<ZEFISpecObject>(ZEFDruType::CreateDruType("Gizmo", nullptr, {})));
}

TEST(Types, TheLeakTrackerNamesALivingType) {
    const ZEFIDruType* real = Type("Real");
    ZEFVutMlkTracker::SetActive(true);
    auto type = ZEFDruType::CreateDruType("Gizmo", real, {});
    ASSERT_EQ(ZEFVutMlkTracker::LiveObjects().size(), 1U);
    EXPECT_EQ(ZEFVutMlkTracker::LiveObjects()[0].description, "Name=Gizmo Super=Real");
    type.Reset();
    EXPECT_TRUE(ZEFVutMlkTracker::LiveObjects().empty());
}

}  // namespace
