/*
 * Holds a process-wide integer flag, initially 1, and returns its current value.
 */
#include <pelmarix/stored/ZEFDruExpertDriver.h>

int ZEFDruNewExpertDriver = 1;

int ZEFIsExpertDriver() {
    return ZEFDruNewExpertDriver;
}
