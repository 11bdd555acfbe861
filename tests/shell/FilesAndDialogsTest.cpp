#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <csignal>

#include "core/ProblemFile.h"
#include "shell/FileFields.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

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

TEST_F(FilesAndDialogsTest, SaveWritesTheProblemUnderTheProposedName) {
    const QString folder = scratch("nombres/");
    QDir().mkpath(folder);
    const std::pair<std::string, std::string> cases[] = {
        {"Problema 1", "Problema 1"},
        {"Caso \"A\"", "Caso 'A'"},
        {"\"A\" \"B\"", "'A' 'B'"},
        {"~/casa", "__casa"},
        {"a*b?[c]", "a*b?[c]"},
        {"x..y", "x..y"},
        {"  con blancos  ", "  con blancos  "},
        {std::string(300, 'a'), std::string(255, 'a')},
        // Two bytes each: the name keeps whole characters.
        {repeated("ñ", 200), repeated("ñ", 127)},
        {"año" + repeated("e\u0301", 100), "año" + repeated("e\u0301", 83)},
    };
    for (const auto& [title, name] : cases) {
        SCOPED_TRACE(title);
        type("Título", title);
        EXPECT_EQ(clickAndChoose("guardar", folder), "");
        const QString path = folder + toQt(name);
        ASSERT_TRUE(QFile::exists(path));
        ProblemWriter firstLine;
        firstLine.write(title);
        EXPECT_THAT(readFile(path), testing::StartsWith(firstLine.bytes()));
        QFile::remove(path);
    }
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
    EXPECT_EQ(clickAndChoose("guardar", scratch("no/such/folder/problema")), kCouldNotSave);
}

TEST_F(FilesAndDialogsTest, LoadingIsAllOrNothingAndIgnoresFurtherLines) {
    const std::string before = save();
    EXPECT_EQ(load(withLine(example(), 18, "\"no\"")), kCouldNotOpen);
    EXPECT_EQ(save(), before);
    EXPECT_EQ(load(example() + "notas del profesor\n"), "");
    EXPECT_EQ(save(), example());
}

TEST_F(FilesAndDialogsTest, AFileThatCantBeReadIsToldFromOneThatHoldsNoProblem) {
    const std::string before = save();
    const auto written = [this](const QString& name, const std::string& contents) {
        QFile file(scratch(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents.data(), std::ssize(contents));
        return file.fileName();
    };
    const QString pipe = scratch("tubería");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const QString huge = written("enorme", example());
    ASSERT_TRUE(QFile::resize(huge, kLargestProblemFile + 1));
    const QString locked = written("cerrado", example());
    QFile::setPermissions(locked, {});

    std::vector<std::pair<QString, std::string>> cases = {
        {pipe, kCouldNotRead},
        {"/dev/zero", kCouldNotRead},
        // It opens, and fails as it is read.
        {"/proc/self/mem", kCouldNotRead},
        {huge, kCouldNotRead},
        {written("binario", example() + std::string("\0", 1)), kCouldNotOpen},
        {written("apuntes", "Apuntes del tema 3\n"), kCouldNotOpen},
        {written("vacío", ""), kCouldNotOpen},
    };
    // Whoever may read anything can't be kept out of a file.
    if (geteuid() != 0) cases.emplace_back(locked, kCouldNotRead);
    for (const auto& [path, message] : cases) {
        EXPECT_EQ(clickAndChoose("abrir", path), message) << path.toStdString();
        EXPECT_EQ(save(), before);
    }
}

TEST_F(FilesAndDialogsTest, CancellingPrintsNothingAndAFailingPrinterIsReported) {
    load(example());
    click("Resolver");
    // Printing in spite of the cancel would go to a printer that isn't there, and say so.
    EXPECT_EQ(clickAndChoose("Imprimir", {}), "");
    EXPECT_EQ(clickAndChoose("Imprimir", scratch("no/such/folder.pdf")), kCouldNotPrint);
}

TEST(FileFields, ACountIsSavedAsTheEntryThatItSpells) {
    CountList list(nullptr, "count", 2, 5);
    ProblemWriter writer;
    FileFields saving(writer);
    for (const char* typed : {"2", "4.0", " 5", "03", "4e0", "9", "1", "2.5", "x", ""}) {
        list.setEditText(typed);
        saving.position(&list);
    }
    EXPECT_EQ(writer.bytes(), fileOf({"0", "2", "3", "1", "2", "-1", "-1", "-1", "-1", "-1"}));

    for (const auto& [line, text] : {std::pair{"0", "2"}, {"-1", ""}}) {
        ProblemReader reader(line);
        FileFields(reader).position(&list).apply();
        EXPECT_EQ(list.value(), text);
    }
}

}  // namespace
}  // namespace tremio
