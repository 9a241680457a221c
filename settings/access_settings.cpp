#include "access_settings.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "errors/error.h"
#include "errors/error_message.h"
#include "files/file_bytes.h"
#include "files/file_save.h"
#include "integer_rule.h"
#include "profile_text.h"
#include "properties/numbers/text_to_number.h"

namespace ferrolin {
namespace {

constexpr std::string_view kFrame = "Frame";

struct FrameKey {
    std::string_view key;
    std::int32_t fallback;
    std::int32_t (WindowFrame::*get)() const;
    void (WindowFrame::*set)(std::int32_t);
    bool position;  // an edge, known only where the platform tells it
};

// In the order they are read and written.
constexpr FrameKey kFrameKeys[] = {
    {"FrameLeft", 50, &WindowFrame::FrameLeft, &WindowFrame::SetFrameLeft, true},
    {"FrameWidth", 1000, &WindowFrame::FrameWidth, &WindowFrame::SetFrameWidth, false},
    {"FrameTop", 50, &WindowFrame::FrameTop, &WindowFrame::SetFrameTop, true},
    {"FrameHeight", 750, &WindowFrame::FrameHeight, &WindowFrame::SetFrameHeight, false},
};

std::string ReadText(std::string_view file, std::string_view section, std::string_view key,
                     std::string_view fallback) {
    return ReadProfileString(file, section, key).value_or(std::string(fallback));
}

std::int32_t ReadInteger(std::string_view file, std::string_view section, std::string_view key,
                         std::int32_t fallback) {
    return ProfileInteger(ReadText(file, section, key, ""), fallback);
}

// A density as a single; a text that does not convert throws SettingsValueError.
float ReadDensity(std::string_view key, const std::string& text, char decimalSeparator) {
    try {
        return checked::ToSingle(TextToNumber(text, decimalSeparator));
    } catch (const Error& error) {
        throw SettingsValueError(error, key, text);
    }
}

float ReadDensity(std::string_view file, std::string_view key, std::string_view fallback,
                  char decimalSeparator) {
    return ReadDensity(key, ReadText(file, kOptionsSection, key, fallback), decimalSeparator);
}

void ReadSettings(const std::string& path, char decimalSeparator, SettingsValues& values,
                  WindowFrame& frame) {
    // A file that cannot be read gives every key its default, as a missing key does.
    values.ReadFailure = 0;
    std::string text = ReadFileBytes(path, &values.ReadFailure).value_or(std::string());
    ReadSettingsText(std::move(text), decimalSeparator, values, frame);
}

}  // namespace

void ReadSettingsText(std::string text, char decimalSeparator, SettingsValues& values,
                      WindowFrame& frame) {
    values.Text = std::move(text);
    const std::string& file = values.Text;
    values.CarbonDensity = ReadDensity(file, "CarbonSteel", "0.00000785", decimalSeparator);
    values.StainlessDensity = ReadDensity(file, "StainlessSteel", "0.00000833", decimalSeparator);
    values.ColumnCount = std::clamp(ReadInteger(file, kOptionsSection, "Columns", 21),
                                    kMinColumnCount, kMaxColumnCount);
    for (const FrameKey& k : kFrameKeys) {
        (frame.*k.set)(ReadInteger(file, kFrame, k.key, k.fallback));
    }
    values.StainlessOnly = ReadProfileString(file, kOptionsSection, "StainlessOnly");
    // Without the key there is nothing to convert, so a file of decimal commas that never
    // names the water still reads under a comma locale.
    if (const auto water = ReadProfileString(file, kOptionsSection, "Water")) {
        values.WaterDensity = ReadDensity("Water", *water, decimalSeparator);
    }
}

namespace {

// The frame, none for the keys alone, then the keys of `after`.
void WriteFrame(const std::string& path, const WindowFrame* frame,
                std::span<const ProfileKey> after) {
    // A file removed since start-up is made anew; one that exists but cannot be read is
    // not replaced, since its other keys would be lost.
    int reason = 0;
    auto original = ReadFileBytes(path, &reason);
    if (!original && !std::filesystem::exists(path)) {
        original.emplace();
    }
    if (!original) {
        throw SaveError(path, reason);
    }
    std::string file = *original;
    for (const FrameKey& k : frame != nullptr ? kFrameKeys : std::span<const FrameKey>{}) {
        if (k.position && !frame->PositionKnown()) {
            continue;  // the file keeps the edge it had, not one nobody knows
        }
        file = WriteProfileString(file, kFrame, k.key, std::to_string((frame->*k.get)()));
    }
    for (const ProfileKey& k : after) {
        file = WriteProfileString(file, k.section, k.key, k.value);
    }
    if (file != *original) {
        SaveFileBytes(path, file);
    }
}

}  // namespace

std::optional<std::string> ReadSettingsKey(std::string_view file, std::string_view section,
                                           std::string_view key) {
    return ReadProfileString(file, section, key);
}

void AccessSettings(std::uint8_t mode, const std::string& path, char decimalSeparator,
                    SettingsValues& values, WindowFrame& frame, std::span<const ProfileKey> after) {
    switch (mode) {
        case kReadSettings:
            ReadSettings(path, decimalSeparator, values, frame);
            break;
        case kWriteFrame:
            WriteFrame(path, &frame, after);
            break;
        case kWriteKeys:
            WriteFrame(path, nullptr, after);
            break;
        default:
            break;
    }
}

}  // namespace ferrolin
