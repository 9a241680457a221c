// The two files a program of Ferrolin reads: the pipe data and the settings.
#pragma once

#include <string>
#include <vector>

#include "files/file_save.h"

namespace ferrolin {

inline constexpr const char* kDataFileName = "FERROLIN.TXT";
inline constexpr const char* kSettingsFileName = "FERROLIN.INI";

struct ProgramFiles {
    std::string settings;
    std::string data;
};

// The folder of the program at `executablePath`, with its last "/": both files are looked
// for there, whatever the current directory.
std::string FolderOf(const std::string& executablePath);

// The name of the file at `path`, without its folder: "FERROLIN.TXT".
std::string FileNameOf(const std::string& path);

// The two files in `folder`, which ends with its separator.
ProgramFiles FilesIn(const std::string& folder);

// The two files as no save of the program may replace them: "the data file" and "the
// settings file".
std::vector<KeptFile> KeptFilesOf(const ProgramFiles& files);

}  // namespace ferrolin
