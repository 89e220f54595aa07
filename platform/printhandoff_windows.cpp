#include "platform/printhandoff.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace pomiro {

std::optional<PrintDestination> defaultPrintDestination()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return std::nullopt;
    // Windows' printers take painted pages, not PDF: the complete pages are painted once more, at
    // the printer's own resolution.
    const QString name = printer.printerName();
    return PrintDestination{
        printer.defaultPageSize(),
        [name](const QString &, const QPageSize &paper, const PaintOnPrinter &pages) {
            const QPrinterInfo info = QPrinterInfo::printerInfo(name);
            if (info.isNull() || !pages)
                return false;
            QPrinter device(info, QPrinter::HighResolution);
            device.setDocName(kPrintJobTitle);
            device.setCreator(kPrintJobTitle);
            return pages(device, paper);
        }};
}

} // namespace pomiro
