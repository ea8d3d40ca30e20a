// From a new process to the first length shown. Like the yardstick, it tidies nothing up.

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

#include <cstdlib>

int main() {
    const ZEFIDruParm_var length = ZEFParmDictionary::GetVolatileFactory()->CreateLength("L", 0.01);
    std::_Exit(length->Show() == "10mm" ? 0 : 1);
}
