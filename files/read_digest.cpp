/*
 * Reads the file afresh and compares identities before hashing; a failed read gives an empty
 * digest with changed still false.
 */
#include "read_digest.h"

#include "file_bytes.h"
#include "sha256.h"

namespace ferrolin {

DigestOfRead DigestOfFileRead(const std::string& path, const FileIdentity& read) {
    FileIdentity now;
    const std::optional<std::string> bytes = ReadFileBytes(path, nullptr, &now);
    if (!bytes) {
        return {};
    }
    if (!(now == read)) {
        return {.hex = {}, .changed = true};
    }
    return {.hex = Sha256Hex(*bytes)};
}

}  // namespace ferrolin
