/*
 * Offers the dictionary's settings for libraries, traces and the types directory under the
 * factory's name. These calls are passed straight on and nothing is stored here, so a value set
 * through one class is seen through the other. The dynamic library setting is the exception and
 * lives in this class. The keyword and substring lists are shared by all callers, who get pointers
 * to them and may change them.
 */
#include "src/stored/ZEFDruPersistentParmFactory.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>

int ZEFDruRelationFeatureFactory::nbinit_ = 0;
int ZEFDruRelationFeatureFactory::_dynamicLibrairies = 0;
ZEFListPtrZEFBaseUnknown* ZEFDruRelationFeatureFactory::_SheetsList = nullptr;
ZEFDru::Boolean ZEFDruRelationFeatureFactory::_pathEncadres;
ZEFIContainer_var ZEFDruRelationFeatureFactory::current_;
ZEFDru::Boolean ZEFDruRelationFeatureFactory::_load_libraries_traces;

ZEFDruRelationFeatureFactory::~ZEFDruRelationFeatureFactory() = default;

int ZEFDruRelationFeatureFactory::GetDynamicLibrairies() {
    return _dynamicLibrairies;
}

void ZEFDruRelationFeatureFactory::SetDynamicLibrairies(int dynamic) {
    _dynamicLibrairies = dynamic;
}

ZEFUnicodeString ZEFDruRelationFeatureFactory::GetLoadLibrary() {
    return ZEFDruDictionary::GetLoadLibrary();
}

void ZEFDruRelationFeatureFactory::SetLoadLibrary(const ZEFUnicodeString& setting) {
    ZEFDruDictionary::SetLoadLibrary(setting);
}

ZEFDru::Boolean ZEFDruRelationFeatureFactory::GetLoadLibraryTraces() {
    return ZEFDruDictionary::GetLoadLibraryTraces();
}

void ZEFDruRelationFeatureFactory::SetLoadLibraryTraces(ZEFDru::Boolean traces) {
    ZEFDruDictionary::SetLoadLibraryTraces(traces);
}

ZEFUnicodeString ZEFDruRelationFeatureFactory::GetLoadTypesDirectory() {
    return ZEFDruDictionary::GetLoadTypesDirectoryPath();
}

void ZEFDruRelationFeatureFactory::SetLoadTypesDirectory(const ZEFUnicodeString& path) {
    ZEFDruDictionary::SetLoadTypesDirectoryPath(path);
}

int ZEFDruRelationFeatureFactory::GetNbLoadedLibrairies() {
    return ZEFDruDictionary::GetNbLoadedLibrairies();
}

ZEFDelayedMsgCmd* ZEFDruRelationFeatureFactory::GetDelayedMsgCmd() {
    // The command belongs to the dictionary, which makes it on demand and ends it in Clear, so
    // callers must not delete it.
    return ZEFDruDictionary::GetDelayedMsgCmd();
}

ZEFListValZEFUnicodeString* ZEFDruRelationFeatureFactory::GetKeywords() {
    // Created empty at the first call and kept for the rest of the process.
    static ZEFListValZEFUnicodeString keywords;
    return &keywords;
}

ZEFListValZEFUnicodeString* ZEFDruRelationFeatureFactory::GetProhibitedSubStrings() {
    static ZEFListValZEFUnicodeString subStrings;
    return &subStrings;
}

void ZEFDruRelationFeatureFactory::DeleteKeywords() {
    // Only the content goes. The list itself stays, so pointers handed out earlier remain valid.
    GetKeywords()->RemoveAll();
}

void ZEFDruRelationFeatureFactory::DeleteProhibitedSubStrings() {
    GetProhibitedSubStrings()->RemoveAll();
}

const ZEFUnicodeString* ZEFDruRelationFeatureFactory::GetIntegers() {
    static const ZEFUnicodeString digits = "0123456789";
    return &digits;
}

void ZEFDruRelationFeatureFactory::GererlUndo() {
    // Reaches the concrete factory behind this object's interface, because SubscribeUndoRedo is
    // called on that class. The handle is null if another class implements the interface, which
    // the assertion catches.
    const ZEFHandle<ZEFDruPersistentParmFactory> factory = ZEFIDruParmFactory_var(this);
    ZEF_ASSERT_AS(factory, "pf");
    factory->SubscribeUndoRedo();
}
