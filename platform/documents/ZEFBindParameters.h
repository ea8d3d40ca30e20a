// Says whether following a link may load the document it leads to. By default it may.
#pragma once

struct ZEFBindParameters {
    bool mayLoad = true;

    static constexpr ZEFBindParameters GetInSessionBindParameters() { return {false}; }
};
