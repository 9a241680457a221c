#include <QPushButton>

#include "clipboard_text.h"
#include "design_window.h"
#include "error_boxes.h"
#include "pipe.h"
#include "printing/report_printer.h"
#include "program_title.h"
#include "qt/text_codec.h"
#include "session/application_title.h"
#include "session/session.h"

// The report's and the sheet's print, PDF and copy actions: a printer where there is one,
// else the offer of a PDF.
namespace ferrolin {
namespace {

constexpr const char* kNoPrinterQuestion =
    "There is no printer installed. Save the report as a PDF file instead?";
constexpr const char* kNoPrinterSheetQuestion =
    "There is no printer installed. Save the sheet as a PDF file instead?";

}  // namespace

// ---- Printing ----------------------------------------------------------------------

void TForm1::PrintBtnClick() {
    Guarded(boxes_, this, [&] {
        if (!printer_.HasPrinter()) {
            if (boxes_.Ask(this, DecodeBytes(ApplicationTitle()), kNoPrinterQuestion,
                           SavePdfAction->text().remove('&'))) {
                SavePdfClick();
            }
            return;
        }
        printer_.PrintReport(this, session_.MakeReport(kWindowTitle));
    });
}

void TForm1::SavePdfClick() {
    if (!PrintBtn->isEnabled()) {
        return;  // no calculation to report
    }
    Guarded(boxes_, this, [&] {
        printer_.SaveReport(this, session_.MakeReport(kWindowTitle), session_.KeptFiles());
    });
}

// The calculation sheet of the last calculation, from the design window; its boxes stand
// over that window.
void TForm1::PrintSheetClick() {
    Guarded(boxes_, Design, [&] {
        if (!printer_.HasPrinter()) {
            if (boxes_.Ask(Design, DecodeBytes(ApplicationTitle()), kNoPrinterSheetQuestion,
                           Design->SaveSheetButton->text().remove('&'))) {
                SaveSheetClick();
            }
            return;
        }
        printer_.PrintSheet(Design, session_.MakeSheet());
    });
}

void TForm1::SaveSheetClick() {
    Guarded(boxes_, Design,
            [&] { printer_.SaveSheet(Design, session_.MakeSheet(), session_.KeptFiles()); });
}

void TForm1::CopySheetClick() { PutOnClipboard(QString::fromUtf8(session_.MakeSheet().Text())); }

}  // namespace ferrolin
