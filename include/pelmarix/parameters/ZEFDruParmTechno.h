// A volatile parameter that stands for another one, the final parameter, which lies at the end of a
// technical path. It reads and valuates that one and repeats its changes of value as its own,
// but never unsets it. Without a final parameter it keeps a value itself, and is read-only.
#pragma once

#include <pelmarix/parameters/ZEFDruParm.h>

class PELMARIX_EXPORT ZEFDruParmTechno : public ZEFDruParm {
    ZEF_DECLARE_CLASS(ZEFDruParmTechno)

public:
    ZEFDruParmTechno(const ZEFIDruType_var& type, const ZEFUnicodeString& technicalPath,
                     const ZEFUnicodeString& name, ZEFDru::Boolean outside,
                     const ZEFIDruParm_var& finalParameter);
    ~ZEFDruParmTechno() override;

    ZEFIDruParm_var GetFinalParameter() const { return _finalParameter; }
    ZEFUnicodeString GetTechnicalPath() const { return _technicalPath; }
    void SetTechnicalPath(const ZEFUnicodeString& path) { _technicalPath = path; }

    ZEFDru::Boolean IsNamed() const override { return false; }
    ZEFUnicodeString Family() const override;
    ZEFDru::Boolean IsSet() const override;
    ZEFIDruInst_var Value() const override;
    double ValueStored() const override;
    void DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value) override;
    ZEFDru::Boolean IsReadOnly() const override;
    ZEFIParmValuator_var Relation() const override;

private:
    ZEFIDruInst_var WorkingValue() const override;
    void RespondingToFinalChangeNotif();

    ZEFUnicodeString _technicalPath;
    ZEFIDruParm_var _finalParameter;
};
