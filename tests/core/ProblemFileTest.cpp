#include "core/ProblemFile.h"

#include <gmock/gmock.h>

namespace tremio {
namespace {

template <typename Value>
Value next(ProblemReader& reader) {
    Value value{};
    reader.read(value);
    return value;
}

template <typename Value>
Value first(std::string_view bytes) {
    ProblemReader reader(bytes);
    return next<Value>(reader);
}

TEST(ProblemFile, ReadsBackWhatItWrites) {
    const std::string title = "\"Tubo\" de 2\"\", ñ ";
    ProblemWriter writer;
    writer.write(title);
    writer.write(-1);
    writer.write(true);
    writer.write(std::string("pegado\r\n"));
    EXPECT_EQ(writer.bytes(), "\"\"\"Tubo\"\" de 2\"\"\"\", ñ \"\n-1\n#TRUE#\n\"pegado  \"\n");

    ProblemReader reader(writer.bytes());
    EXPECT_EQ(next<std::string>(reader), title);
    EXPECT_EQ(next<int>(reader), -1);
    EXPECT_TRUE(next<bool>(reader));
    EXPECT_FALSE(reader.atEnd());
    next<std::string>(reader);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_THROW(next<std::string>(reader), FileError);
}

TEST(ProblemFile, ReadsEitherEncodingAndLineEnd) {
    for (const char* bytes : {"\"Año €\"", "\xEF\xBB\xBF\"Año €\"\r\n", "\"A\xF1o \x80\"\r\n1\r\n"}) {
        EXPECT_EQ(first<std::string>(bytes), "Año €");
    }
}

TEST(ProblemFile, RefusesAValueOfAnotherKind) {
    for (const char* bytes : {"", "\n", "3", "#TRUE#", "\"", "\"cortado"}) {
        EXPECT_THROW(first<std::string>(bytes), FileError) << bytes;
    }
    for (const char* bytes : {"\n", "\"3\"", "2.5", "99999999999"}) EXPECT_THROW(first<int>(bytes), FileError) << bytes;
    for (const char* bytes : {"1", "\"#TRUE#\"", "#TRU"}) EXPECT_THROW(first<bool>(bytes), FileError) << bytes;
}

TEST(ProblemFile, RefusesBinaryAndHugeFiles) {
    EXPECT_THROW(first<int>(std::string("1\n\0", 3)), FileError);
    EXPECT_THROW(first<int>("1" + std::string(kLargestProblemFile, '\n')), FileError);
}

}  // namespace
}  // namespace tremio
