/*
 * Lays out a calculation as a fixed sequence of text lines. Numbers are formatted with the
 * caller's decimal separator, then PrintLineText sets them in a column of constant width, which
 * lines up only because the captions are padded to equal length. Headings, the pipe size and the
 * material are joined directly, without that column.
 */
#include "report_lines.h"

#include "properties/numbers/number_formats.h"
#include "report.h"
#include "report_text.h"

namespace ferrolin {
namespace {

constexpr std::size_t kValueWidth = 8;
constexpr std::size_t kMaterialLineLimit = 43;
constexpr std::string_view kIndent = "    ";

}  // namespace

std::string PrintLineText(std::string_view caption, std::string_view value,
                          std::string_view units) {
    std::string line(kIndent);
    // A 24-character caption after the four blanks puts the value in columns 29 to 36: "6.02" gets
    // four blanks before it, and "12345.678" loses its last digit.
    line += LeftPart(caption, kMaxShortText);
    line += RightAlign(value, kValueWidth, ' ');
    line += LeftPart(units, kMaxShortText);
    return line;
}

std::vector<std::string> ReportLines(const SectionProperties& p, std::string_view materialName,
                                     std::string_view title, char separator) {
    const auto length = [separator](Extended v) { return LengthFormat(v, separator); };
    const auto scientific = [separator](Extended v) { return ScientificFormat(v, separator); };

    std::vector<std::string> lines;
    // Matches the number of lines added below; adding a line means changing this count and the
    // header's comments with it.
    lines.reserve(22);
    lines.push_back(std::string(kIndent) + std::string(TitleText(title)));
    lines.emplace_back();
    lines.push_back("    Output");
    lines.emplace_back();
    // Size and class are not cut here, unlike the material line.
    lines.push_back("    Pipe Size             = " + p.SizeText + " " + p.ClassText);
    lines.push_back(PrintLineText("Wall thickness        = ", length(p.WallThickness), " mm"));
    // The bore is already text, so it skips the number format and the separator.
    lines.push_back(PrintLineText("Nominal Bore, NB.     = ", p.BoreText, " mm"));
    lines.push_back(PrintLineText("Outside Diameter, OD  = ", length(p.OutsideDiameter), " mm"));
    lines.push_back(PrintLineText("Inside Diameter,  ID  = ", length(p.InsideDiameter), " mm"));
    lines.push_back(PrintLineText("Internal Radius       = ", length(Radius(p)), " mm"));
    lines.push_back(
        LeftPart("    Material              = " + std::string(materialName), kMaterialLineLimit));
    lines.emplace_back();
    lines.push_back(PrintLineText("Weight                = ", length(p.MassPerMetre), " kg/m"));
    lines.push_back(PrintLineText("Cross Sectional Area  = ", length(p.CrossSectionArea), " mm2"));
    lines.push_back(PrintLineText("OD. C.S.A.            = ", length(p.OutsideArea), " mm2"));
    lines.push_back(PrintLineText("ID. C.S.A.            = ", length(p.InsideArea), " mm2"));
    lines.emplace_back();
    lines.push_back(
        PrintLineText("Section Modulus,    Z = ", scientific(p.SectionModulus), " mm3"));
    lines.push_back(
        PrintLineText("Moment of Inertia,  I = ", scientific(p.MomentOfInertia), " mm4"));
    lines.push_back(
        PrintLineText("Radius of Gyration, r = ", scientific(p.RadiusOfGyration), " mm"));
    lines.emplace_back();
    lines.push_back("    End of data.");
    return lines;
}

}  // namespace ferrolin
