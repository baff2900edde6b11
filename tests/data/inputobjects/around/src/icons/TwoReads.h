#pragma once

#include <cstdio>
#include <utility>

// A header's function kept out of line: each of its reads is its callers'.
template <typename Path>
[[gnu::noinline]] std::pair<FILE *, FILE *> readAndRun(Path path)
{
    return {fopen(path, "r"), popen(path, "r")};
}
