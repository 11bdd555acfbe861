#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A problem file is plain text with one value on each line: a text in double quotes (a quote inside it doubled), a
// whole number bare, a yes/no value as #TRUE# or #FALSE#.
namespace tremio {

/// Far above any real problem; a larger file is refused unread.
inline constexpr std::size_t kLargestProblemFile = 4 << 20;

/// A file that can't be read or written, or that is not a problem of the technique at hand.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file whose contents could not be had at all, as opposed to one that was read and holds no such problem.
class UnreadableFile : public FileError {
public:
    using FileError::FileError;
};

class ProblemWriter {
public:
    void write(const std::string& text);
    void write(int whole);
    void write(bool flag);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// Hands out the values one after another. Each read throws FileError if the next line is missing or of another kind.
class ProblemReader {
public:
    /// Throws UnreadableFile for a huge file, and FileError for a binary one.
    explicit ProblemReader(std::string_view bytes);

    void read(std::string& text);
    void read(int& whole);
    void read(bool& flag);

    /// Whether nothing but white space is left.
    bool atEnd() const;

private:
    std::string_view nextLine();

    std::string text_;
    std::size_t offset_ = 0;
};

}  // namespace tremio
