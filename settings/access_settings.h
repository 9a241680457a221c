// The settings file: densities and column count at start-up, the window frame both ways.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "errors/error.h"

namespace ferrolin {

// The sections that readers outside this file take: the options read at start-up, and the
// design cases the window keeps.
inline constexpr std::string_view kOptionsSection = "Options";
inline constexpr std::string_view kDesignSection = "Design";

// The table needs at least one column, and its column-width rule divides by the count.
inline constexpr std::int32_t kMinColumnCount = 1;
inline constexpr std::int32_t kMaxColumnCount = 32767;

// What start-up takes from the settings file; 0 until read.
struct SettingsValues {
    float CarbonDensity = 0;
    float StainlessDensity = 0;
    std::int32_t ColumnCount = 0;
    // The optional Water key, kg/mm3: absent until a value read from the file converts.
    std::optional<float> WaterDensity;
    // The optional StainlessOnly key: the classes named for stainless steel alone, as a
    // comma-separated list; absent without the key.
    std::optional<std::string> StainlessOnly;
    // The system's reason (an errno value) the file could not be read, which gave every
    // key its default; 0 when it was read.
    int ReadFailure = 0;
    // The file's bytes as read, for the sections other readers take from it; empty where
    // it could not be read.
    std::string Text;
};

// The main window's outer rectangle in screen pixels, read into and written from the
// window itself.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;
    virtual std::int32_t FrameLeft() const = 0;
    virtual std::int32_t FrameWidth() const = 0;
    virtual std::int32_t FrameTop() const = 0;
    virtual std::int32_t FrameHeight() const = 0;
    virtual void SetFrameLeft(std::int32_t value) = 0;
    virtual void SetFrameWidth(std::int32_t value) = 0;
    virtual void SetFrameTop(std::int32_t value) = 0;
    virtual void SetFrameHeight(std::int32_t value) = 0;
    // False where the platform cannot tell a window where it stands (Wayland): its left and
    // top edges are then not saved, and the file keeps the ones it had.
    virtual bool PositionKnown() const { return true; }
};

// The value of section/key in the settings file's text `file`, by the file's own rules;
// none where the section or the key is missing.
std::optional<std::string> ReadSettingsKey(std::string_view file, std::string_view section,
                                           std::string_view key);

// A value of the settings file that does not convert: the message the window shows, with
// the key and the text it was read from, for a message that names them.
class SettingsValueError : public Error {
public:
    SettingsValueError(const Error& error, std::string_view key, std::string_view text)
        : Error(error.Message()), key_(key), text_(text) {}
    const std::string& Key() const noexcept { return key_; }
    const std::string& Text() const noexcept { return text_; }

private:
    std::string key_;
    std::string text_;
};

// A key that a save sets after the frame's, in a section of its own.
struct ProfileKey {
    std::string_view section;
    std::string_view key;
    std::string value;  // no line end or NUL
};

// Mode 0's reading (below) of a settings text already made, such as an installed program's:
// its user's file with the shipped keys it lacks. `values.ReadFailure` is left as it is.
void ReadSettingsText(std::string text, char decimalSeparator, SettingsValues& values,
                      WindowFrame& frame);

inline constexpr std::uint8_t kReadSettings = 0;
inline constexpr std::uint8_t kWriteFrame = 1;
inline constexpr std::uint8_t kWriteKeys = 2;

// Mode 0 reads the two densities, the column count, the frame and then the water density
// when the file has one, in that order; a density that does not convert or overflows a
// single throws Error and leaves every later value as it was. Mode 1 writes the four frame
// keys (the width and the height alone where the frame's position is not known), then the
// keys of `after`, in one save that never leaves the file half written; a failure throws
// SaveError("Unable to write to <path>") with the system's reason. Mode 2 writes the keys of
// `after` alone, the file keeping the frame it has. Other modes do nothing.
void AccessSettings(std::uint8_t mode, const std::string& path, char decimalSeparator,
                    SettingsValues& values, WindowFrame& frame,
                    std::span<const ProfileKey> after = {});

}  // namespace ferrolin
