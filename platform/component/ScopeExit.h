// Runs a function when the scope is left, however it is left.
#pragma once

#include <utility>

template <class Function>
class [[nodiscard]] ZEFScopeExit {
public:
    explicit ZEFScopeExit(Function function) : _function(std::move(function)) {}
    ZEFScopeExit(const ZEFScopeExit&) = delete;
    ZEFScopeExit& operator=(const ZEFScopeExit&) = delete;
    ~ZEFScopeExit() { _function(); }

private:
    Function _function;
};
