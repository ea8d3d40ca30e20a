/*
 * Checks that a version set during a capture comes back in a replay, and that without a record
 * none is kept.
 */
#include <pelmarix/services/ZEFTxoRecordServices.h>
#include <platform/events/ZEFRecord.h>

#include <gtest/gtest.h>

namespace {

using Records = ZEFTxoRecordServices;

TEST(RecordServices, WriteTheVersionInACaptureAndReadItInAReplay) {
    Records::SetRecordVersion(9);
    EXPECT_FALSE(Records::RecordContext());
    EXPECT_EQ(Records::GetRecordVersion(), 0);

    ZEFRecord record(ZEFRecord::Mode::Capture);
    EXPECT_TRUE(Records::IsRecording() && Records::RecordContext() && !Records::IsReplaying());
    for (const int version : {5, 3, 0}) Records::SetRecordVersion(version);
    EXPECT_EQ(Records::GetRecordVersion(), 0);

    record.SetMode(ZEFRecord::Mode::Replay);
    EXPECT_TRUE(Records::IsReplaying() && Records::RecordContext() && !Records::IsRecording());
    // A replay ignores the 9; of 5, 3 and 0 set in the capture it reads 3, neither the first nor
    // the last.
    Records::SetRecordVersion(9);
    EXPECT_EQ(Records::GetRecordVersion(), 3);
}

}  // namespace
