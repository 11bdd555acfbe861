#include <sys/resource.h>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <csignal>

#include "shell/FileFields.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

class FilesAndDialogsTest : public WindowTest {
protected:
    FilesAndDialogsTest() { open("TeoriaColas"); }
};

TEST_F(FilesAndDialogsTest, AMessageHasOneSpanishButton) {
    std::string seen;
    inspectDialog = [&](QDialog& box) {
        seen = box.windowTitle().toStdString();
        for (const auto* button : dynamic_cast<QMessageBox&>(box).buttons()) {
            seen += ' ' + button->text().remove('&').toStdString();
        }
    };
    click("Resolver");
    EXPECT_EQ(seen, "Error Aceptar");
}

TEST_F(FilesAndDialogsTest, TheTitleIsProposedAsAHarmlessNameAndEveryFileIsListed) {
    type("Título", "../notas\\2/3");
    QString proposed;
    inspectDialog = [&](QDialog& dialog) {
        proposed = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
        EXPECT_EQ(dialog.findChild<QFileSystemModel*>()->nameFilters(), QStringList{"*"});
    };
    EXPECT_EQ(clickAndChoose("guardar", {}), "");
    EXPECT_EQ(proposed.toStdString(), ".._notas_2_3");
    EXPECT_EQ(clickAndChoose("abrir", {}), "");
}

TEST_F(FilesAndDialogsTest, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    const QString path = scratch("problema");
    clickAndChoose("guardar", path);
    const std::string before = readFile(path);
    type("Título", "Otro problema");

    // The disk is full after 50 bytes.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{50, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string message = clickAndChoose("guardar", path);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(message, kCouldNotSave);
    EXPECT_EQ(readFile(path), before);
}

TEST_F(FilesAndDialogsTest, LoadingIsAllOrNothingAndIgnoresFurtherLines) {
    const std::string before = save();
    EXPECT_EQ(load(withLine(example(), 18, "\"no\"")), kCouldNotOpen);
    EXPECT_EQ(save(), before);
    EXPECT_EQ(load(example() + "notas del profesor\n"), "");
    EXPECT_EQ(save(), example());
}

TEST_F(FilesAndDialogsTest, CancellingPrintsNothingAndAFailingPrinterIsReported) {
    load(example());
    click("Resolver");
    // Printing in spite of the cancel would go to a printer that isn't there, and say so.
    EXPECT_EQ(clickAndChoose("Imprimir", {}), "");
    EXPECT_EQ(clickAndChoose("Imprimir", scratch("no/such/folder.pdf")), kCouldNotPrint);
}

TEST(FileFields, ATypedCountIsSavedAsItsEntry) {
    ComboBox list(nullptr, "count", ComboBox::Typing::Allowed, countEntries(2, 5));
    ProblemWriter writer;
    FileFields saving(writer);
    list.choose(0);
    for (const char* typed : {"4", "9"}) {
        list.setEditText(typed);
        saving.position(&list);
    }
    EXPECT_EQ(writer.bytes(), "2\n-1\n");

    for (const auto& [line, text] : {std::pair{"0", "2"}, {"-1", ""}}) {
        ProblemReader reader(line);
        FileFields(reader).position(&list).apply();
        EXPECT_EQ(list.value(), text);
    }
}

}  // namespace
}  // namespace tremio
