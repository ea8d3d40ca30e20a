// ZEFDruDictionary: the loading of plug-in libraries, and its settings.

#include "src/dictionary/InitMethods.h"

#include <pelmarix/dictionary/ZEFDruAddLibraryListener.h>
#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <platform/component/ZEFObject.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/knowledge/ZEFDruOStream.h>
#include <platform/knowledge/ZEFIAddLibrary.h>
#include <platform/knowledge/ZEFIAddTypeLibrary.h>
#include <platform/resources/Environment.h>

#include <sstream>
#include <string>

namespace {

// The library-method state from which there is nothing left to load.
constexpr int kAllLoaded = 2;

ZEFDruAddLibraryListener* addLibraryListener = nullptr;

void ReportLoadLibraryException(const std::string& name, const ZEFError::ThrowSmartPtr& error) {
    if (!ZEFDevelopmentStage()) return;
    const std::string message =
        "[E] Dru: load of library " + name + " has thrown an exception (" + error->IsA() + ")";
    if (ZEFGetEnv("DRU_ALLOW_EXCEPTIONS_IN_LOAD_LIBRARY"))
        ZEFPrintDiagnostic(message + '\n');
    else
        ZEFSysLogAbend(message);
}

// False for an object that is no library.
bool AddContent(const ZEFBaseUnknown_var& library) {
    if (const ZEFIAddTypeLibrary_var types = library)
        types->Add();
    else if (const ZEFIAddLibrary_var functions = library)
        functions->Add();
    else
        return false;
    return true;
}

bool Register(const ZEFBaseUnknown_var& library, const char* name) {
    const auto tellAfter = [name] {
        if (addLibraryListener) addLibraryListener->AfterLoad(name);
    };
    if (addLibraryListener) addLibraryListener->BeforeLoad(name);
    try {
        // For an object that is no library, the listener is told under the same guard.
        if (!AddContent(library)) {
            tellAfter();
            return false;
        }
    } catch (const ZEFError::ThrowSmartPtr& error) {
        tellAfter();
        ReportLoadLibraryException(name, error);
        return false;
    }
    tellAfter();
    return true;
}

}  // namespace

int ZEFDruDictionary::_initMethods = 0;
ZEFUnicodeString ZEFDruDictionary::_loadLibrary;
ZEFDru::Boolean ZEFDruDictionary::_loadLibraryTraces;
int ZEFDruDictionary::_loadTypesDirectory = 0;
ZEFUnicodeString ZEFDruDictionary::_loadTypesDirectoryPath;
ZEFListValZEFUnicodeString ZEFDruDictionary::_loadedLibraries;
int ZEFDruDictionary::_nbLoadedLibraries = 0;

ZEFDru::Boolean ZEFDruDictionary::LoadLibrary(const char* name) {
    zef::InitMethods();
    return LoadLibraryWhithoutInitMethods(name);
}

ZEFDru::Boolean ZEFDruDictionary::LoadLibraryWhithoutInitMethods(const char* name) {
    if (_initMethods >= kAllLoaded) return true;
    if (name) return _loadLibrary == "NONE" || InternalLoadLibrary(name);
    if (GetDynamicLibrairies() != 1) return false;

    if (_loadLibrary == "ALL") {
        for (const char* kind : {ZEFIAddTypeLibrary::ClassName(), ZEFIAddLibrary::ClassName()})
            for (const std::string& library : ZEFMetaClass::ListOfSupportedClass(kind))
                InternalLoadLibrary(library.c_str());
        _initMethods = kAllLoaded;
        return true;
    }
    std::istringstream names(_loadLibrary.CastToCharPtr());
    for (std::string library; std::getline(names, library, '_');)
        if (!library.empty()) InternalLoadLibrary(library.c_str());
    return true;
}

ZEFDru::Boolean ZEFDruDictionary::InternalLoadLibrary(const char* name) {
    zef::InitMethods();
    if (_initMethods >= kAllLoaded || _loadedLibraries.Contains(name)) return true;
    if (_loadLibraryTraces) ZEFDruOStream::out << "> Loading Library  " << name << myendl;

    const ZEFBaseUnknown_var library = ZEFCreateClassInstance(name);
    if (!library) return false;
    // Recorded first: a library that asks for itself, or that fails, is not tried again.
    _loadedLibraries.Append(name);
    if (!Register(library, name)) return false;
    AddLoadedLibrary();
    return true;
}

int ZEFDruDictionary::GetNbLoadedLibrairies() {
    return _nbLoadedLibraries;
}

void ZEFDruDictionary::AddLoadedLibrary() {
    ++_nbLoadedLibraries;
}

int ZEFDruDictionary::GetInitMethods() const {
    return _initMethods;
}

void ZEFDruDictionary::SetInitMethods(int state) {
    _initMethods = state;
}

ZEFUnicodeString ZEFDruDictionary::GetLoadLibrary() {
    return _loadLibrary;
}

void ZEFDruDictionary::SetLoadLibrary(const ZEFUnicodeString& setting) {
    _loadLibrary = setting;
}

ZEFDru::Boolean ZEFDruDictionary::GetLoadLibraryTraces() {
    return _loadLibraryTraces;
}

void ZEFDruDictionary::SetLoadLibraryTraces(ZEFDru::Boolean traces) {
    _loadLibraryTraces = traces;
}

int ZEFDruDictionary::GetLoadTypesDirectory() const {
    return _loadTypesDirectory;
}

void ZEFDruDictionary::SetLoadTypesDirectory(int loaded) {
    _loadTypesDirectory = loaded;
}

ZEFUnicodeString ZEFDruDictionary::GetLoadTypesDirectoryPath() {
    return _loadTypesDirectoryPath;
}

void ZEFDruDictionary::SetLoadTypesDirectoryPath(const ZEFUnicodeString& path) {
    _loadTypesDirectoryPath = path;
}

int ZEFDruDictionary::GetDynamicLibrairies() {
    return ZEFDruRelationFeatureFactory::GetDynamicLibrairies();
}

void ZEFDruDictionary::SetDynamicLibrairies(int dynamic) {
    ZEFDruRelationFeatureFactory::SetDynamicLibrairies(dynamic);
}

ZEFDruAddLibraryListener* GetAddLibraryListener() {
    return addLibraryListener;
}

void SetAddLibraryListener(ZEFDruAddLibraryListener* listener) {
    addLibraryListener = listener;
}
