// What a volatile parameter has only once somebody gives it a facet, a format or a manipulator.
#pragma once

#include <pelmarix/parameters/ZEFDruParmManipulator.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruParm.h>

struct ZEFDruParmData {
    explicit ZEFDruParmData(double step) : steps{step} {}

    ZEFRawColldouble tolerance;
    ZEFRawColldouble range;
    ZEFRawColldouble values;
    ZEFListValZEFUnicodeString textValues;
    ZEFRawColldouble maxNbSteps{double{ZEFDruParmManipulator::kDefaultMaxNbSteps}};  // One integer.
    ZEFRawColldouble steps;

    ZEFIDruMKSUnit_var dimension;  // Replaces that of the type.
    ZEFIParmFormat_var format;
    ZEFIParmManipulator_var manipulator;
};
