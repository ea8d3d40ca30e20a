#include <platform/events/ZEFRecord.h>

namespace {

ZEFRecord* mainRecord = nullptr;

}  // namespace

ZEFRecord::ZEFRecord(Mode mode) : _mode(mode) {
    if (!mainRecord) mainRecord = this;
}

ZEFRecord::~ZEFRecord() {
    if (mainRecord == this) mainRecord = nullptr;
}

ZEFRecord* ZEFRecord::GetMain() {
    return mainRecord;
}

int ZEFRecord::GetSoftwareRecordLevel(std::string_view software) const {
    const auto found = _levels.find(software);
    return found == _levels.end() ? 0 : found->second;
}

void ZEFRecord::SetSoftwareRecordLevel(std::string_view software, int level) {
    _levels[std::string(software)] = level;
}
