/*
 * Splits paths at their last "/" and builds the two file paths from a folder.
 */
#include "program_files.h"

namespace ferrolin {

std::string FolderOf(const std::string& executablePath) {
    // Without a "/" npos + 1 is 0, so the folder is empty.
    return executablePath.substr(0, executablePath.rfind('/') + 1);
}

std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

ProgramFiles FilesIn(const std::string& folder) {
    return {folder + kSettingsFileName, folder + kDataFileName};
}

std::vector<KeptFile> KeptFilesOf(const ProgramFiles& files) {
    return {{files.data, "the data file"}, {files.settings, "the settings file"}};
}

}  // namespace ferrolin
