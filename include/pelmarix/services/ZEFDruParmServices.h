// The services around stored parameters: where they hang, what they are called, what drives them
// and the sets that hold them. A missing object gives null, an empty text or E_FAIL; nothing here
// raises an exception of its own.
#pragma once

#include <pelmarix/Export.h>
#include <platform/collections/Lists.h>
#include <platform/knowledge/MORVAParameters.h>
#include <platform/knowledge/Sets.h>
#include <platform/knowledge/ZEFDru.h>

#include <memory>

class ZEFDocument;
class ZEFIDocId;
class ZEFITechnoLinkable;
class ZEFNotification;
ZEF_DECLARE_HANDLE(ZEFIContainer);
ZEF_DECLARE_HANDLE(ZEFIDruKnowledgeCalvexLinkListener);
ZEF_DECLARE_HANDLE(ZEFIDruParm);
ZEF_DECLARE_HANDLE(ZEFIDruUnit);
ZEF_DECLARE_HANDLE(ZEFIJurSet);
ZEF_DECLARE_HANDLE(ZEFILinkableObject);
ZEF_DECLARE_HANDLE(ZEFIParmPublisher);
ZEF_DECLARE_HANDLE(ZEFISpecObject);

using ZEFListPtrZEFITechnoLinkable = ZEFListOf<ZEFITechnoLinkable*>;

// How a parameter stands with the external parameter that it copies.
enum class ZEFDruExternalLinkStatus {
    Synchronized = 0,
    Linked = 1,  // The target can be reached.
    Broken = 2,
    DocumentNotFound = 3,  // The target's document is not in the session.
    Unknown = 4,           // No link, or one that names no document.
};

class PELMARIX_EXPORT ZEFDruParmServices {
public:
    enum class KindOfChange { Value = 0, Modification = 1 };

    // The kinds of data-management context. The variable `DRU_QDN_VERSION` can give any other.
    static constexpr int kNoPDMContext = 0;
    static constexpr int kPDMContextQdn = 4;
    static constexpr int kPDMContextCalvex = 5;
    static constexpr int kPDMContextNomad = 50;

    ZEFDruParmServices() = delete;

    // Parameter roots, documents and creation.

    // The root that the feature, its container or its document names. The container counts only
    // when there is no feature.
    static ZEFIParmPublisher_var GetLocalLiteralsRoot(const ZEFISpecObject_var& feature,
                                                      const ZEFIContainer_var& container = nullptr);
    static ZEFIParmPublisher_var GetLiteralsRoot(const ZEFBaseUnknown_var& object);

    // The root of what is active in the user interface, else of the feature or the container. Null
    // without an interactive environment.
    static ZEFIParmPublisher_var GetLiteralsRootInUIContext(
        const ZEFISpecObject_var& feature = nullptr, const ZEFIContainer_var& container = nullptr);

    // For an object of a data document, the document of its parameter root. No reference is added.
    static ZEFDocument* GetDocument(const ZEFILinkableObject_var& object);
    static ZEFBaseUnknown_var GetRootFeature(const ZEFDocument* document);

    // The topmost ancestor; null for a feature without father.
    static ZEFISpecObject_var GetRootFather(const ZEFISpecObject_var& feature);

    // The child of `ancestor` that is the feature or contains it; null when there is none.
    static ZEFISpecObject_var IsUnder(const ZEFISpecObject_var& ancestor,
                                      const ZEFISpecObject_var& feature);

    static ZEFUnicodeString GetPathToDisplay(const ZEFIDocId* identifier);

    // Puts the feature's root product in edit mode. S_FALSE when the root has no modes, E_FAIL when
    // it is in that mode already.
    static HRESULT ChangeWorkMode(const ZEFISpecObject_var& feature);

    // A parameter in the publisher's container, not yet its child. The type is "Integer", "String",
    // "Real" or a magnitude that can read the text.
    static ZEFIDruParm_var BasicParameterCreation(const ZEFUnicodeString& typeName,
                                                  const ZEFUnicodeString& name,
                                                  const ZEFUnicodeString& valueText,
                                                  const ZEFIParmPublisher_var& publisher);

    // Null without the automation library.
    static MORVAParameters_var GetParametersCollection(const ZEFIParmPublisher_var& publisher,
                                                       bool recursive);

    // Always true.
    static ZEFDru::Boolean Update(const ZEFISpecObject_var& feature);

