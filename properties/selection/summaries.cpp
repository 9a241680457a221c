/*
 * Builds the display texts by appending labels and values in a fixed order. The spacing and units
 * sit in the literals, while computed numbers go through LengthFormat or ScientificFormat with the
 * caller's decimal separator.
 */
#include "summaries.h"

#include "properties/numbers/number_formats.h"

namespace ferrolin {
std::string SizeSummary(const SectionProperties& p, std::string_view materialName, char separator) {
    std::string text;
    // The size, class and bore are stored texts and are appended unchanged, so the separator has
    // no effect on them.
    text += p.SizeText;
    text += " ";
    text += p.ClassText;
    text += "     Wall, ";
    text += LengthFormat(p.WallThickness, separator);
    text += "     Nom. Bore, ";
    text += p.BoreText;
    text += " mm    OD, ";
    text += LengthFormat(p.OutsideDiameter, separator);
    text += " mm    ID, ";
    text += LengthFormat(p.InsideDiameter, separator);
    text += " mm    Rad, ";
    text += LengthFormat(Radius(p), separator);
    text += " mm   < using, ";
    text += materialName;
    text += " >";
    return text;
}

std::string PropertySummary(const SectionProperties& p, char separator) {
    std::string text;
    text += "Weight, ";
    text += LengthFormat(p.MassPerMetre, separator);
    text += " kg/m   CSA, ";
    text += LengthFormat(p.CrossSectionArea, separator);
    text += " mm2    OD.CSA, ";
    text += LengthFormat(p.OutsideArea, separator);
    text += " mm2    ID.CSA, ";
    text += LengthFormat(p.InsideArea, separator);
    text += " mm2    Z ";
    // The last three values use scientific form: a radius of gyration of 20 mm reads 2.00E+1.
    text += ScientificFormat(p.SectionModulus, separator);
    text += " mm3    I ";
    text += ScientificFormat(p.MomentOfInertia, separator);
    text += " mm4    r ";
    text += ScientificFormat(p.RadiusOfGyration, separator);
    text += " mm";
    return text;
}

std::string TableHint(std::string_view sizeCell, std::string_view classCell) {
    // Copies the first view, so the result does not depend on the cells' storage. The blank is
    // added even when a cell is empty: two empty cells give " ".
    std::string text(sizeCell);
    text += ' ';
    text += classCell;
    return text;
}

}  // namespace ferrolin
