/*
 * Tells whether the main record is being captured or replayed, and reads or raises the version
 * stored in it under one key. Without a main record both answers are false, so the version reads 0
 * and a write is dropped.
 */
#include <pelmarix/services/ZEFTxoRecordServices.h>
#include <platform/events/ZEFRecord.h>

namespace {

constexpr const char* kVersionKey = "TXORecordVersion";

}  // namespace

bool ZEFTxoRecordServices::IsRecording() {
    const ZEFRecord* const record = ZEFRecord::GetMain();
    return record && record->IsCapture();
}

bool ZEFTxoRecordServices::IsReplaying() {
    const ZEFRecord* const record = ZEFRecord::GetMain();
    return record && record->IsReplay();
}

bool ZEFTxoRecordServices::RecordContext() {
    return IsReplaying() || IsRecording();
}

int ZEFTxoRecordServices::GetRecordVersion() {
    return IsReplaying() ? ZEFRecord::GetMain()->GetSoftwareRecordLevel(kVersionKey) : 0;
}

void ZEFTxoRecordServices::SetRecordVersion(int version) {
    if (IsRecording() && GetRecordVersion() < version)
        ZEFRecord::GetMain()->SetSoftwareRecordLevel(kVersionKey, version);
}
