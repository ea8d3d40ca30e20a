// The record into which a user's work is captured, or from which it is replayed. Each piece of
// software may note in it the level at which it took part.
#pragma once

#include <platform/Export.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

class PLATFORM_EXPORT ZEFRecord {
public:
    enum class Mode { Stopped, Capture, Replay };

    // It becomes the main record unless there is one.
    explicit ZEFRecord(Mode mode);
    ZEFRecord(const ZEFRecord&) = delete;
    ZEFRecord& operator=(const ZEFRecord&) = delete;
    ~ZEFRecord();

    // Null when there is none.
    static ZEFRecord* GetMain();

    void SetMode(Mode mode) { _mode = mode; }
    bool IsCapture() const { return _mode == Mode::Capture; }
    bool IsReplay() const { return _mode == Mode::Replay; }

    // 0 when none was noted.
    int GetSoftwareRecordLevel(std::string_view software) const;
    void SetSoftwareRecordLevel(std::string_view software, int level);

private:
    Mode _mode;
    std::map<std::string, int, std::less<>> _levels;
};
