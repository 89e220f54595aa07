// The list's 印刷 and PDF で保存: the pages reach the printer's queue whole and on its paper, or
// the user is told and may save them as a PDF; a PDF is proposed as ぽみろ一覧.pdf in the data
// file's folder and written in one step.
#include "list_window/listprinting.h"

#include "list_window/entrylistmodel.h"
#include "list_window/listreport.h"
#include "platform/fonts.h"
#include "tests/support/cases.h"
#include "tests/support/environment.h"
#include "tests/support/fsfaults.h"
#include "tests/support/messageboxes.h"
#include "tests/support/pdftext.h"
#include "tests/support/pdfwords.h"
#include "tests/support/qtapp.h"
#include "tests/support/samples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pomiro;
using namespace Qt::StringLiterals;
using pomiro::testing::Box;
using pomiro::testing::Described;
using pomiro::testing::MessageBoxes;
using pomiro::testing::whatName;

namespace {

const QString kSaveAsPdf = u"PDFで保存…"_s;
const QString kPrintFailed =
    u"印刷できませんでした。プリンターを設定してから、もう一度お試しください。"_s;

// Two entries: the printed page is later searched for 禁煙 and the saved PDF for コーヒー, so both must
// land on the single page the list makes.
ListReport sampleReport()
{
    const Entries entries{{u"禁煙"_s, pomiro::testing::k500ADay},
                          {u"コーヒー"_s, pomiro::testing::everyPeriod(u"\\300"_s)}};
    const EntryListModel model(entries);
    return makeListReport(model);
}

struct HandedOff
{
    QString path;
    QList<pomiro::testing::PdfPageWords> pages;
    QPageSize paper;
};

// One printing scenario: whether a printer exists, whether its queue accepts the job, which
// failure-box button is clicked and how the save dialog answers, with the expected outcome.
struct PrintCase : Described
{
    bool havePrinter;
    bool queueTakesIt;
    bool chooseSave; // in the failure message, the button that saves a PDF instead
    bool answer;     // the save dialog answered with a file, not cancelled
    // The value print is expected to return: true when printed or saved, false when the user stops
    // at OK or cancels.
    bool result;
    // A4 turned sideways is 841.9 by 595.3, and Letter turned sideways is 792 by 612.
    QSizeF savedPage; // points; empty: nothing saved
};

class PrintingTheList : public ::testing::TestWithParam<PrintCase>
{};

TEST_P(PrintingTheList, ReachesThePrinterOrOffersAPdf)
{
    const PrintCase &c = GetParam();
    pomiro::testing::application();
    fonts::registerSubstitutes();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Pointing TMPDIR at an empty spool folder lets the last check catch any temporary file that
    // print leaves behind.
    ASSERT_TRUE(QDir(tmp.path()).mkdir(u"spool"_s));
    ASSERT_TRUE(QDir(tmp.path()).mkdir(u"data"_s));
    const pomiro::testing::Environment spool("TMPDIR", tmp.filePath(u"spool"_s).toLocal8Bit());
    const QString folder = tmp.filePath(u"data"_s);

    QList<HandedOff> handedOff;
    QStringList proposed;
    MessageBoxes boxes;
    if (c.chooseSave)
        boxes.clicks << kSaveAsPdf;
    // A name other than the proposed ぽみろ一覧.pdf, so the checks show the PDF goes where the dialog
    // answered and not where it proposed.
    const QString target = folder + u"/一覧の控え.pdf"_s;
    const PdfPrinting printing(
        [&]() -> std::optional<PrintDestination> {
            if (!c.havePrinter)
                return std::nullopt;
            return PrintDestination{
                QPageSize(QPageSize::Letter),
                [&](const QString &pdf, const QPageSize &paper, const PaintOnPrinter &) {
                    // The pages are read here, while the spooled file still exists.
                    handedOff.append({pdf, pomiro::testing::readPdfPages(pdf), paper});
                    return c.queueTakesIt;
                }};
        },
        [] { return QDate(2009, 1, 5); },
        [&](QWidget *, const QString &path) {
            proposed << path;
            return c.answer ? target : QString();
        });

    // The folder given to listPrintable is where the save dialog's proposal is expected to point.
    EXPECT_EQ(printing.print(nullptr, listPrintable(sampleReport(), printing.today(), folder)),
              c.result);

    // The printer has the pages whenever there is one, on its Letter paper, turned sideways.
    ASSERT_EQ(handedOff.size(), c.havePrinter ? 1 : 0);
    if (c.havePrinter) {
        EXPECT_EQ(handedOff[0].paper.id(), QPageSize::Letter);
        ASSERT_EQ(handedOff[0].pages.size(), 1);
        // A Letter page is 612 by 792 points, so 792 wide by 612 high means the list was laid out
        // landscape.
        EXPECT_NEAR(handedOff[0].pages[0].size.width(), 792, 1);
        EXPECT_NEAR(handedOff[0].pages[0].size.height(), 612, 1);
        QStringList words;
        for (const auto &w : handedOff[0].pages[0].words)
            words << w.text;
        EXPECT_TRUE(words.contains(u"禁煙"_s) && words.contains(u"全合計"_s))
            << words.join(u' ').toStdString();
        // The spooled PDF must be removed after the hand-off, whether or not the queue took it.
        EXPECT_FALSE(QFile::exists(handedOff[0].path));
    }

    // Success is silent; a failure is told as the letters tell it, with the way out beside OK.
    const bool printed = c.havePrinter && c.queueTakesIt;
    if (printed) {
        EXPECT_TRUE(boxes.shown.isEmpty());
    } else {
        // Both a missing printer and a refusing queue produce the same warning, with the same text
        // and buttons.
        ASSERT_FALSE(boxes.shown.isEmpty());
        EXPECT_EQ(boxes.shown[0].box, Box::Warning);
        EXPECT_EQ(boxes.shown[0].title, u"印刷エラー"_s);
        EXPECT_EQ(boxes.shown[0].text, kPrintFailed);
        EXPECT_EQ(boxes.shown[0].buttons, (QStringList{u"OK"_s, kSaveAsPdf}));
    }
    // The dialog is opened only when the save button was clicked, and exactly once.
    EXPECT_EQ(proposed, c.chooseSave ? QStringList{folder + u"/ぽみろ一覧.pdf"_s} : QStringList());

    const bool saved = !c.savedPage.isEmpty();
    // Listing hidden files too means a leftover temporary file beside the saved one makes this
    // comparison fail.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              saved ? QStringList{u"一覧の控え.pdf"_s} : QStringList());
    if (saved) {
        // The first box is the print warning and the second reports where the PDF was written.
        ASSERT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[1].box, Box::Information);
        EXPECT_EQ(boxes.shown[1].text, u"「%1」に保存しました。"_s.arg(target));
        const auto pages = pomiro::testing::readPdfPages(target);
        ASSERT_EQ(pages.size(), 1);
        // With no printer the saved PDF uses the default A4; after a refusing queue it keeps that
        // printer's Letter paper.
        EXPECT_NEAR(pages[0].size.width(), c.savedPage.width(), 1);
        EXPECT_NEAR(pages[0].size.height(), c.savedPage.height(), 1);
        EXPECT_TRUE(pomiro::testing::pdfText(target).contains(u"コーヒー"_s));
    }
    // Nothing spooled for printing may remain after a print, a save or a cancel.
    EXPECT_TRUE(QDir(tmp.filePath(u"spool"_s)).isEmpty());
}

