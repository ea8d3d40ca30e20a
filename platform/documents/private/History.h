// The transactions of one document.
#pragma once

#include <platform/documents/ZEFKezMember.h>
#include <platform/features/ZEFSpecTransaction.h>

#include <functional>
#include <optional>
#include <vector>

namespace zef {

class Transaction final : public ZEFSpecTransaction {
public:
    enum class Direction { Backward, Forward };

    void Register(const ZEFSpecModification_var& modification) override;

    // `swap` exchanges part of the member's state with the one it keeps, so that the same call
    // makes a change, undoes it and redoes it.
    void Log(ZEFKezMember& member, std::function<void()> swap) {
        _edits.push_back({&member, std::move(swap)});
    }

    bool IsEmpty() const { return _edits.empty() && _modifications.empty(); }

    // The members it changes that exist now, each once.
    ZEFListValZEFBaseUnknown_var Path() const;

    void Replay(Direction direction);

private:
    struct Edit {
        ZEFHandle<ZEFKezMember> member;
        std::function<void()> swap;
    };

    std::vector<Edit> _edits;
    std::vector<ZEFSpecModification_var> _modifications;
};

struct History {
    // The transaction that takes changes now, or null.
    Transaction* Current() { return open && logging ? &*open : nullptr; }

    std::optional<Transaction> open;
    std::vector<Transaction> done;
    std::vector<Transaction> undone;
    bool logging = true;
    bool replaying = false;
};

}  // namespace zef
