// Infinite and NaN numbers never reach a written file: readers drop the
// nodes holding them, writers refuse a position that overflows on its way
// out, and normals that are no direction are written as directions.

#include "ExchangeTestTools.h"
#include "../kernel/Exchange/RWGltf_TestTools.hxx"

#include "ply/PlyTestTools.h"

#include <Tools.h>

#include <Interface_Static.hxx>

#include <cctype>
#include <cmath>
#include <cstring>
#include <sstream>

namespace
{
  //! A word of a text file that is an infinite or NaN number as C and most tools write them.
  bool isNonFiniteWord(std::string theWord)
  {
    for (char& aChar : theWord)
      aChar = char(std::tolower((unsigned char)aChar));
    if (!theWord.empty() && (theWord[0] == '-' || theWord[0] == '+'))
      theWord.erase(0, 1);
    return theWord.compare(0, 3, "nan") == 0 || theWord.compare(0, 3, "inf") == 0;
  }

  //! The non-finite numbers found in the text of a written file: its words,
  //! and the numbers of a JSON text (split at its punctuation too).
  int countNonFiniteWords(const std::string& theText)
  {
    std::string aText = theText;
    for (char& aChar : aText)
      if (aChar == ',' || aChar == ':' || aChar == '[' || aChar == ']' || aChar == '{' || aChar == '}')
        aChar = ' ';
    std::istringstream aWords(aText);
    int aCount = 0;
    for (std::string aWord; aWords >> aWord;)
      aCount += isNonFiniteWord(aWord) ? 1 : 0;
    return aCount;
  }

  //! The floats of a binary STL that are not finite.
  int countNonFiniteStl(const std::string& theData)
  {
    int aCount = 0;
    for (size_t aRecord = 84; aRecord + 50 <= theData.size(); aRecord += 50)
      for (size_t aFloat = 0; aFloat < 12; ++aFloat)
      {
        float aValue = 0.0f;
        std::memcpy(&aValue, theData.data() + aRecord + 4 * aFloat, 4);
        aCount += std::isfinite(aValue) ? 0 : 1;
      }
    return aCount;
  }

  //! Every value of every property of a PLY file (text or binary) that is not finite; -1 when it cannot be read.
  int countNonFinitePly(const std::string& thePath)
  {
    p_ply aPly = ply_open(thePath.c_str(), nullptr, 0, nullptr);
    if (aPly == nullptr || !ply_read_header(aPly))
    {
      ply_close(aPly);
      return -1;
    }
    int aCount = 0;
    PlyTestTools::SetCallbackOnEveryProperty(aPly, [](p_ply_argument theArg) {
      void* aCounter = nullptr;
      ply_get_argument_user_data(theArg, &aCounter, nullptr);
      *static_cast<int*>(aCounter) += std::isfinite(ply_get_argument_value(theArg)) ? 0 : 1;
      return 1;
    }, &aCount);
    const bool isRead = ply_read(aPly) != 0;
    ply_close(aPly);
    return isRead ? aCount : -1;
  }

  struct OutputCase
  {
    const char* Name;
    FileFormat Format;
    const char* FileName;
  };

  const OutputCase THE_OUTPUTS[] = {
    {"STL", FileFormat_STL, "out.stl"},   {"OBJ", FileFormat_OBJ, "out.obj"},   {"PLY", FileFormat_PLY, "out.ply"},
    {"OFF", FileFormat_OFF, "out.off"},   {"MSH", FileFormat_MSH, "out.msh"},   {"glTF", FileFormat_glTF, "out.gltf"},
    {"GLB", FileFormat_glb, "out.glb"},
  };

  //! The non-finite numbers of what a writer left at thePath (and beside it).
  int countNonFiniteOutput(const OutputCase& theOutput, const std::filesystem::path& thePath)
  {
    const std::string aData = IETest::ReadFile(thePath);
    switch (theOutput.Format)
    {
      case FileFormat_STL:
        return countNonFiniteStl(aData);
      case FileFormat_PLY:
        return countNonFinitePly(thePath.string());
      case FileFormat_glb:
      {
        // The JSON chunk; the binary data are the validator's business.
        uint32_t aJsonLength = 0;
        if (aData.size() >= 20)
          std::memcpy(&aJsonLength, aData.data() + 12, 4);
        return countNonFiniteWords(aData.substr(20, std::min<size_t>(aJsonLength, aData.size() - 20)));
      }
      default:
        return countNonFiniteWords(aData);
    }
  }

