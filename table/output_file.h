// Where ferrolin-table's text goes: standard output, or --output's target through the
// program's one save.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/file_save.h"

namespace ferrolin {

class TextSink {
public:
    virtual ~TextSink() = default;
    // Throws SaveError("Unable to write to <where>") when the text cannot be written.
    virtual void Write(std::string_view text) = 0;
};

class StandardOutput final : public TextSink {
public:
    void Write(std::string_view text) override;
    void Finish();
};

// A file that appears whole or not at all, or a device, FIFO or descriptor written in
// place: the program's one way of saving.
class OutputFile final : public TextSink {
public:
    // Never one of the `kept` files.
    OutputFile(const std::string& path, const std::vector<KeptFile>& kept) : file_(path, kept) {}
    void Write(std::string_view text) override { file_.Write(text); }
    void Commit() { file_.Commit(); }

private:
    FileSave file_;
};

}  // namespace ferrolin
