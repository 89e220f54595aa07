#pragma once

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
#include <functional>
#include <optional>

namespace pomiro {

// The title of every page the program prints: the spooler shows it for the job.
inline const QString kPrintJobTitle = QStringLiteral("ぽみろチェッカー");

// Paints a whole document again onto `printer`, laid out on `paper`; false when it was not
// painted whole.
using PaintOnPrinter = std::function<bool(QPagedPaintDevice &printer, const QPageSize &paper)>;

// Takes a complete document to a printer: a PDF file laid out on `paper`, where the spooler takes
// PDF as it is, or else the same pages painted again onto the printer. False when the printer did
// not take it. The file may be removed once this returns.
using HandOff = std::function<bool(const QString &pdfPath, const QPageSize &paper,
                                   const PaintOnPrinter &pages)>;

// Where a page the program draws itself goes to be printed.
struct PrintDestination
{
    QPageSize paper; // the printer's default paper; invalid leaves Qt's default
    HandOff handOff;
};

// The system's default printer; nothing when there is none. The pages are drawn into a PDF of our
// own first and handed over only when it is complete. On Linux CUPS takes that PDF: QPrinter's
// own CUPS engine would submit even an aborted document when its painter ends, and ignores a
// spooler that refuses the job. On Windows the pages go to the printer through Qt.
std::optional<PrintDestination> defaultPrintDestination();

} // namespace pomiro