  struct InputCase
  {
    const char* Name;
    const char* FileName;
    std::string Data;
  };

  //! A binary STL of two triangles: one with an infinite corner, one with a NaN normal.
  std::string binaryStl()
  {
    const float aNaN = std::numeric_limits<float>::quiet_NaN(), anInf = std::numeric_limits<float>::infinity();
    const float aRecords[2][12] = {{0, 0, 0, 0, 0, 0, anInf, 0, 0, 0, 1, 0},
                                   {aNaN, aNaN, aNaN, 0, 0, 0, 1, 0, 0, 0, 1, 0}};
    std::string aData(80, ' ');
    const uint32_t aCount = 2;
    aData.append(reinterpret_cast<const char*>(&aCount), 4);
    for (const auto& aRecord : aRecords)
    {
      aData.append(reinterpret_cast<const char*>(aRecord), sizeof(aRecord));
      aData.append("  ", 2);
    }
    return aData;
  }

  const InputCase THE_INPUTS[] = {
    {"OFF", "in.off",
     "OFF\n6 3 0\n0 0 0\n1 0 0\n0 1 0\n1e309 0 0\n1 1 nan\n1 1 0\n3 0 1 2\n3 1 3 2\n3 1 5 4\n3 1 5 2\n"},
    {"STL text", "in.stl",
     "solid s\n facet normal nan nan nan\n  outer loop\n   vertex 0 0 0\n   vertex 1 0 0\n   vertex 0 1 0\n  endloop\n"
     " endfacet\n facet normal 0 0 0\n  outer loop\n   vertex 0 0 0\n   vertex 1e309 0 0\n   vertex 0 1 0\n  endloop\n"
     " endfacet\nendsolid s\n"},
    {"STL binary", "in_binary.stl", binaryStl()},
    {"PLY", "in.ply",
     "ply\nformat ascii 1.0\nelement vertex 5\nproperty float x\nproperty float y\nproperty float z\n"
     "property float nx\nproperty float ny\nproperty float nz\nproperty float quality\n"
     "element face 2\nproperty list uchar int vertex_indices\nend_header\n"
     "0 0 0 nan nan nan nan\n1 0 0 0 0 0 inf\n0 1 0 0 0 1 1\n1e309 0 0 0 0 1 1\n1 1 0 0 0 1 -inf\n"
     "3 0 1 2\n3 1 3 2\n"},
    {"OBJ", "in.obj",
     "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1e309 0 0\nvn nan nan nan\nvn 0 0 0\nvn 0 0 1\nvt nan 0\n"
     "f 1/1/1 2/1/2 3/1/3\nf 2//3 4//3 3//3\n"},
    {"PTS", "in.pts", "3\n0 0 0\n1e309 2 3\nnan 1 1\n"},
    {"AMF (Assimp)", "in.amf",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<amf><object id=\"1\"><mesh><vertices>"
     "<vertex><coordinates><x>0</x><y>0</y><z>0</z></coordinates></vertex>"
     "<vertex><coordinates><x>1</x><y>0</y><z>0</z></coordinates></vertex>"
     "<vertex><coordinates><x>0</x><y>1</y><z>0</z></coordinates></vertex>"
     "<vertex><coordinates><x>1e39</x><y>1</y><z>0</z></coordinates></vertex></vertices>"
     "<volume><triangle><v1>0</v1><v2>1</v2><v3>2</v3></triangle><triangle><v1>1</v1><v2>3</v2><v3>2</v3></triangle>"
     "</volume></mesh></object></amf>\n"},
    {"VRML", "in.wrl",
     "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [0 0 0, 1 0 0, 0 1 0, 1e39 0 0] }"
     " coordIndex [0 1 2 -1 1 3 2 -1] } }\n"},
  };
}

namespace
{
  //! One input file converted to every output: one test each.
  class NonFiniteInput : public ::testing::TestWithParam<InputCase>
  {
  };
}

