// The settings sheet that says how parameters are named.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(MORVAKnowledgeSheetSettingAtt);

class MORVAKnowledgeSheetSettingAtt : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(MORVAKnowledgeSheetSettingAtt, ZEFBaseUnknown)

public:
    static constexpr const char* kController = "ZEFWuxKnowledgeSheetSettingCtrl";

    // The one value of the setting that has parameter paths written enclosed. It is 0 at first.
    static constexpr int kEnclosed = 1;

    virtual int GetEnclosedPaths() const = 0;
    virtual void SetEnclosedPaths(int setting) = 0;
};
