// Where a save's bytes go: found from the path its caller gave, by the rules the kernel
// itself follows a path by, and the ones it would apply to a symbolic link.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ferrolin {

// The descriptor that `path` names by the system's own aliases (/dev/stdin, /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N), if it is one of them.
std::optional<int> DescriptorNamedBy(std::string_view path);

struct SaveTarget {
    // A descriptor the program holds, named by one of its aliases: written as it stands.
    std::optional<int> descriptor;
    // Else the path the file has or will have, its last part no symbolic link.
    std::string path;
};

// Follows the symbolic links at the end of `path`, as the kernel would on open, so that a
// dangling link names the file the save is to make (a relative target read from the
// link's own folder) and the link stays. Nothing when the kernel would not follow them,
// with errno set: a loop or more than 40 links (ELOOP), a link owned by another user in a
// sticky world-writable folder whose owner it is not either (EACCES: the rule of
// fs.protected_symlinks, which a rename over the link would bypass), a folder that is
// missing or no folder (ENOENT, ENOTDIR), or a path that cannot be examined.
std::optional<SaveTarget> FindSaveTarget(const std::string& path);

// The folder a path's last part lies in: "." for a bare name.
std::string ContainingFolder(const std::string& path);

}  // namespace ferrolin