// "no printer, OK" clicks no save button, so print returns false and nothing is written.
INSTANTIATE_TEST_SUITE_P(
    Printers, PrintingTheList,
    ::testing::Values(
        PrintCase{{"printed"}, true, true, false, false, true, {}},
        PrintCase{{"no printer, OK"}, false, false, false, false, false, {}},
        PrintCase{{"no printer, saved on A4"}, false, false, true, true, true, {841.9, 595.3}},
        PrintCase{
            {"the queue refuses, saved on its paper"}, true, false, true, true, true, {792, 612}},
        PrintCase{{"the queue refuses, save cancelled"}, true, false, true, false, false, {}}),
    whatName);

struct SaveCase : Described
{
    bool answer;       // a file chosen in the dialog, not cancelled
    bool existingFile; // the chosen file is there already
};

class SavingTheList : public ::testing::TestWithParam<SaveCase>
{};

TEST_P(SavingTheList, ProposesTheListsFileAndSavesAllPages)
{
    const SaveCase &c = GetParam();
    pomiro::testing::application();
    fonts::registerSubstitutes();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QDir(tmp.path()).mkdir(u"spool"_s));
    const pomiro::testing::Environment spool("TMPDIR", tmp.filePath(u"spool"_s).toLocal8Bit());
    const QString target = tmp.filePath(u"ぽみろ一覧.pdf"_s);
    // A file with "old" in it checks both that a save replaces it and that a cancel leaves it
    // untouched.
    if (c.existingFile) {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }

    // 300 entries: several pages, all of them in the saved file.
    Entries entries;
    // 300 rows cannot fit on one page, and 習慣299 is the last of them, so finding it shows every
    // page was saved.
    for (int i = 0; i < 300; ++i)
        entries.append({u"習慣%1"_s.arg(i), pomiro::testing::k500ADay});
    const EntryListModel model(entries);

    QStringList proposed;
    // Counts printer lookups, because saving a PDF directly must never look for a printer.
    int printers = 0;
    MessageBoxes boxes;
    const PdfPrinting printing(
        [&]() -> std::optional<PrintDestination> {
            ++printers;
            return std::nullopt;
        },
        [] { return QDate(2009, 1, 5); },
        [&](QWidget *, const QString &path) {
            proposed << path;
            // Answering with the proposed path itself puts the saved file at target.
            return c.answer ? path : QString();
        });

    // saveAsPdf is expected to return true exactly when the dialog was answered.
    EXPECT_EQ(printing.saveAsPdf(
                  nullptr, listPrintable(makeListReport(model), printing.today(), tmp.path())),
              c.answer);

    EXPECT_EQ(printers, 0) << "saving a PDF asked for a printer";
    EXPECT_EQ(proposed, QStringList{target});
    if (c.answer) {
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].box, Box::Information);
        EXPECT_EQ(boxes.shown[0].title, u"PDFで保存"_s);
        const auto pages = pomiro::testing::readPdfPages(target);
        EXPECT_GT(pages.size(), 1);
        EXPECT_TRUE(pomiro::testing::pdfText(target).contains(u"習慣299"_s));
    } else {
        EXPECT_TRUE(boxes.shown.isEmpty());
        QFile file(target);
        // A file that cannot be opened reads back as empty, which is what a cancel with no earlier
        // file must leave.
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
                  c.existingFile ? QByteArray("old") : QByteArray());
    }
    EXPECT_TRUE(QDir(tmp.filePath(u"spool"_s)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, SavingTheList,
                         ::testing::Values(SaveCase{{"saved"}, true, false},
                                           SaveCase{{"an old file replaced"}, true, true},
                                           SaveCase{{"cancelled"}, false, false},
                                           SaveCase{{"cancelled, old file kept"}, false, true}),
                         whatName);

} // namespace
