#pragma once

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chrome {

// Bytes received so far by each network interface but the loopback one, by name.
using ReceivedBytes = std::vector<std::pair<std::string, unsigned long long>>;

// Reads a file in the format of /proc/net/dev: nothing when it cannot be read or has no
// interface line. Plain system calls into a stack buffer: it runs on every speed sample.
std::optional<ReceivedBytes> readReceivedBytes(const char* path);

// Bytes received between two samples: the sum over the interfaces present in both. An
// interface whose counter went down (it was reset, or a 32-bit counter wrapped) and one that
// came or went count nothing for this sample; the next sample measures them again.
unsigned long long receivedBetween(const ReceivedBytes& before, const ReceivedBytes& after);

// `MemAvailable` of a file in the format of /proc/meminfo as a whole percentage of
// `MemTotal`; nothing when either is missing.
std::optional<int> readAvailableMemoryPercent(const char* path);

}  // namespace chrome
