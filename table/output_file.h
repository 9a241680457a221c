// Where ferrolin-table's text goes: standard output, or a file that appears whole or not
// at all.
#pragma once

#include <string>
#include <string_view>

namespace ferrolin {

class TextSink {
public:
    virtual ~TextSink() = default;
    // Throws Error("Unable to write to <where>") when the text cannot be written.
    virtual void Write(std::string_view text) = 0;
};

class StandardOutput final : public TextSink {
public:
    void Write(std::string_view text) override;
    void Finish();
};

// Writes into a temporary file beside `path`; Commit syncs it and renames it into place.
// Until then, and after any failure, `path` is untouched, and a file not committed is
// removed again.
class AtomicFile final : public TextSink {
public:
    explicit AtomicFile(std::string path);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(std::string_view text) override;
    void Commit();

private:
    [[noreturn]] void Fail();

    std::string path_;
    std::string temporary_;
    int descriptor_ = -1;
};

}  // namespace ferrolin
