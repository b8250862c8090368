#include "../MeshFormatTestTools.h"

#include <pts/PtsReader.h>

using namespace MeshFormatTest;

namespace
{
  typedef ReaderProbe<PtsReader> PtsProbe;

  //! The "intensity" quantity of a block, or null.
  quorvane::handle<MeshData_ScalarProperty> intensity(const quorvane::handle<MeshData_Data>& theMesh)
  {
    quorvane::handle<MeshData_ScalarProperty> aProp;
    theMesh->FindNodalQuantity("intensity", aProp);
    return aProp;
  }
}

// Every PTS file of the samples, with the columns sampling finds.
TEST(PtsReaderTest, SharedFiles)
{
  struct Case
  {
    const char* File;
    int Points;
    bool HasIntensity;
    bool HasColors;
  };
  const Case aCases[] = {
    { "bunny_8.pts", 8, false, false }, // 9 lines for 8 points: the count wins
    { "site_56_8.pts", 8, true, false },
    { "test.pts", 19, true, true },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.File);
    MessageRecorder aMessages;
    quorvane::handle<PtsProbe> aReader = new PtsProbe();
    ASSERT_TRUE(aReader->Read(std::string(std::string(ZELVORA_SAMPLES) + "/pts/") + aCase.File)) << aMessages.All();
    const std::vector<quorvane::handle<MeshData_Data>> aMeshes = Meshes(aReader->Roots());
    ASSERT_EQ(1u, aMeshes.size());
    EXPECT_EQ(aCase.Points, aMeshes[0]->myPositions.Length());
    EXPECT_EQ(0, aMeshes[0]->myElements.Length());
    EXPECT_EQ(aCase.HasIntensity, !intensity(aMeshes[0]).IsNull());
    EXPECT_EQ(aCase.HasColors, aMeshes[0]->IsPerNode(aMeshes[0]->myColors));
  }
}

TEST(PtsReaderTest, ColumnsAndRefusals)
{
  struct Case
  {
    const char* Name;
    std::string Text;
    bool IsRead;
    int Points;
    const char* Message;
  };
  const Case aCases[] = {
    { "count with a word after it", "2 points\n1 2 3\n4 5 6\n", true, 2, nullptr },
    { "fractional count", "2.5\n1 2 3\n", false, 0, "has not PTS header" },
    { "zero count", "0\n1 2 3\n", false, 0, "has not PTS header" },
    { "word as count", "points\n1 2 3\n", false, 0, "has not PTS header" },
    { "fewer lines than declared", "12\n1 2 3\n4 5 6\n", true, 2, nullptr },
    { "two numbers in a sampled line", "3\n1 2 3\n4 5\n7 8 9\n", false, 0, "Invalid PTS syntax at line 3" },
    { "NaN and overflowing points skipped", "4\nnan 2 3\n4 5 6\n1e309 0 0\n0 1e39 0\n", true, 1,
      "PTS reader, 3 point(s) with NaN or infinite coordinates have been skipped" },
    { "no finite point", "2\n1e309 2 3\n-inf 5 6\n", false, 0, "' holds no point with finite coordinates" },
    { "huge count, small file", "1e15\n1 2 3\n", true, 1, nullptr },
    { "empty first line", "\n", false, 0, "has not PTS header" },
  };
  const ScratchFolder aScratch("pts_columns");
  const std::string aDir = aScratch.Path();
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    WriteFile(aDir + "/case.pts", aCase.Text);
    MessageRecorder aMessages;
    quorvane::handle<PtsProbe> aReader = new PtsProbe();
    EXPECT_EQ(aCase.IsRead, aReader->Read(aDir + "/case.pts")) << aMessages.All();
    int aNbPoints = 0;
    for (const quorvane::handle<MeshData_Data>& aMesh : Meshes(aReader->Roots()))
      aNbPoints += aMesh->myPositions.Length();
    EXPECT_EQ(aCase.Points, aNbPoints);
    if (aCase.Message != nullptr)
    {
      EXPECT_TRUE(aMessages.Has(aCase.Message, aCase.IsRead ? Message_Warning : Message_Fail)) << aMessages.All();
    }
  }
}