    static void EnableRelEvaluation(int enabled);
    static int IsRelEvaluationEnabled();
    static bool IsEvaluationForced();
    static void ForceDictionaryInit();

    // One object for the whole process. No reference is added.
    static ZEFNotification* GetPartNumberModifNotification();

    // Names, paths and settings.

    // Whether a text may name a parameter.
    static ZEFDru::Boolean AnalyseName(const ZEFUnicodeString& name);

    // `localName` receives the last component of the path. The integers are not used.
    static ZEFUnicodeString ComputePathname(const ZEFIParmPublisher_var& publisher,
                                            const ZEFIDruParm_var& parameter);
    static ZEFUnicodeString ComputeSpecPathname2(const ZEFIParmPublisher_var& publisher,
                                                 const ZEFISpecObject_var& feature,
                                                 ZEFUnicodeString& localName, int = 0,
                                                 int* = nullptr);
    static ZEFUnicodeString GetObjectPathname(const ZEFBaseUnknown_var& object,
                                              const ZEFIParmPublisher_var& publisher,
                                              ZEFUnicodeString& localName, int* = nullptr);

    // The name of a publication seen from the first product of a path: "..!Wheel!Radius".
    static HRESULT ComputePublicationName(ZEFUnicodeString& name,
                                          const ZEFBaseUnknown_var& publication,
                                          const ZEFListPtrZEFITechnoLinkable& path);

    // The role as a user reads it, translated where the father's type knows a translation.
    static ZEFUnicodeString GetFunction(const ZEFIParmPublisher_var& publisher,
                                        const ZEFIDruParm_var& parameter);
    static ZEFUnicodeString GetFunctionOnSpec(const ZEFIParmPublisher_var& publisher,
                                              const ZEFISpecObject_var& feature);

    // The display name of the feature's startup.
    static ZEFUnicodeString GetSpecFunction(const ZEFIParmPublisher_var& publisher,
                                            const ZEFISpecObject_var& feature);

    // Whether the catalogue of the feature's type, or of a super type if asked, translates an
    // attribute name. Without a translation `translation` receives the name itself.
    static ZEFDru::Boolean FindNLSAttributeNameFromFeature(const ZEFISpecObject_var& feature,
                                                           const ZEFUnicodeString& attributeName,
                                                           ZEFUnicodeString& translation,
                                                           bool withSuperTypes = false);

    static ZEFUnicodeString GetVariableName(const ZEFBaseUnknown_var& object);
    static void SetVariableName(const ZEFBaseUnknown_var& object, const ZEFUnicodeString& name);

    // The feature's identifier in decimal; empty when it has none.
    static ZEFUnicodeString GetDiezele(const ZEFISpecObject_var& feature);

    // Both copy a setting of the language sheet into the engine.
    static void LoadSettingPackages();
    static void LoadSettingTypesDirectory();

    // Relations, links and units.

    // Frees a stored parameter from the relation that drives it; S_FALSE when that one does not.
    static HRESULT FreeValuating(ZEFIDruParm* parameter, const ZEFBaseUnknown* relation);

    static bool CanHideParameter(const ZEFIDruParm_var& parameter);

    // What uses the object in that mode: ZEFIDruParm::kUsedAsInput, kUsedAsOutput or kAnyUse.
    // Never null.
    static std::unique_ptr<ZEFListValZEFBaseUnknown_var> ImpactedRelations(
        const ZEFBaseUnknown_var& object, int mode);

    // Tells the feature's instances that its parameter changed; E_FAIL when it has none.
    static HRESULT PropagateChange(const ZEFISpecObject_var& feature,
                                   const ZEFIDruParm_var& parameter, KindOfChange kind);

    static ZEFDru::Boolean ParmDrivenByEquivalentDimensions(const ZEFIDruParm_var& parameter);
    static bool IsUnitConsistentWithParm(const ZEFIDruParm_var& parameter,
                                         const ZEFIDruUnit_var& unit);
    static HRESULT ShowParameterWithGivenUnit(const ZEFIDruParm_var& parameter,
                                              const ZEFIDruUnit_var& unit, ZEFUnicodeString& text);

    // `measureType` is written only when the measure has one.
    static bool IsAMeasure(const ZEFBaseUnknown_var& object, int* measureType = nullptr);

    // The feature that an external reference copies. `linked` tells whether there is a link at all.
    static ZEFISpecObject_var GetInputFromSpec(const ZEFISpecObject_var& feature, bool& linked);
    static ZEFDruExternalLinkStatus GetLinkStatus(const ZEFISpecObject_var& feature);

