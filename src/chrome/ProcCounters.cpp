/*
 * Reads counters from /proc-style text files into fixed stack buffers and parses them with C
 * string functions. readSmallFile loads a whole file and NUL-terminates it. readReceivedBytes
 * splits a device list into per-interface received-byte counters, and receivedBetween turns two
 * such snapshots into one byte delta. readAvailableMemoryPercent takes two meminfo fields and
 * divides them.
 */
#include "chrome/ProcCounters.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace chrome {

namespace {

// The whole file into `buffer` (cut at its size), or -1.
ssize_t readSmallFile(const char* path, char* buffer, size_t size)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    size_t used = 0;
    // One byte is kept back for the terminator, so at most size - 1 bytes are read. A longer file
    // is cut off there, and an error or end of file stops the loop with what was read.
    while (used + 1 < size) {
        const ssize_t n = ::read(fd, buffer + used, size - 1 - used);
        if (n <= 0)
            break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    buffer[used] = '\0';
    return static_cast<ssize_t>(used);
}

// The number after `key` in a meminfo text (in kB), or -1.
long long meminfoValue(const char* text, const char* key)
{
    const char* at = std::strstr(text, key);
    // Only a match at the start of the text or right after a newline counts, so the key inside
    // another line's name is skipped.
    while (at && at != text && at[-1] != '\n')
        at = std::strstr(at + 1, key);
    if (!at)
        return -1;
    char* end = nullptr;
    const long long v = std::strtoll(at + std::strlen(key), &end, 10);
    // A key with no digits after it (end did not move) gives -1 rather than 0.
    return end == at + std::strlen(key) ? -1 : v;
}

}  // namespace

std::optional<ReceivedBytes> readReceivedBytes(const char* path)
{
    char buffer[8192];
    if (readSmallFile(path, buffer, sizeof buffer) < 0)
        return std::nullopt;
    ReceivedBytes out;
    bool deviceLines = false;
    // Lines "  name: rx_bytes rx_packets ..."; the two heading lines have no colon before
    // their first number.
    for (char* line = buffer; line && *line;) {
        char* next = std::strchr(line, '\n');
        if (next)
            *next++ = '\0';
        if (char* colon = std::strchr(line, ':')) {
            char* name = line;
            while (*name == ' ' || *name == '\t')
                ++name;
            std::string interface(name, static_cast<size_t>(colon - name));
            char* end = nullptr;
            const unsigned long long bytes = std::strtoull(colon + 1, &end, 10);
            // A line counts only with a non-empty name and a number right after the colon.
            // deviceLines then marks the file as a device list even when only "lo" counted, so a
            // host with just loopback gets an empty list rather than nothing.
            const bool counted = end != colon + 1 && !interface.empty();
            deviceLines = deviceLines || counted;
            if (counted && interface != "lo")
                out.emplace_back(std::move(interface), bytes);
        }
        line = next;
    }
    if (!deviceLines)
        return std::nullopt;  // not a device list at all
    return out;
}

unsigned long long receivedBetween(const ReceivedBytes& before, const ReceivedBytes& after)
{
    unsigned long long sum = 0;
    for (const auto& [name, bytes] : after) {
        for (const auto& [oldName, oldBytes] : before) {
            if (oldName == name) {
                // A counter that went down adds nothing instead of wrapping the unsigned
                // difference.
                if (bytes >= oldBytes)
                    sum += bytes - oldBytes;
                break;
            }
        }
    }
    return sum;
}

std::optional<int> readAvailableMemoryPercent(const char* path)
{
    char buffer[4096];  // the two lines come first
    if (readSmallFile(path, buffer, sizeof buffer) < 0)
        return std::nullopt;
    const long long total = meminfoValue(buffer, "MemTotal:");
    const long long available = meminfoValue(buffer, "MemAvailable:");
    if (total <= 0 || available < 0)
        return std::nullopt;
    // Example: MemTotal 8000000 and MemAvailable 2000000 give 25; the division truncates, so
    // 1999999 gives 24.
    return static_cast<int>(available * 100 / total);
}

}  // namespace chrome