TEST_P(NonFiniteInput, ConvertedFilesHoldNone)
{
  ExchangeTest::InitStaticOnce();
  const std::string aSavedPlyMode = Interface_Static::CVal("write.ply.mode");
  const InputCase& anInput = GetParam();
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / anInput.FileName, anInput.Data);
  const FileFormat anInFormat = Tools::FormatFromFileContent(aDir(anInput.FileName));
  ASSERT_NE(FileFormat_UNKNOWN, anInFormat);

  ExchangeTest::MessageRecorder aReadMessages;
  const quorvane::handle<ZelDocument> aDoc = ExchangeTest::EmptyDoc();
  ASSERT_TRUE(ExchangeTest::Import(aDoc, anInFormat, aDir(anInput.FileName))) << aReadMessages.Texts().size();
  EXPECT_TRUE(aReadMessages.Contains("NaN or infinite")) << "what was dropped is said";

  for (const OutputCase& anOutput : THE_OUTPUTS)
  {
    for (const char* aPlyMode : {"Binary", "Text"})
    {
      if (anOutput.Format != FileFormat_PLY && std::strcmp(aPlyMode, "Text") == 0)
        continue;
      SCOPED_TRACE(std::string(anOutput.Name) + " " + aPlyMode);
      Interface_Static::SetCVal("write.ply.mode", aPlyMode);
      const std::filesystem::path anOut = aDir.Path() / (std::string(anOutput.Name) + aPlyMode) / anOutput.FileName;
      std::filesystem::create_directories(anOut.parent_path());
      ExchangeTest::MessageRecorder aMessages;
      const bool isWritten = ExchangeTest::Export(aDoc, anOutput.Format, anOut.string().c_str());
      // A point cloud is no mesh for these formats; everything else is written.
      if (anInFormat != FileFormat_PTS)
        EXPECT_TRUE(isWritten);
      for (const auto& anEntry : std::filesystem::directory_iterator(anOut.parent_path()))
      {
        if (anEntry.path().extension() == ".bin" || !anEntry.is_regular_file())
          continue;
        SCOPED_TRACE(anEntry.path().filename().string());
        EXPECT_EQ(0, countNonFiniteOutput(anOutput, anEntry.path()));
      }
      if (isWritten && (anOutput.Format == FileFormat_glTF || anOutput.Format == FileFormat_glb))
      {
        const RWGltf_TestTools::Validation aCheck = RWGltf_TestTools::Validate(anOut.string());
        if (aCheck.IsAvailable)
          EXPECT_EQ(0, aCheck.ExitCode) << aCheck.Output;
      }
    }
  }
  Interface_Static::SetCVal("write.ply.mode", aSavedPlyMode.c_str());
}

INSTANTIATE_TEST_SUITE_P(NonFiniteNumbers, NonFiniteInput, ::testing::ValuesIn(THE_INPUTS),
                         [](const ::testing::TestParamInfo<InputCase>& theInfo) {
                           std::string aName;
                           for (const char* aChar = theInfo.param.Name; *aChar != '\0'; ++aChar)
                             if (std::isalnum(static_cast<unsigned char>(*aChar)))
                               aName += *aChar;
                             else if (!aName.empty() && aName.back() != '_')
                               aName += '_';
                           while (!aName.empty() && aName.back() == '_')
                             aName.pop_back();
                           return aName;
                         });

// A position that overflows the float range on its way to the file (here
// 3e38 mm written in micrometres) fails the write, named, for every writer.
TEST(NonFiniteNumbers, WritersRefuseOverflowingPositions)
{
  ExchangeTest::InitStaticOnce();
  IETest::WorkingUnitGuard aUnitGuard;
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "big.off", "OFF\n3 1 0\n0 0 0\n3e38 0 0\n0 1 0\n3 0 1 2\n");
  const quorvane::handle<ZelDocument> aDoc = ExchangeTest::EmptyDoc();
  ASSERT_TRUE(ExchangeTest::Import(aDoc, FileFormat_OFF, aDir("big.off")));

  // Working in kilometres makes 3e38 a position of 3e44 mm, 3e41 m.
  Interface_Static::SetCVal("xstep.quorvane.unit", "KM");
  for (const OutputCase& anOutput : THE_OUTPUTS)
  {
    SCOPED_TRACE(anOutput.Name);
    const std::filesystem::path anOut = aDir.Path() / anOutput.Name / anOutput.FileName;
    std::filesystem::create_directories(anOut.parent_path());
    ExchangeTest::MessageRecorder aMessages;
    EXPECT_FALSE(ExchangeTest::Export(aDoc, anOutput.Format, anOut.string().c_str()));
    EXPECT_EQ(1, aMessages.Count(std::string("Cannot write '") + anOut.string()
                                   + "': a node coordinate is infinite or not a number",
                                 Message_Fail));
    for (const auto& anEntry : std::filesystem::directory_iterator(anOut.parent_path()))
    {
      if (anEntry.path().extension() != ".bin")
        EXPECT_EQ(0, countNonFiniteOutput(anOutput, anEntry.path())) << anEntry.path();
    }
  }
}
