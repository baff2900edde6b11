#pragma once

#include <algorithm>
#include <vector>

namespace orv::bench {

// The middle of the times measured (the mean of the two middle ones for an
// even count): one slow run on a busy machine does not move it.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace orv::bench
