#include "PlyTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
  //! What one read saw: the error texts and every callback in order.
  struct ReadLog
  {
    std::vector<std::string> Errors;
    struct Call
    {
      std::string Property;
      long Instance;
      long Length;
      long Index;
      double Value;
    };
    std::vector<Call> Calls;
    long StopAfter = -1; // the callback returns 0 at this call
  };

  void logError(p_ply thePly, const char* theMessage)
  {
    void* aData = nullptr;
    ASSERT_EQ(1, ply_get_ply_user_data(thePly, &aData, nullptr));
    static_cast<ReadLog*>(aData)->Errors.emplace_back(theMessage);
  }

  int logValue(p_ply_argument theArg)
  {
    void* aData = nullptr;
    long anIData = 0;
    ply_get_argument_user_data(theArg, &aData, &anIData);
    ReadLog* aLog = static_cast<ReadLog*>(aData);
    p_ply_property aProperty = nullptr;
    p_ply_element anElement = nullptr;
    ReadLog::Call aCall;
    ply_get_argument_property(theArg, &aProperty, &aCall.Length, &aCall.Index);
    ply_get_argument_element(theArg, &anElement, &aCall.Instance);
    const char* aName = nullptr;
    ply_get_property_info(aProperty, &aName, nullptr, nullptr, nullptr);
    aCall.Property = aName;
    aCall.Value = ply_get_argument_value(theArg);
    aLog->Calls.push_back(aCall);
    return long(aLog->Calls.size()) == aLog->StopAfter ? 0 : 1;
  }

  //! Reads theText through a memory stream, errors to theErrorCb with
  //! theLog, the callbacks registered by theRegister(ply) once the header is read.
  template <class LogT, class RegisterFunc>
  bool readTextWith(const std::string& theText, p_ply_error_cb theErrorCb, LogT& theLog, const RegisterFunc& theRegister)
  {
    FILE* aFile = fmemopen(const_cast<char*>(theText.data()), theText.size(), "rb");
    if (aFile == nullptr)
      return false;
    p_ply aPly = ply_open_from_file(aFile, theErrorCb, 0, &theLog);
    bool isOk = ply_read_header(aPly) == 1;
    if (isOk)
    {
      theRegister(aPly);
      isOk = ply_read(aPly) == 1;
    }
    ply_close(aPly);
    std::fclose(aFile);
    return isOk;
  }

  //! Reads theText through a memory stream, registering every property.
  bool readText(const std::string& theText, ReadLog& theLog)
  {
    return readTextWith(theText, logError, theLog,
                        [&](p_ply thePly) { PlyTestTools::SetCallbackOnEveryProperty(thePly, logValue, &theLog); });
  }

  //! A small mesh: vertex (x, y, z float, red uchar), face (list uchar uint).
  const float THE_COORDS[3][3] = {{0.1f, -2.5e-7f, 3.0f}, {1.0f / 3.0f, 1e30f, -0.0f}, {123456.789f, 7.0f, 8.5f}};

  std::string writeMesh(const e_ply_storage_mode theMode)
  {
    char* aData = nullptr;
    size_t aSize = 0;
    FILE* aFile = open_memstream(&aData, &aSize);
    ReadLog aLog;
    p_ply aPly = ply_create_to_file(aFile, theMode, logError, 0, &aLog);
    EXPECT_EQ(1, ply_add_comment(aPly, "made by a test"));
    EXPECT_EQ(1, ply_add_obj_info(aPly, "info line"));
    EXPECT_EQ(1, ply_add_element(aPly, "vertex", 3));
    EXPECT_EQ(1, ply_add_scalar_property(aPly, "x", PLY_FLOAT));
    EXPECT_EQ(1, ply_add_scalar_property(aPly, "y", PLY_FLOAT));
    EXPECT_EQ(1, ply_add_scalar_property(aPly, "z", PLY_FLOAT));
    EXPECT_EQ(1, ply_add_scalar_property(aPly, "red", PLY_UCHAR));
    EXPECT_EQ(1, ply_add_element(aPly, "face", 2));
    EXPECT_EQ(1, ply_add_list_property(aPly, "vertex_index", PLY_UCHAR, PLY_UINT));
    EXPECT_EQ(1, ply_add_scalar_property(aPly, "q", PLY_DOUBLE));
    EXPECT_EQ(1, ply_write_header(aPly));
    for (int i = 0; i < 3; ++i)
    {
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(1, ply_write(aPly, THE_COORDS[i][c]));
      EXPECT_EQ(1, ply_write(aPly, 250 + i));
    }
    const double aFaces[] = {3, 0, 1, 2, 0.1, 0, 1e-300};
    for (const double aValue : aFaces)
      EXPECT_EQ(1, ply_write(aPly, aValue));
    EXPECT_EQ(1, ply_close(aPly));
    std::fclose(aFile);
    std::string aText(aData, aSize);
    std::free(aData);
    EXPECT_TRUE(aLog.Errors.empty());
    return aText;
  }

  struct ModeCase
  {
    const char* Name;
    e_ply_storage_mode Mode;
    const char* FormatLine;
  };

  class PlyFileModes : public ::testing::TestWithParam<ModeCase>
  {
  };
}

