// From a new process to the first length shown.

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

int main() {
    return ZEFParmDictionary::GetVolatileFactory()->CreateLength("L", 0.01)->Show() == "10mm" ? 0
                                                                                              : 1;
}
