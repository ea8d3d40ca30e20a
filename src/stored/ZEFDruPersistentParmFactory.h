// The parameter factory of a feature container: it makes parameters that are features of that
// container. The one of the literal catalogue also sets the engine up for documents.
#pragma once

#include <pelmarix/parameters/ZEFDruBaseParmFactory.h>

ZEF_DECLARE_HANDLE(ZEFIContainer);

class ZEFDruPersistentParmFactory final : public ZEFDruBaseParmFactory {
    ZEF_DECLARE_CLASS(ZEFDruPersistentParmFactory)

public:
    ~ZEFDruPersistentParmFactory() override;

    ZEFIDruParm_var CreateParameter(const ZEFUnicodeString& typeName, const ZEFIDruType_var& type,
                                    const ZEFUnicodeString& name,
                                    const ZEFIDruInst_var& value) override;
    ZEFIDruParm_var CreateOfType(const ZEFIDruType_var& type,
                                 const ZEFUnicodeString& name) override;
    ZEFIEnumere_var CreateEnumereType(const ZEFUnicodeString& name,
                                      const ZEFListValZEFUnicodeString& values) override;
    ZEFIDruParm_var CreateRelativeParameter(const ZEFUnicodeString& relativePath) override;
    ZEFIDruParm_var CopyParameter(const ZEFIDruParm_var& source,
                                  ZEFDru::Boolean withRelation) override;
    ZEFISpecObject_var CreateDeletedFeature(const ZEFIDruType_var& type,
                                            const ZEFUnicodeString& name) override;
    ZEFDru::Boolean IsVolatile() const override { return false; }

    void InitLiteralsContainer() override;
    void MakeContainerCurrent() override;
    void InitAndWakeUp() override;
    void InitUndoAndParameterSets() override;

    // Has the container's parameters send their events again after an undo or a redo. Only the
    // first call counts, even if it finds nothing to subscribe to.
    void SubscribeUndoRedo();

private:
    ZEFIContainer_var GetContainer() const;
    ZEFIDruParm_var CopyWithoutRelation(const ZEFIDruParm_var& source);
    void CopyFormula(const ZEFIDruParm_var& source, const ZEFIDruParm_var& copy);
    void SetUpEngine();
    void OnLiteralsContainerRemoved();

    bool _followsUndoRedo = false;
};
