// Broken invariants, which end the process, and failed checks, which are reported and survived.
#pragma once

#include <platform/Export.h>

#include <string_view>

// Writes the text and the place to standard error and aborts.
[[noreturn]] PLATFORM_EXPORT void ZEFFatalError(std::string_view text, const char* file, int line);

// Enters the text in the error log and answers 0: the caller is not to pass over the failure.
PLATFORM_EXPORT int ZEFSysCheckFailure(std::string_view text, const char* file, int line);

// Whether the variable `ZEFDevelopmentStage` is set, which turns on diagnostics for developers.
PLATFORM_EXPORT bool ZEFDevelopmentStage();

// The _AS forms report under a given wording, for the invariants that are known by one.
#define ZEF_FATAL(wording) ZEFFatalError("AssertionFailed:" wording, __FILE__, __LINE__)
#define ZEF_ASSERT_AS(condition, wording) ((condition) ? void() : ZEF_FATAL(wording))
#define ZEF_ASSERT(condition) ZEF_ASSERT_AS(condition, #condition)

// True when the condition holds.
#define ZEF_CHECK_AS(condition, wording) \
    ((condition) || ZEFSysCheckFailure("ExpressionCheck:" wording, __FILE__, __LINE__) != 0)
#define ZEF_CHECK(condition) ZEF_CHECK_AS(condition, #condition)
