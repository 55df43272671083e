#pragma once

#include <csignal>
#include <sys/resource.h>

// Runs `write` while the process may write no file beyond `bytes`, as a full
// disk would stop it, even for root; the signal of an oversized write is
// ignored meanwhile, so the write itself fails.
template <class Write>
auto underFileSizeLimit(rlim_t bytes, Write&& write)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = bytes;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    auto result = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}
