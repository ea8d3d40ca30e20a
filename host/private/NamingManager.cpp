// Names an object by walking up its fathers. Nothing is cached, so nothing can go stale.

#include "host/private/ParameterRoot.h"

#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/Registration.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/knowledge/Sets.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFITxoNamingManager.h>

namespace {

// Sets and the root only group things: moving between them changes no path.
bool IsGrouping(const ZEFISpecObject_var& feature) {
    return zef::IsParameterRoot(*feature) || ZEFAnswers<ZEFIDruParameterSet>(feature) ||
           ZEFAnswers<ZEFIDruRelationSet>(feature) || ZEFAnswers<ZEFIDruOptimizationSet>(feature) ||
           ZEFAnswers<ZEFIDruMacrosSet>(feature);
}

// The name and the alias of an unnamed parameter are its path, so they must not be asked for here.
ZEFUnicodeString LocalName(const ZEFBaseUnknown_var& object) {
    const ZEFISpecObject_var feature = object;
    if (const ZEFIDruParm_var parameter = object) {
        if (parameter->IsNamed()) return parameter->Name();
        return feature ? feature->GetName() : parameter->Role();
    }
    const ZEFIAlias_var alias = object;
    ZEFUnicodeString name = alias ? alias->GetAlias() : ZEFUnicodeString();
    return name.IsNull() && feature ? feature->GetName() : name;
}

ZEFUnicodeString EnclosedIfNeeded(const ZEFUnicodeString& path) {
    ZEFUnicodeString readable = path;
    ZEFDruValueServices::ValidPathname(path, readable);
    return readable;
}

// The platform makes it by this name.
class ZEFTxoNamingManager final : public ZEFITxoNamingManager {
    ZEF_DECLARE_CLASS(ZEFTxoNamingManager)

public:
    ZEFUnicodeString GetPathname(const ZEFBaseUnknown_var& object,
                                 const ZEFIParmPublisher_var& publisher, bool relative, bool plain,
                                 ZEFUnicodeString* localName) const override {
        ZEFUnicodeString path = LocalName(object);
        if (localName) *localName = path;
        if (path.IsNull()) return path;

        const ZEFISpecObject_var feature = object;
        ZEFISpecObject_var ancestor = feature ? feature->GetFather() : ZEFDru_GetFather(object);
        for (; ancestor && !(relative && ancestor == publisher); ancestor = ancestor->GetFather())
            if (!IsGrouping(ancestor)) path = LocalName(ancestor) + "\\" + path;
        return plain ? path : EnclosedIfNeeded(path);
    }

    void NotifyNameChanged(const ZEFBaseUnknown_var&) override {}
};

ZEF_REGISTER(Implementation<ZEFTxoNamingManager, ZEFITxoNamingManager>().Creatable());

}  // namespace