    // The object itself when it is a parameter, else the link's target, else its stand-in. The
    // listener is given to a link whose target is absent.
    static ZEFIDruParm_var getParmFromSemanticLink(
        const ZEFBaseUnknown_var& object,
        const ZEFIDruKnowledgeCalvexLinkListener_var& listener = nullptr);

    // Data management.

    // E_FAIL when the object lies in no document's reach.
    static HRESULT GetPDMContext(const ZEFBaseUnknown_var& object, bool& inPDM, int& kind);

    // Whether the sets of the object's product are kept in a cluster.
    static ZEFDru::Boolean NeedCluster(const ZEFBaseUnknown_var& object);

    // Whether a command whose flags name the kinds of context it supports is available now.
    static bool GetHeaderAvailability(int flags);

    static HRESULT IsPDMSafeSavable(const ZEFBaseUnknown_var& object, ZEFUnicodeString& message);
    static bool IsCalvexQTRReplay();

    // The context is 0 or 1; any other value is ignored.
    static int GetQDNStreamUnstreamContext();
    static void SetQDNStreamUnstreamContext(int context);

    // Sets and clusters. GetCurrent... only looks; the others create what is missing.

    static ZEFIDruParameterSet_var GetCurrentParameterSet(const ZEFIParmPublisher_var& publisher);
    static ZEFIDruRelationSet_var GetCurrentRelationSet(const ZEFIParmPublisher_var& publisher);
    static ZEFIDruOptimizationSet_var GetCurrentOptimizationSet(
        const ZEFIParmPublisher_var& publisher);
    static ZEFIRuleBase_var GetCurrentRuleBase(const ZEFIParmPublisher_var& publisher);

    static ZEFIDruParameterSet_var GetParameterSet(const ZEFBaseUnknown_var& object);
    static ZEFIDruRelationSet_var GetRelationSet(const ZEFBaseUnknown_var& object);
    static ZEFIDruOptimizationSet_var GetOptimizationSet(const ZEFBaseUnknown_var& object);
    static ZEFIRuleBase_var GetRuleBase(const ZEFBaseUnknown_var& object);

    // A null publisher stands for the object's parameter root. A null object only makes the set.
    static void AddToCurrentParameterSet(const ZEFBaseUnknown_var& object,
                                         const ZEFIParmPublisher_var& publisher = nullptr);
    static void AddToCurrentRelationSet(const ZEFBaseUnknown_var& object,
                                        const ZEFIParmPublisher_var& publisher = nullptr);
    static void AddToCurrentOptimizationSet(const ZEFBaseUnknown_var& object,
                                            const ZEFIParmPublisher_var& publisher = nullptr);

    // Null for a null publisher and for an object that is no script.
    static ZEFIDruMacrosSet_var AddToCurrentMacrosSet(const ZEFBaseUnknown_var& object,
                                                      const ZEFIParmPublisher_var& publisher);

    static void RemoveFromParameterSet(const ZEFBaseUnknown_var& object, int = 0);

    // The container in which the object's sets of that name are made.
    static ZEFIContainer_var GetFactory(const ZEFBaseUnknown_var& object,
                                        const ZEFUnicodeString& factoryName);

    // The cluster set of the object's container.
    static ZEFIJurSet_var GetClusterSet(const ZEFBaseUnknown_var& object);

    // The named set of the object's current cluster.
    static ZEFIJurSet_var GetClusterSet(const ZEFBaseUnknown_var& object,
                                        const ZEFUnicodeString& setName);

    // The set's last fatherless member that answers the interface.
    static ZEFBaseUnknown_var GetClusterSetRoot(const ZEFIJurSet* set,
                                                const ZEFUnicodeString& interfaceName);

    // S_OK when a link between the two objects would leave the first one's cluster.
    static HRESULT IsAExternalLink(const ZEFBaseUnknown_var& from, const ZEFBaseUnknown_var& to);

    // Either may be null.
    static void RedrawNode(const ZEFBaseUnknown_var& node, const ZEFBaseUnknown_var& father);
};

// Writes the display name of a feature's startup; an empty text for any other object.
extern "C" PELMARIX_EXPORT void ZEFDruGetRole(ZEFBaseUnknown* object, ZEFUnicodeString* role);

// 1 when the object's document belongs to a data-management environment, else 0.
extern "C" PELMARIX_EXPORT int ZEFVbnIsEnvironmentPDM(ZEFBaseUnknown* object);
