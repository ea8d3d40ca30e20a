// The engine's process-wide settings, and the state of its set-up for documents.
#pragma once

#include <pelmarix/Export.h>
#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFDru.h>

class ZEFDelayedMsgCmd;
ZEF_DECLARE_HANDLE(ZEFIContainer);

class PELMARIX_EXPORT ZEFDruRelationFeatureFactory : public ZEFBaseUnknown {
public:
    ~ZEFDruRelationFeatureFactory() override;

    // The library settings and the delayed messages, as ZEFDruDictionary describes them.
    static int GetDynamicLibrairies();
    static void SetDynamicLibrairies(int dynamic);
    static ZEFUnicodeString GetLoadLibrary();
    static void SetLoadLibrary(const ZEFUnicodeString& setting);
    static ZEFDru::Boolean GetLoadLibraryTraces();
    static void SetLoadLibraryTraces(ZEFDru::Boolean traces);
    static ZEFUnicodeString GetLoadTypesDirectory();
    static void SetLoadTypesDirectory(const ZEFUnicodeString& path);
    static int GetNbLoadedLibrairies();
    static ZEFDelayedMsgCmd* GetDelayedMsgCmd();

    // What a parameter's name may not be, and may not hold. The lists are never null, last for the
    // process, and are for the formula language to fill.
    static ZEFListValZEFUnicodeString* GetKeywords();
    static ZEFListValZEFUnicodeString* GetProhibitedSubStrings();
    static void DeleteKeywords();
    static void DeleteProhibitedSubStrings();

    // The ten digits.
    static const ZEFUnicodeString* GetIntegers();

    // For a subclass that extends a feature container: subscribes that container to undo and redo.
    void GererlUndo();

    // The number of container initialisations since the last clean-up.
    static int nbinit_;
    static int _dynamicLibrairies;

    // Exists from the set-up to the clean-up.
    static ZEFListPtrZEFBaseUnknown* _SheetsList;

    // Whether parameter paths are always written between back-quotes.
    static ZEFDru::Boolean _pathEncadres;
    static ZEFIContainer_var current_;
    static ZEFDru::Boolean _load_libraries_traces;
};
