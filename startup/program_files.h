// The files a program of Ferrolin reads: the pipe data and the settings, beside the program
// (a portable folder) or, installed under a prefix, the shipped ones in <prefix>/share/ferrolin
// with each user's own settings file in the user's configuration folder.
#pragma once

#include <string>
#include <vector>

#include "files/file_save.h"

namespace ferrolin {

inline constexpr const char* kDataFileName = "FERROLIN.TXT";
inline constexpr const char* kSettingsFileName = "FERROLIN.INI";

struct ProgramFiles {
    // The settings file the program reads and saves: beside it, or the user's own.
    std::string settings;
    std::string data;
    // Installed: the shipped settings, which give every key the user's file lacks; they and
    // the shipped data are written with a point, read so in every locale. Empty when
    // portable.
    std::string shippedSettings;
    std::string shippedData;
    // Installed, the settings file's numbers, the user's or a file given in its place, are
    // written with a point and read with a point or the locale's separator, so that a file
    // written in one locale reads in another; portable, in the locale's separator.
    bool numbersWithPoint = false;

    bool Installed() const { return !shippedSettings.empty(); }
};

// Whether the file at `path` is one of the shipped files of an installed program, known by
// what it is (its device and inode), not by how its path is spelled: a link to it, a path
// through "..", or the metric table beside it is one too.
bool IsShippedData(const ProgramFiles& files, const std::string& path);

// The decimal separator the data file at `path` is written with: a point for a shipped one
// of an installed program (whatever settings file was given), else the locale's
// `decimalSeparator`.
char DataSeparatorOf(const ProgramFiles& files, const std::string& path, char decimalSeparator);

// The folder of the program at `executablePath`, with its last "/": both files are looked
// for there, whatever the current directory.
std::string FolderOf(const std::string& executablePath);

// The name of the file at `path`, without its folder: "FERROLIN.TXT".
std::string FileNameOf(const std::string& path);

// The two files in `folder`, which ends with its separator.
ProgramFiles FilesIn(const std::string& folder);

// Whether anything stands at `path`, a link to nothing too.
bool Stands(const std::string& path);

// The user's own settings file by the XDG base directory rules:
// $XDG_CONFIG_HOME/ferrolin/FERROLIN.INI, or ~/.config/ferrolin/FERROLIN.INI where the
// variable is unset, empty or not an absolute path. `configHome` and `home` are the
// variables' values, null where unset.
std::string UserSettingsFile(const char* configHome, const char* home);

// Where the program in `folder` finds its files: portable where anything stands at
// FERROLIN.INI beside it, or where ../share/ferrolin/FERROLIN.INI does not; else installed,
// with the shipped files there and the user's settings file of the environment.
ProgramFiles LocateFiles(const std::string& folder);

// The name of the desktop entry that launches the program, without ".desktop", for a
// Wayland compositor to group the window with it: the package's when installed, the one
// add-to-menu.sh writes in a portable folder.
const char* DesktopEntryName(const ProgramFiles& files);

// Installed, the folders of the user's settings file as the XDG rules make them, each that
// is missing with mode 0700; a folder that cannot be made leaves the save to say so.
void MakeSettingsFolder(const ProgramFiles& files);

// The files as no save of the program may replace them: "the data file" and "the
// settings file" (and installed, the shipped settings).
std::vector<KeptFile> KeptFilesOf(const ProgramFiles& files);

}  // namespace ferrolin
