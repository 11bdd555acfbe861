#include "platform/Files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <utility>

#include "core/ProblemFile.h"

namespace tremio {

std::string readProblemFile(const QString& path) {
    // A pipe or a device would never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || std::cmp_greater(file.size(), kLargestProblemFile) ||
        !file.open(QIODevice::ReadOnly)) {
        throw UnreadableFile("the file can't be read");
    }
    // One byte more than a problem can have tells a file that grew since its size was asked.
    const QByteArray bytes = file.read(kLargestProblemFile + 1);
    if (file.error() != QFileDevice::NoError || std::cmp_greater(bytes.size(), kLargestProblemFile)) {
        throw UnreadableFile("the file can't be read");
    }
    return bytes.toStdString();
}

void writeProblemFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    // Left to flush by itself, commit() overlooks a full disk and puts the cut file in place.
    const bool saved = bytes.size() <= kLargestProblemFile && file.open(QIODevice::WriteOnly | QIODevice::Text) &&
                       file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.flush() &&
                       file.commit();
    if (!saved) throw FileError("the file can't be written");
}

}  // namespace tremio
