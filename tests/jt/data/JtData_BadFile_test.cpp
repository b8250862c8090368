// Damaged JT files: each damage gives its status and a clean failure, or
// is skipped as the format allows.
#include "JtTestTools.h"

#include <JtData_Inflate.h>
#include <JtNode_Base.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace
{
  //! Layout of the small file below: the scene graph's segment starts right
  //! after the JT 8 header, its data after the compression header.
  const size_t THE_LSG = 105;
  const size_t THE_DATA = THE_LSG + 33;

  void putU32(std::string& theBytes, size_t theAt, uint32_t theValue)
  {
    std::memcpy(&theBytes[theAt], &theValue, 4);
  }

  uint32_t getU32(const std::string& theBytes, size_t theAt)
  {
    uint32_t aValue = 0;
    std::memcpy(&aValue, theBytes.data() + theAt, 4);
    return aValue;
  }

  std::string outDir()
  {
    const std::filesystem::path aDir = std::filesystem::path(ZELVORA_JT_TEST_OUT) / "damaged";
    std::filesystem::create_directories(aDir);
    return aDir.string();
  }

  //! A one-part file as the writer makes it (scene graph compressed).
  std::string writtenFile()
  {
    static std::string THE_BYTES;
    if (THE_BYTES.empty())
    {
      quorvane::handle<JtNode_Part> aPart = new JtNode_Part();
      aPart->BindName("Body");
      quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
      aRoot->AddChild(aPart);
      const std::string aPath = outDir() + "/body.jt";
      EXPECT_TRUE(JtData_Model::Store(new JtData_Model(aPath.c_str(), nullptr), aRoot, nullptr));
      THE_BYTES = JtTest::ReadFile(aPath);
    }
    return THE_BYTES;
  }

  //! The same file with its scene graph stored as it stands (compression
  //! flag 0), so that damage can reach single elements.
  std::string plainFile()
  {
    const std::string aFile = writtenFile();
    const quorvane::handle<JtData_Model> aModel = JtTest::Model(8);
    JtTest::MemoryReader aRead(aFile, aModel);
    aRead.Reader.SetPosition(THE_LSG + 28);
    int aCompressed = 0;
    unsigned char anAlgorithm = 0;
    aRead.Reader.ReadValue(aCompressed);
    aRead.Reader.ReadValue(anAlgorithm);
    JtData_Inflate anInflate(aRead.Reader, aCompressed - 1);
    std::string aData;
    char aByte = 0;
    while (anInflate.ReadBytes(&aByte, 1))
      aData.push_back(aByte);
    std::string aPlain = aFile.substr(0, THE_LSG + 24);
    putU32(aPlain, THE_LSG + 20, uint32_t(33 + aData.size()));
    aPlain += std::string(4, '\0');
    aPlain += std::string(4, '\0');
    putU32(aPlain, THE_LSG + 28, uint32_t(aData.size() + 1));
    aPlain.push_back('\0');
    aPlain += aData;
    const size_t aTOC = aPlain.size();
    putU32(aPlain, 85, uint32_t(aTOC));
    aPlain += std::string(4 + 28, '\0');
    putU32(aPlain, aTOC, 1);
    aPlain.replace(aTOC + 4, 16, aFile, 89, 16);
    putU32(aPlain, aTOC + 20, uint32_t(THE_LSG));
    putU32(aPlain, aTOC + 24, uint32_t(33 + aData.size()));
    putU32(aPlain, aTOC + 28, 1u << 24);
    return aPlain;
  }

  struct Damage
  {
    const char* Name;
    bool IsPlain;
    std::function<void(std::string&)> Apply;
    int Fail;      //!< the failure status expected, 0 for a successful read
    int Argument;  //!< its integer argument, -1 for none
  };

  class JtBadFile : public testing::TestWithParam<Damage>
  {
  };
}

