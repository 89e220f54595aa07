// Where the system's printers take only painted pages (Windows), each document is painted a second
// time, onto the printer at the printer's own resolution. Those pages must be the PDF's pages: the
// same paper, the same page breaks, every word in its place. A QPdfWriter at 300 dpi stands in for
// the printer, so that pdftotext (poppler-utils) reads both back.
#include "core/entry.h"
#include "letters/letterprinting.h"
#include "list_window/entrylistmodel.h"
#include "list_window/listprinting.h"
#include "list_window/listreport.h"
#include "platform/pdfprinting.h"
#include "savings_window/savingspage.h"
#include "savings_window/savingsreport.h"
#include "tests/support/cases.h"
#include "tests/support/pdfwords.h"
#include "tests/support/qtapp.h"
#include "tests/support/samples.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace pomiro::testing {
namespace {

using namespace Qt::StringLiterals;

constexpr int kPrinterDotsPerInch = 600; // what most printers print at
const QDate kToday(2009, 1, 5);

Entries manyEntries(int count)
{
    Entries entries;
    for (int i = 1; i <= count; ++i)
        entries.append(entry(u"習慣%1"_s.arg(i), u"\\%1"_s.arg(i * 37)));
    return entries;
}

struct Document : Described
{
    std::function<Printable(const QString &folder)> make;
    QPageSize printerPaper;
    int pages;
};

class PrinterPages : public ::testing::TestWithParam<Document>
{};

TEST_P(PrinterPages, AreThePdfsPagesWordForWord)
{
    const Document &c = GetParam();
    application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString spooled = dir.filePath(u"spooled.pdf"_s);
    const QString printed = dir.filePath(u"printed.pdf"_s);
    QPageSize handedPaper;
    const auto printer = [&]() -> std::optional<PrintDestination> {
        return PrintDestination{
            c.printerPaper,
            [&](const QString &pdf, const QPageSize &paper, const PaintOnPrinter &pages) {
                handedPaper = paper;
                QFile out(printed);
                if (!QFile::copy(pdf, spooled) || !pages || !out.open(QIODevice::WriteOnly))
                    return false;
                QPdfWriter device(&out);
                device.setResolution(kPrinterDotsPerInch);
                return pages(device, paper);
            }};
    };
    const PdfPrinting printing(printer, [] { return kToday; });

    ASSERT_TRUE(printing.print(nullptr, c.make(dir.path())));

    EXPECT_EQ(handedPaper.id(), c.printerPaper.id());
    const QList<PdfPageWords> expected = readPdfPages(spooled);
    const QList<PdfPageWords> actual = readPdfPages(printed);
    ASSERT_EQ(expected.size(), c.pages) << "pdftotext (poppler-utils)";
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype page = 0; page < expected.size(); ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_EQ(actual[page].size, expected[page].size);
        ASSERT_EQ(actual[page].words.size(), expected[page].words.size());
        // A font's height is rounded to the device's pixels, so each line may move by a fraction
        // of a point from the PDF's; down a whole page that stays within a hundredth of it.
        const double slack = expected[page].size.height() / 100;
        for (qsizetype i = 0; i < expected[page].words.size(); ++i) {
            const PdfWord &want = expected[page].words[i];
            const PdfWord &got = actual[page].words[i];
            EXPECT_EQ(got.text, want.text);
            EXPECT_LT(std::abs(got.xMin - want.xMin), slack) << want.text.toStdString();
            EXPECT_LT(std::abs(got.yMin - want.yMin), slack) << want.text.toStdString();
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Documents, PrinterPages, ::testing::Values(
        Document{{"a letter on A4"}, [](const QString &) {
                     return *letters::letterPrintable(0, u"禁煙"_s, k500ADay, kToday); },
                 QPageSize(QPageSize::A4), 1},
        Document{{"a long list on Letter paper"}, [](const QString &folder) {
                     const EntryListModel model(manyEntries(70));
                     return listPrintable(makeListReport(model), kToday, folder); },
                 QPageSize(QPageSize::Letter), 3},
        Document{{"the savings plan on B5"}, [](const QString &folder) {
                     return savingsPrintable(makeSavingsReport(manyEntries(3), true, 30), kToday, folder); },
                 QPageSize(QPageSize::B5), 1}),
    whatName);
// clang-format on

} // namespace
} // namespace pomiro::testing