// Colours and intensities of lines outside the samples keep their defaults
// for the missing values; a bad line late in the file keeps the points before it.
TEST(PtsReaderTest, LinesOutsideTheSamples)
{
  std::string aText = "200\n";
  for (int i = 0; i < 196; ++i)
    aText += std::to_string(i) + " 0 0 " + std::to_string(i * 10) + " 10 20 30\n";
  aText += "1 1 1\n";       // position only: white, intensity 0
  aText += "2 2 2 -1500\n"; // intensity only: black
  aText += "3 3 3 1900 1 2 3\n";
  aText += "4 4 4 0 1 2 3\n";
  const ScratchFolder aScratch("pts_outside");
  const std::string aDir = aScratch.Path();
  WriteFile(aDir + "/p.pts", aText);
  {
    quorvane::handle<PtsProbe> aReader = new PtsProbe();
    // The tail of a file this small is sampled too: all seven columns there.
    ASSERT_TRUE(aReader->Read(aDir + "/p.pts"));
    const quorvane::handle<MeshData_Data> aMesh = Meshes(aReader->Roots()).front();
    ASSERT_EQ(200, aMesh->myPositions.Length());
    ASSERT_TRUE(aMesh->IsPerNode(aMesh->myColors));
    EXPECT_EQ(NCollection_Vec4<unsigned char>(255, 255, 255, 255), aMesh->myColors.Value(196));
    EXPECT_EQ(NCollection_Vec4<unsigned char>(0, 0, 0, 255), aMesh->myColors.Value(197));
    const quorvane::handle<MeshData_ScalarProperty> aProp = intensity(aMesh);
    ASSERT_FALSE(aProp.IsNull());
    EXPECT_EQ(0.0f, aProp->myValues.Value(196));
    EXPECT_EQ(-1500.0f, aProp->myValues.Value(197));
    // 1950 is the largest intensity: one symmetric range of 2048.
    EXPECT_EQ(-2048.0, aProp->myMinValue);
    EXPECT_EQ(2048.0, aProp->myMaxValue);
  }

  WriteFile(aDir + "/bad.pts", "5\n1 1 1\n2 2 2\n3 3 3\n4 4\n5 5 5\n");
  // Sampling sees the bad line too; a file whose bad line lies beyond the samples keeps the points before it.
  std::string aLong = "400\n";
  for (int i = 0; i < 120; ++i)
    aLong += std::to_string(i) + " 0 0\n";
  aLong += "7 7\n";
  for (int i = 0; i < 1000; ++i)
    aLong += std::to_string(i) + " 1 0\n";
  WriteFile(aDir + "/late.pts", aLong);
  MessageRecorder aMessages;
  quorvane::handle<PtsProbe> aReader = new PtsProbe();
  EXPECT_FALSE(aReader->Read(aDir + "/late.pts"));
  EXPECT_TRUE(aMessages.Has("Invalid PTS syntax at line 122", Message_Fail)) << aMessages.All();
  EXPECT_EQ(120, CountMeshes(aReader->Roots()).Nodes);
}

TEST(PtsReaderTest, BlocksOfAMillionPoints)
{
  const int aNbPoints = PtsReader::THE_BLOCK_SIZE + 1500;
  std::string aText = std::to_string(aNbPoints) + "\n";
  aText.reserve(size_t(aNbPoints) * 8);
  for (int i = 0; i < aNbPoints; ++i)
    aText += "1 2 3\n";
  const ScratchFolder aScratch("pts_blocks");
  const std::string aDir = aScratch.Path();
  WriteFile(aDir + "/big.pts", aText);
  quorvane::handle<PtsProbe> aReader = new PtsProbe();
  ASSERT_TRUE(aReader->Read(aDir + "/big.pts"));
  ASSERT_EQ(1, aReader->Roots().Length());
  const std::vector<quorvane::handle<MeshData_Data>> aMeshes = Meshes(aReader->Roots());
  ASSERT_EQ(2u, aMeshes.size());
  EXPECT_EQ(PtsReader::THE_BLOCK_SIZE, aMeshes[0]->myPositions.Length());
  EXPECT_EQ(1500, aMeshes[1]->myPositions.Length());
  int aSection = 1;
  for (TopExp_Explorer anExp(aReader->Roots().First(), TopAbs_FACE); anExp.More(); anExp.Next(), ++aSection)
  {
    const RWMesh_NodeAttributes* anAttribs = aReader->Attributes().Seek(anExp.Current());
    ASSERT_TRUE(anAttribs != nullptr);
    EXPECT_EQ(TCollection_AsciiString("sec") + aSection, anAttribs->Name);
  }
}

TEST(PtsReaderTest, FarCloudGetsALocalOrigin)
{
  const ScratchFolder aScratch("pts_origin");
  const std::string aDir = aScratch.Path();
  WriteFile(aDir + "/far.pts", "3\n500000.123 7000000.37 10.25\n500001.123 7000001.37 11.25\n500002.456 7000000.71 12.1\n");
  quorvane::handle<PtsProbe> aReader = new PtsProbe();
  ASSERT_TRUE(aReader->Read(aDir + "/far.pts"));
  const TopoDS_Shape& aShape = aReader->Roots().First();
  EXPECT_FALSE(aShape.Location().IsIdentity());
  const quorvane::handle<MeshData_Data> aMesh = Meshes(aReader->Roots()).front();
  const gp_XYZ anOrigin = aShape.Location().Transformation().TranslationPart();
  // The origin carries the large part: the point comes back to well below a float's step at 7e6.
  const gp_XYZ aFirst = anOrigin + gp_XYZ(aMesh->myPositions.Value(0).x(), aMesh->myPositions.Value(0).y(),
                                          aMesh->myPositions.Value(0).z());
  const double aScale = aReader->CoordinateSystemConverter().UnitFactor();
  EXPECT_NEAR(500000.123 * aScale, aFirst.X(), 1e-4 * aScale);
  EXPECT_NEAR(7000000.37 * aScale, aFirst.Y(), 1e-4 * aScale);
}