// Every storage mode reads back exactly what was written, in file order,
// lists announcing their length first with index -1.
TEST_P(PlyFileModes, WrittenDataReadsBackInOrder)
{
  const ModeCase& aCase = GetParam();
  const std::string aText = writeMesh(aCase.Mode);
  EXPECT_EQ(0u, aText.find(std::string("ply\n") + aCase.FormatLine + "\ncomment made by a test\nobj_info info line\n"
                           "element vertex 3\nproperty float x\n"));
  EXPECT_NE(std::string::npos, aText.find("element face 2\nproperty list uchar uint vertex_index\n"
                                           "property double q\nend_header\n"));

  ReadLog aLog;
  ASSERT_TRUE(readText(aText, aLog)) << (aLog.Errors.empty() ? "" : aLog.Errors[0]);
  ASSERT_EQ(12u + 7u, aLog.Calls.size());
  for (int i = 0; i < 3; ++i)
  {
    for (int c = 0; c < 3; ++c)
    {
      const ReadLog::Call& aCall = aLog.Calls[size_t(i * 4 + c)];
      EXPECT_EQ(std::string(1, char('x' + c)), aCall.Property);
      EXPECT_EQ(i, aCall.Instance);
      // floats come back bit-exact, in ascii too
      EXPECT_EQ(THE_COORDS[i][c], float(aCall.Value));
      EXPECT_EQ(std::signbit(THE_COORDS[i][c]), std::signbit(aCall.Value));
    }
    EXPECT_EQ(250 + i, aLog.Calls[size_t(i * 4 + 3)].Value);
  }
  const struct
  {
    const char* Property;
    long Length, Index;
    double Value;
  } anExpected[] = {{"vertex_index", 3, -1, 3}, {"vertex_index", 3, 0, 0}, {"vertex_index", 3, 1, 1},
                    {"vertex_index", 3, 2, 2},  {"q", 1, 0, 0.1},          {"vertex_index", 0, -1, 0},
                    {"q", 1, 0, 1e-300}};
  for (size_t i = 0; i < 7; ++i)
  {
    const ReadLog::Call& aCall = aLog.Calls[12 + i];
    EXPECT_EQ(anExpected[i].Property, aCall.Property) << i;
    EXPECT_EQ(anExpected[i].Length, aCall.Length) << i;
    EXPECT_EQ(anExpected[i].Index, aCall.Index) << i;
    EXPECT_EQ(anExpected[i].Value, aCall.Value) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PlyFileModes,
                         ::testing::Values(ModeCase{"Ascii", PLY_ASCII, "format ascii 1.0"},
                                           ModeCase{"Little", PLY_LITTLE_ENDIAN, "format binary_little_endian 1.0"},
                                           ModeCase{"Big", PLY_BIG_ENDIAN, "format binary_big_endian 1.0"}),
                         [](const ::testing::TestParamInfo<ModeCase>& theInfo) { return theInfo.param.Name; });

TEST(PlyFile, HeaderWalkReportsTypesCommentsAndCounts)
{
  const std::string aText = "ply\r\nformat ascii 1.0\r\ncomment  two blanks\r\ncomment\r\ncomment TextureFile a b.png\r\n"
                            "element vertex 2\r\nproperty double x\r\nproperty list int short idx\r\n"
                            "element edge 0\r\nend_header\r\n1.5 2 7 8\r\n-3e2 0\r\n";
  FILE* aFile = fmemopen(const_cast<char*>(aText.data()), aText.size(), "rb");
  ReadLog aLog;
  p_ply aPly = ply_open_from_file(aFile, logError, 0, &aLog);
  ASSERT_EQ(1, ply_read_header(aPly));
  std::vector<std::string> aComments;
  for (const char* aComment = ply_get_next_comment(aPly, nullptr); aComment != nullptr;
       aComment = ply_get_next_comment(aPly, aComment))
    aComments.emplace_back(aComment);
  EXPECT_EQ((std::vector<std::string>{" two blanks", "", "TextureFile a b.png"}), aComments);

  p_ply_element aVertex = ply_get_next_element(aPly, nullptr);
  const char* aName = nullptr;
  long aCount = -1;
  ply_get_element_info(aVertex, &aName, &aCount);
  EXPECT_STREQ("vertex", aName);
  EXPECT_EQ(2, aCount);
  p_ply_property anIdx = ply_get_next_property(aVertex, ply_get_next_property(aVertex, nullptr));
  e_ply_type aType, aLengthType, aValueType;
  ply_get_property_info(anIdx, &aName, &aType, &aLengthType, &aValueType);
  EXPECT_STREQ("idx", aName);
  EXPECT_EQ(PLY_LIST, aType);
  EXPECT_EQ(PLY_INT, aLengthType);
  EXPECT_EQ(PLY_SHORT, aValueType);
  EXPECT_EQ(nullptr, ply_get_next_property(aVertex, anIdx));

  EXPECT_EQ(2, ply_set_read_cb(aPly, "vertex", "x", logValue, &aLog, 5));
  EXPECT_EQ(0, ply_set_read_cb(aPly, "vertex", "y", logValue, &aLog, 5));
  EXPECT_EQ(0, ply_set_read_cb(aPly, "edge", "x", logValue, &aLog, 5));
  EXPECT_EQ(0, ply_set_read_cb(aPly, "face", "x", logValue, &aLog, 5));
  ASSERT_EQ(1, ply_read(aPly));
  ASSERT_EQ(2u, aLog.Calls.size());
  EXPECT_EQ(1.5, aLog.Calls[0].Value);
  EXPECT_EQ(-300.0, aLog.Calls[1].Value);
  EXPECT_EQ(1, ply_close(aPly));
  std::fclose(aFile);
}

TEST(PlyFile, CallbackReturningZeroAbortsTheRead)
{
  ReadLog aLog;
  aLog.StopAfter = 5;
  EXPECT_FALSE(readText(writeMesh(PLY_LITTLE_ENDIAN), aLog));
  EXPECT_EQ(5u, aLog.Calls.size());
  ASSERT_EQ(1u, aLog.Errors.size());
  EXPECT_EQ("Aborted by user", aLog.Errors[0]);
}

// Broken inputs fail with a message: truncated, wrong counts, huge counts,
// non-numbers, out-of-range values, too long lines and names.
TEST(PlyFile, BrokenInputsFailWithAMessage)
{
  const std::string aHead = "ply\nformat ascii 1.0\nelement vertex 2\nproperty float x\nproperty uchar c\n"
                            "element face 1\nproperty list uchar int vertex_indices\nend_header\n";
  std::string aHugeList = "ply\nformat binary_little_endian 1.0\nelement face 1\n"
                          "property list uint uint vertex_indices\nend_header\n";
  aHugeList += std::string("\xff\xff\xff\x7f", 4) + std::string(64, '\0');
  const std::string aTruncatedBinary = "ply\nformat binary_big_endian 1.0\nelement vertex 3\nproperty double x\n"
                                       "end_header\n"
                                       + std::string(20, '\1');
  const struct
  {
    const char* Name;
    std::string Text;
    bool HeaderFails;
  } aCases[] = {
    {"empty", "", true},
    {"not ply", "plx\nformat ascii 1.0\nend_header\n", true},
    {"no format", "ply\nelement vertex 1\nend_header\n", true},
    {"bad format", "ply\nformat binary_middle_endian 1.0\nend_header\n", true},
    {"bad version", "ply\nformat ascii 2.0\nend_header\n", true},
    {"no end_header", "ply\nformat ascii 1.0\nelement vertex 1\n", true},
    {"negative count", "ply\nformat ascii 1.0\nelement vertex -1\nend_header\n", true},
    {"huge count", "ply\nformat ascii 1.0\nelement vertex 99999999999\nend_header\n", true},
    {"bad type", "ply\nformat ascii 1.0\nelement vertex 1\nproperty float128 x\nend_header\n", true},
    {"float list length", "ply\nformat ascii 1.0\nelement f 1\nproperty list float int i\nend_header\n", true},
    {"property first", "ply\nformat ascii 1.0\nproperty float x\nend_header\n", true},
    {"unknown keyword", "ply\nformat ascii 1.0\nvertex 3\nend_header\n", true},
    {"long comment", "ply\nformat ascii 1.0\ncomment " + std::string(1024, 'c') + "\nend_header\n", true},
    {"long name", "ply\nformat ascii 1.0\nelement v 1\nproperty float " + std::string(256, 'n') + "\nend_header\n",
     true},
    {"truncated ascii", aHead + "1 2\n", false},
    {"not a number", aHead + "1 2 abc 3 3 0 1 1\n", false},
    {"real as integer", aHead + "1 2.5 2 3 3 0 1 1\n", false},
    {"uchar out of range", aHead + "1 256 2 3 3 0 1 1\n", false},
    {"negative list length", aHead + "1 2 2 3 -3 0 1 1\n", false},
    {"list longer than file", aHead + "1 2 2 3 200 0 1 1\n", false},
    {"long token", aHead + std::string(300, '7') + " 1 2 3 3 0 1 1\n", false},
    {"huge binary list", aHugeList, false},
    {"truncated binary", aTruncatedBinary, false},
  };
  for (const auto& aCase : aCases)
  {
    ReadLog aLog;
    EXPECT_FALSE(readText(aCase.Text, aLog)) << aCase.Name;
    ASSERT_EQ(1u, aLog.Errors.size()) << aCase.Name;
    EXPECT_FALSE(aLog.Errors[0].empty()) << aCase.Name;
    const bool isDataError = aLog.Errors[0].rfind("Error reading '", 0) == 0;
    EXPECT_EQ(!aCase.HeaderFails, isDataError) << aCase.Name << ": " << aLog.Errors[0];
  }
}

TEST(PlyFile, NanAndLongCommentJustBelowTheLimitAreRead)
{
  const std::string aText = "ply\nformat ascii 1.0\ncomment " + std::string(1023, 'c')
                            + "\nelement vertex 1\nproperty float x\nend_header\nnan\n";
  ReadLog aLog;
  ASSERT_TRUE(readText(aText, aLog));
  ASSERT_EQ(1u, aLog.Calls.size());
  EXPECT_TRUE(std::isnan(aLog.Calls[0].Value));
}

// Where the original library would stop the program, writing fails with a
// message and the handle stays usable.
TEST(PlyFile, WriterRefusesWhatItCannotWrite)
{
  char* aData = nullptr;
  size_t aSize = 0;
  FILE* aFile = open_memstream(&aData, &aSize);
  ReadLog aLog;
  p_ply aPly = ply_create_to_file(aFile, PLY_LITTLE_ENDIAN, logError, 0, &aLog);
  EXPECT_EQ(0, ply_add_property(aPly, "x", PLY_FLOAT, PLY_FLOAT, PLY_FLOAT)) << "property before element";
  EXPECT_EQ(1, ply_add_element(aPly, "vertex", 1));
  EXPECT_EQ(0, ply_add_comment(aPly, std::string(1024, 'c').c_str()));
  EXPECT_EQ(1, ply_add_comment(aPly, std::string(1023, 'c').c_str()));
  EXPECT_EQ(0, ply_add_comment(aPly, "two\nlines"));
  EXPECT_EQ(0, ply_add_scalar_property(aPly, std::string(256, 'n').c_str(), PLY_FLOAT));
  EXPECT_EQ(0, ply_add_scalar_property(aPly, "with blank", PLY_FLOAT));
  EXPECT_EQ(0, ply_add_list_property(aPly, "l", PLY_FLOAT, PLY_INT));
  EXPECT_EQ(1, ply_add_scalar_property(aPly, std::string(255, 'n').c_str(), PLY_UCHAR));
  EXPECT_EQ(6u, aLog.Errors.size());
  EXPECT_EQ(1, ply_write_header(aPly));
  EXPECT_EQ(0, ply_add_element(aPly, "late", 1));
  EXPECT_EQ(0, ply_write(aPly, 256.0)) << "does not fit a uchar";
  EXPECT_EQ(0, ply_write(aPly, 1.0)) << "the data is complete";
  EXPECT_EQ(0, ply_close(aPly)) << "a failed value fails the file";
  std::fclose(aFile);
  std::free(aData);
}

TEST(PlyFile, CloseFailsOnIncompleteData)
{
  char* aData = nullptr;
  size_t aSize = 0;
  FILE* aFile = open_memstream(&aData, &aSize);
  ReadLog aLog;
  p_ply aPly = ply_create_to_file(aFile, PLY_ASCII, logError, 0, &aLog);
  ply_add_element(aPly, "vertex", 2);
  ply_add_scalar_property(aPly, "x", PLY_FLOAT);
  ply_write_header(aPly);
  ply_write(aPly, 1.0);
  EXPECT_EQ(0, ply_close(aPly));
  ASSERT_FALSE(aLog.Errors.empty());
  std::fclose(aFile);
  std::free(aData);
}

TEST(PlyFile, OpenAndCreateReportMissingFiles)
{
  ReadLog aLog;
  EXPECT_EQ(nullptr, ply_open("/nonexistent/dir/file.ply", logError, 0, &aLog));
  EXPECT_EQ(nullptr, ply_create("/nonexistent/dir/file.ply", PLY_ASCII, logError, 0, &aLog));
  EXPECT_EQ(2u, aLog.Errors.size());
}

TEST(PlyFile, LargeAsciiFileCrossesBufferBoundaries)
{
  const std::string aPath = ::testing::TempDir() + "plyfile_large_" + std::to_string(long(::getpid())) + ".ply";
  const int aNb = 40000;
  {
    ReadLog aLog;
    p_ply aPly = ply_create(aPath.c_str(), PLY_ASCII, logError, 0, &aLog);
    ASSERT_NE(nullptr, aPly);
    ply_add_element(aPly, "vertex", aNb);
    ply_add_scalar_property(aPly, "x", PLY_DOUBLE);
    ply_write_header(aPly);
    for (int i = 0; i < aNb; ++i)
      ply_write(aPly, i * 1.0e-3 + 1.0 / 7.0);
    ASSERT_EQ(1, ply_close(aPly));
  }
  std::ifstream aStream(aPath, std::ios::binary);
  const std::string aText((std::istreambuf_iterator<char>(aStream)), std::istreambuf_iterator<char>());
  ReadLog aLog;
  ASSERT_TRUE(readText(aText, aLog));
  ASSERT_EQ(size_t(aNb), aLog.Calls.size());
  for (int i = 0; i < aNb; ++i)
    ASSERT_EQ(i * 1.0e-3 + 1.0 / 7.0, aLog.Calls[size_t(i)].Value) << i;
  std::remove(aPath.c_str());
}

namespace
{
  //! The values a values callback had, in order, and the errors.
  struct BlockLog
  {
    std::vector<std::string> Errors;
    std::vector<double> Values;
    long StopAfter = -1; // the callback returns 0 at this value
  };

  void logBlockError(p_ply thePly, const char* theMessage)
  {
    void* aData = nullptr;
    ply_get_ply_user_data(thePly, &aData, nullptr);
    static_cast<BlockLog*>(aData)->Errors.emplace_back(theMessage);
  }

  int logValues(p_ply_element, const double* theValues, const long theCount, void* theData)
  {
    BlockLog& aLog = *static_cast<BlockLog*>(theData);
    for (long aValue = 0; aValue < theCount; ++aValue)
    {
      aLog.Values.push_back(theValues[aValue]);
      if (long(aLog.Values.size()) == aLog.StopAfter)
        return 0;
    }
    return 1;
  }

  //! Reads theText with a values callback on every element.
  bool readTextInBlocks(const std::string& theText, BlockLog& theLog)
  {
    return readTextWith(theText, logBlockError, theLog, [&](p_ply thePly) {
      for (p_ply_element anElem = ply_get_next_element(thePly, nullptr); anElem != nullptr;
           anElem = ply_get_next_element(thePly, anElem))
      {
        const char* aName = nullptr;
        long aCount = 0;
        ply_get_element_info(anElem, &aName, &aCount);
        EXPECT_EQ(aCount, ply_set_read_values_cb(thePly, aName, logValues, &theLog));
      }
    });
  }

  //! Many rows of every type, long and empty lists: rows enough for the
  //! values to be read apart from the callback.
  std::string writeLargeMesh(const e_ply_storage_mode theMode)
  {
    char* aData = nullptr;
    size_t aSize = 0;
    FILE* aFile = open_memstream(&aData, &aSize);
    p_ply aPly = ply_create_to_file(aFile, theMode, nullptr, 0, nullptr);
    const int aNbRows = 40000;
    ply_add_element(aPly, "vertex", aNbRows);
    const e_ply_type aTypes[] = {PLY_CHAR, PLY_UCHAR, PLY_SHORT, PLY_USHORT, PLY_INT, PLY_UINT, PLY_FLOAT, PLY_DOUBLE};
    for (const e_ply_type aType : aTypes)
      ply_add_scalar_property(aPly, (std::string("p") + char('a' + int(aType))).c_str(), aType);
    ply_add_element(aPly, "face", aNbRows / 2);
    ply_add_list_property(aPly, "vertex_indices", PLY_UCHAR, PLY_INT);
    ply_add_scalar_property(aPly, "q", PLY_FLOAT);
    ply_add_list_property(aPly, "long", PLY_USHORT, PLY_DOUBLE);
    ply_write_header(aPly);
    for (int aRow = 0; aRow < aNbRows; ++aRow)
    {
      const double aValues[] = {double(aRow % 200 - 100), double(aRow % 256), double(aRow % 60000 - 30000),
                                double(aRow % 65536), -double(aRow) * 1001.0, double(aRow) * 77.0,
                                aRow * 0.25 - 3.0, aRow / 7.0};
      for (const double aValue : aValues)
        ply_write(aPly, aValue);
    }
    for (int aRow = 0; aRow < aNbRows / 2; ++aRow)
    {
      const int aNbCorners = aRow % 5 + 2;
      ply_write(aPly, aNbCorners);
      for (int aCorner = 0; aCorner < aNbCorners; ++aCorner)
        ply_write(aPly, aRow + aCorner * 3);
      ply_write(aPly, aRow * 0.5);
      // a list longer than a read buffer holds, now and then, and often none
      const int aLength = aRow % 4999 == 0 ? 9000 : aRow % 3;
      ply_write(aPly, aLength);
      for (int anItem = 0; anItem < aLength; ++anItem)
        ply_write(aPly, anItem * 0.125);
    }
    ply_close(aPly);
    std::fclose(aFile);
    std::string aText(aData, aSize);
    std::free(aData);
    return aText;
  }

  //! The values the property callbacks and the values callback have, their errors and results, are one.
  void expectSameAsPropertyCallbacks(const std::string& theText, const long theStopAfter)
  {
    ReadLog aByProperty;
    BlockLog aByBlocks;
    aByProperty.StopAfter = theStopAfter;
    aByBlocks.StopAfter = theStopAfter;
    const bool isReadByProperty = readText(theText, aByProperty);
    EXPECT_EQ(isReadByProperty, readTextInBlocks(theText, aByBlocks));
    EXPECT_EQ(aByProperty.Errors, aByBlocks.Errors);
    ASSERT_EQ(aByProperty.Calls.size(), aByBlocks.Values.size());
    for (size_t aValue = 0; aValue < aByBlocks.Values.size(); ++aValue)
      ASSERT_EQ(aByProperty.Calls[aValue].Value, aByBlocks.Values[aValue]) << "value " << aValue;
  }
}

// Values read in blocks are those the property callbacks have, one for one,
// and a file cut anywhere, a list too long for the file or a callback that
// stops ends the read with the same error after the same values.
namespace
{
  //! A file whose blocks are read against the property callbacks.
  struct BlockCase
  {
    const char* Name;
    std::function<std::string()> Make;
  };

  const BlockCase THE_BLOCK_CASES[] = {
    {"ascii", [] { return writeMesh(PLY_ASCII); }},
    {"little_endian", [] { return writeMesh(PLY_LITTLE_ENDIAN); }},
    {"big_endian", [] { return writeMesh(PLY_BIG_ENDIAN); }},
    {"large_little_endian", [] { return writeLargeMesh(PLY_LITTLE_ENDIAN); }},
    {"large_big_endian", [] { return writeLargeMesh(PLY_BIG_ENDIAN); }},
    {"large_ascii", [] { return writeLargeMesh(PLY_ASCII); }},
    {"list_longer_than_the_file",
     [] {
       return "ply\nformat binary_little_endian 1.0\nelement f 2\nproperty list uchar int i\n"
              "end_header\n" + std::string("\1\7\0\0\0\xff\1\0\0\0", 10);
     }},
  };

  //! One file each: the large ones are read whole and cut many times.
  class PlyFileBlocks : public ::testing::TestWithParam<BlockCase>
  {
  };
}

TEST_P(PlyFileBlocks, ValuesInBlocksAreThoseOfThePropertyCallbacks)
{
  const std::string aText = GetParam().Make();
  const size_t aDataStart = aText.find("end_header\n") + 11;
  const size_t aDataSize = aText.size() - aDataStart;
  expectSameAsPropertyCallbacks(aText, -1);
  // cut in a row, in a list, at a block's end; the small files at every byte
  std::vector<size_t> aCuts = {1, aDataSize / 3, aDataSize / 2 + 1, aDataSize - 1};
  for (size_t aCut = 0; aDataSize < 200 && aCut < aDataSize; ++aCut)
    aCuts.push_back(aCut);
  for (const size_t aCut : aCuts)
    expectSameAsPropertyCallbacks(aText.substr(0, aDataStart + std::min(aCut, aDataSize)), -1);
  for (const long aStop : {1L, 5L, 16384L, 16385L, 200000L})
    expectSameAsPropertyCallbacks(aText, aStop);
}

INSTANTIATE_TEST_SUITE_P(PlyFile, PlyFileBlocks, ::testing::ValuesIn(THE_BLOCK_CASES),
                         [](const ::testing::TestParamInfo<BlockCase>& theInfo) { return std::string(theInfo.param.Name); });
