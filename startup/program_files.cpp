/*
 * Settles where the settings and the data are, and answers later questions from that. LocateFiles
 * fills a ProgramFiles as portable or installed, and later functions tell the two apart by whether
 * a shipped path is empty, so both shipped paths must be set together. FolderOf keeps the last
 * slash, so that a file name is simply appended to a folder.
 */
#include "program_files.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ferrolin {
namespace {

constexpr const char* kSharedFolder = "../share/ferrolin/";

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The user's home: $HOME, else the password database's.
std::string HomeOf(const char* home) {
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

}  // namespace

bool Stands(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

std::string FolderOf(const std::string& executablePath) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0: the folder of "ferrolin" is
    // empty.
    return executablePath.substr(0, executablePath.rfind('/') + 1);
}

std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

ProgramFiles FilesIn(const std::string& folder) {
    return {folder + kSettingsFileName, folder + kDataFileName, {}, {}, false};
}

std::string UserSettingsFile(const char* configHome, const char* home) {
    const std::string base =
        IsAbsolute(configHome) ? std::string(configHome) : HomeOf(home) + "/.config";
    return base + "/ferrolin/" + kSettingsFileName;
}

ProgramFiles LocateFiles(const std::string& folder) {
    std::string shared = folder + kSharedFolder;
    if (Stands(folder + kSettingsFileName) || !Stands(shared + kSettingsFileName)) {
        return FilesIn(folder);
    }
    // Named in messages as the system names it: /usr/share/ferrolin, not /usr/bin/../share.
    std::error_code error;
    if (const std::filesystem::path real = std::filesystem::canonical(shared, error); !error) {
        // canonical drops the last slash, hence the one added; where it fails, the unresolved path
        // still serves.
        shared = real.string() + '/';
    }
    return {UserSettingsFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
            shared + kDataFileName, shared + kSettingsFileName, shared + kDataFileName, true};
}

bool IsShippedData(const ProgramFiles& files, const std::string& path) {
    struct stat file {};
    if (files.shippedData.empty() || stat(path.c_str(), &file) != 0) {
        return false;
    }
    std::error_code error;
    // The folder is walked so that a shipped table besides the data file counts too; if it cannot
    // be opened, the loop has no turns.
    for (const auto& entry :
         std::filesystem::directory_iterator(FolderOf(files.shippedData), error)) {
        struct stat shipped {};
        // Inode numbers are unique within one file system only, so the device is compared as well.
        if (stat(entry.path().c_str(), &shipped) == 0 && S_ISREG(shipped.st_mode) &&
            shipped.st_dev == file.st_dev && shipped.st_ino == file.st_ino) {
            return true;
        }
    }
    return false;
}

char DataSeparatorOf(const ProgramFiles& files, const std::string& path, char decimalSeparator) {
    return IsShippedData(files, path) ? '.' : decimalSeparator;
}

const char* DesktopEntryName(const ProgramFiles& files) {
    return files.shippedData.empty() ? "ferrolin" : "org.ferrolin.Ferrolin";
}

void MakeSettingsFolder(const ProgramFiles& files) {
    if (!files.Installed()) {
        return;
    }
    const std::string folder = FolderOf(files.settings);
    // mkdir makes one level, so parents come first; starting at 1 skips the root.
    // "/home/a/.config/ferrolin/" gives /home, /home/a, /home/a/.config and, by its last slash,
    // the whole folder.
    for (std::size_t at = folder.find('/', 1); at != std::string::npos;
         at = folder.find('/', at + 1)) {
        mkdir(folder.substr(0, at).c_str(), 0700);  // one that exists stays as it is
    }
}

std::vector<KeptFile> KeptFilesOf(const ProgramFiles& files) {
    std::vector<KeptFile> kept{{files.data, "the data file"},
                               {files.settings, "the settings file"}};
    if (files.Installed()) {
        kept.push_back({files.shippedSettings, "the shipped settings file"});
    }
    return kept;
}

}  // namespace ferrolin
