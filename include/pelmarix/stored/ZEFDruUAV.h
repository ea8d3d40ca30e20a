// The rights of a stored parameter, and the one integer that a document keeps them in: the access
// mode, plus a weight for each flag that is not in its default state.
#pragma once

#include <platform/knowledge/ZEFIDruParm.h>

struct ZEFDruUAV {
    using Mode = ZEFIDruParm::UserAccessMode;

    constexpr ZEFDruUAV() = default;

    // Any integer decodes: what the flags do not account for is the mode.
    constexpr explicit ZEFDruUAV(int rights) {
        hidden = Take(rights, kHidden);
        constant = Take(rights, kConstant);
        visible = !Take(rights, kInvisible);
        set = !Take(rights, kUnset);
        mode = static_cast<Mode>(rights);
    }

    // What a deleted parameter answers.
    static constexpr ZEFDruUAV Deleted() {
        return ZEFDruUAV(static_cast<int>(Mode::ReadOnly) + kUnset + kInvisible + kConstant +
                         kHidden);
    }

    constexpr int GetRights() const {
        return static_cast<int>(mode) + (set ? 0 : kUnset) + (visible ? 0 : kInvisible) +
               (constant ? kConstant : 0) + (hidden ? kHidden : 0);
    }

    bool operator==(const ZEFDruUAV&) const = default;

    Mode mode = Mode::Internal;
    bool set = true;
    bool visible = true;
    bool constant = false;
    bool hidden = false;

private:
    enum Weight : int { kUnset = 10, kInvisible = 20, kConstant = 40, kHidden = 80 };

    static constexpr bool Take(int& rights, int weight) {
        if (rights < weight) return false;
        rights -= weight;
        return true;
    }
};
