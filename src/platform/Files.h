#pragma once

#include <QString>
#include <string>

namespace tremio {

/// Throws UnreadableFile unless the path names an ordinary, readable file no larger than a problem can be.
std::string readProblemFile(const QString& path);

/// Writes all of it or nothing: when it throws FileError, an existing file is still whole.
void writeProblemFile(const QString& path, const std::string& bytes);

}  // namespace tremio
