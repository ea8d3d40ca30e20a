// Tells whether the session is being captured or replayed, and keeps a version in its record.
#pragma once

#include <pelmarix/Export.h>

class PELMARIX_EXPORT ZEFTxoRecordServices {
public:
    ZEFTxoRecordServices() = delete;

    static bool IsRecording();
    static bool IsReplaying();

    // Whether either is under way.
    static bool RecordContext();

    // The version in the record being replayed; 0 at any other time.
    static int GetRecordVersion();

    // Stores a positive version in the record being captured, even over a higher one.
    static void SetRecordVersion(int version);
};
