// A selection display that records what it is given, as the window's controls would hold
// it.
#pragma once

#include <string>
#include <vector>

#include "properties/selection/selection.h"

// Keeps the last value given to each setter in a public field, so a test can read the result
// without a window. The captions and the hint start with text of their own, which tells one left
// alone from one that was cleared. The material index starts at -1.
class FakeView final : public ferrolin::DisplayView {
public:
    std::string pipeSize = "designed size caption";
    std::string properties = "designed properties caption";
    std::string tableHint = "designed hint";
    bool printEnabled = true;
    std::vector<std::string> materials;
    std::string materialHint;
    int materialIndex = -1;

    void SetPipeSizeCaption(const std::string& text) override { pipeSize = text; }
    void SetPropertiesCaption(const std::string& text) override { properties = text; }
    void SetTableHint(const std::string& text) override { tableHint = text; }
    void SetPrintEnabled(bool enabled) override { printEnabled = enabled; }
    // The position must lie between 0 and the current count; inserting before the end shifts later
    // names but leaves materialIndex unchanged.
    void InsertMaterial(int position, std::string_view name) override {
        materials.insert(materials.begin() + position, std::string(name));
    }
    void SetMaterialHint(const std::string& text) override { materialHint = text; }
    void SetMaterialIndex(int index) override { materialIndex = index; }
    int MaterialIndex() const override { return materialIndex; }
};
