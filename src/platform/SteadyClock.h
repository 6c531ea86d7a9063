#pragma once

namespace platform {

// Seconds on a clock that only moves forward, counted from its first reading: the time base of
// rate limits, speeds and "how long ago", which a change of the wall clock must not disturb.
double steadySeconds();

}  // namespace platform