TEST_P(JtBadFile, StatusOrSkip)
{
  const Damage& aDamage = GetParam();
  std::string aBytes = aDamage.IsPlain ? plainFile() : writtenFile();
  aDamage.Apply(aBytes);
  const std::string aPath = outDir() + "/" + aDamage.Name + ".jt";
  {
    std::ofstream aFile(aPath, std::ios::binary);
    aFile << aBytes;
  }
  for (bool isWhole : {true, false})
  {
    const quorvane::handle<JtData_Model> aModel = new JtData_Model(aPath.c_str(), nullptr);
    const quorvane::handle<JtNode_Partition> aRoot = aModel->Init(nullptr, nullptr, isWhole);
    if (aDamage.Fail == 0)
    {
      EXPECT_FALSE(aRoot.IsNull());
      EXPECT_FALSE(aModel->GetStatus().IsFail());
      continue;
    }
    EXPECT_TRUE(aRoot.IsNull());
    EXPECT_TRUE(aModel->GetStatus().IsSet(JtData_Fail(aDamage.Fail))) << "whole file " << isWhole;
    if (aDamage.Argument >= 0)
    {
      const NCollection_Sequence<int> aNumbers = aModel->GetMessageNumbers(JtData_Fail(aDamage.Fail));
      ASSERT_FALSE(aNumbers.IsEmpty());
      EXPECT_EQ(aNumbers.First(), aDamage.Argument);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
  Damages, JtBadFile,
  testing::Values(
    Damage{"Intact", false, [](std::string&) {}, 0, -1},
    Damage{"IntactPlain", true, [](std::string&) {}, 0, -1},
    Damage{"NoVersionWord", false, [](std::string& b) { b.replace(0, 7, "Verzion"); }, 3, -1},
    Damage{"VersionWithoutPoint", false, [](std::string& b) { b.replace(0, 12, "Version 81  "); }, 3, -1},
    Damage{"VersionEleven", false, [](std::string& b) { b.replace(0, 13, "Version 11.0 "); }, 23, 11},
    Damage{"TocCountZero", false, [](std::string& b) { putU32(b, getU32(b, 85), 0); }, 5, -1},
    Damage{"TocCountBeyondTheFile", false, [](std::string& b) { putU32(b, getU32(b, 85), 0x7FFFFFFF); }, 5, -1},
    Damage{"TocOffsetPastTheEnd", false, [](std::string& b) { putU32(b, 85, uint32_t(b.size() + 100)); }, 5, -1},
    Damage{"LsgNotInToc", false, [](std::string& b) { b[89] = char(b[89] ^ 0x55); }, 6, -1},
    Damage{"SegmentLengthPastTheFile", false, [](std::string& b) { putU32(b, THE_LSG + 20, 0x10000000); }, 9,
           int(THE_LSG)},
    Damage{"NegativeCompressedLength", false, [](std::string& b) { putU32(b, THE_LSG + 28, uint32_t(-5)); }, 10,
           int(THE_LSG)},
    Damage{"ElementLengthBelowSixteen", true, [](std::string& b) { putU32(b, THE_DATA, 10); }, 20, -1},
    Damage{"ElementPastItsSegment", true, [](std::string& b) { putU32(b, THE_DATA, 100000); }, 20, -1},
    Damage{"ElementReadThreeBytesPastItsEnd", true,
           [](std::string& b) { putU32(b, THE_DATA, getU32(b, THE_DATA) - 3); }, 22, 3},
    Damage{"NegativeChildCount", true, [](std::string& b) { putU32(b, THE_DATA + 33, uint32_t(-1)); }, 14, -1},
    Damage{"ChildCountBeyondTheData", true, [](std::string& b) { putU32(b, THE_DATA + 33, 0x7FFFFFF0); }, 14, -1},
    Damage{"TableCountBeyondTheData", true,
           [](std::string& b) { putU32(b, getU32(b, 85) - 20, 100000); }, 17, -1},
    Damage{"ElementLongerThanItsClassReads", true,
           [](std::string& b) {
             putU32(b, THE_DATA, getU32(b, THE_DATA) + 3);
             b.insert(THE_DATA + 4 + getU32(b, THE_DATA) - 3, 3, '\x7F');
             putU32(b, THE_LSG + 20, getU32(b, THE_LSG + 20) + 3);
             putU32(b, 85, getU32(b, 85) + 3);
             putU32(b, getU32(b, 85) + 24, getU32(b, getU32(b, 85) + 24) + 3);
           },
           0, -1},
    Damage{"UnknownElementKind", true,
           [](std::string& b) { b[THE_DATA + 4 + getU32(b, THE_DATA) + 4] ^= 0x01; }, 0, -1}),
  [](const testing::TestParamInfo<Damage>& theInfo) { return std::string(theInfo.param.Name); });
