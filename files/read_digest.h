// The digest a calculation sheet names its data file by.
#pragma once

#include <string>

#include "file_reading.h"

namespace ferrolin {

// The SHA-256 of a file that was read before, only while it is still the file read: one
// replaced or written over since is not what the numbers came from.
struct DigestOfRead {
    std::string hex;       // lower-case hexadecimal; empty: unreadable, or changed
    bool changed = false;  // the file is no longer the one read
};
DigestOfRead DigestOfFileRead(const std::string& path, const FileIdentity& read);

}  // namespace ferrolin
