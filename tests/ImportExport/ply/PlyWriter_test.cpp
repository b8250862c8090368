#include "../MeshFormatTestTools.h"
#include "ZelDocTestTools.h"

#include <FileProperties.h>
#include <ply/PlyReader.h>
#include <ply/PlyWriter.h>

#include <Interface_Static.hxx>
#include <Message_ProgressIndicator.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include "../ExportTestContext.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace MeshFormatTest;

namespace
{
  const std::string THE_DATA = std::string(ZELVORA_SAMPLES) + "/ply/";

  class PlyProbe : public ReaderProbe<PlyReader>
  {
  };

  //! Reads thePaths into one document (one free shape each).
  quorvane::handle<ZelDocument> readDocument(const std::vector<std::string>& thePaths)
  {
    quorvane::handle<ZelDocument> aDoc;
    for (const std::string& aPath : thePaths)
    {
      quorvane::handle<PlyReader> aReader = new PlyReader();
      if (!aDoc.IsNull())
        aReader->SetDocument(aDoc);
      EXPECT_TRUE(aReader->perform(aPath.c_str(), nullptr, false)) << aPath;
      aDoc = aReader->ZelDoc();
    }
    return aDoc;
  }

  bool writePly(const quorvane::handle<ZelDocument>& theDoc, const std::string& thePath, const bool theIsText,
                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    PlyWriter::StaticInit();
    Interface_Static::SetIVal("write.ply.mode", theIsText ? 1 : 0);
    quorvane::handle<PlyWriter> aWriter = new PlyWriter(theDoc, quorvane::handle<AIS_InteractiveContext>(), FileFormat_PLY, ZelExport::PartsFilter_All);
    Interface_Static::SetIVal("write.ply.mode", 0);
    return aWriter->Perform(thePath.c_str(), theProgress);
  }

  //! Stops at the first question.
  class BreakingProgress : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    Standard_Boolean UserBreak() override { return Standard_True; }
  };
}

// Read, write and read again: the same counts, and in binary the same floats.
TEST(PlyWriter, RoundTripsKeepCountsAndCoordinates)
{
  const std::string aDir = ScratchDir("ply_roundtrip");
  for (const char* aFile : {"cube.ply", "cube_binary.ply", "cube_uv.ply", "fuze.ply", "platonic_shelf_big_endian.ply"})
  {
    for (const bool isText : {false, true})
    {
      const std::string aLabel = std::string(aFile) + (isText ? " text" : " binary");
      PlyProbe anOriginal;
      ASSERT_TRUE(anOriginal.Read(THE_DATA + aFile));
      const quorvane::handle<ZelDocument> aDoc = readDocument({THE_DATA + aFile});
      const std::string anOut = aDir + "/out.ply";
      MessageRecorder aMessages;
      ASSERT_TRUE(writePly(aDoc, anOut, isText)) << aLabel << "\n" << aMessages.All();
      const std::string aText = ReadFile(anOut);
      EXPECT_EQ(0u, aText.find(isText ? "ply\nformat ascii 1.0\n" : "ply\nformat binary_little_endian 1.0\n"));

      PlyProbe aCopy;
      ASSERT_TRUE(aCopy.Read(anOut)) << aLabel;
      const Counts aBefore = CountMeshes(anOriginal.Roots()), anAfter = CountMeshes(aCopy.Roots());
      EXPECT_EQ(aBefore.Nodes, anAfter.Nodes) << aLabel;
      EXPECT_EQ(aBefore.Triangles, anAfter.Triangles) << aLabel;
      EXPECT_EQ(aBefore.Quads, anAfter.Quads) << aLabel;
      const quorvane::handle<MeshData_Data> aMeshBefore = Meshes(anOriginal.Roots()).front();
      const quorvane::handle<MeshData_Data> aMeshAfter = Meshes(aCopy.Roots()).front();
      ASSERT_EQ(aMeshBefore->myPositions.Length(), aMeshAfter->myPositions.Length());
      for (int aNode = 0; aNode < aMeshBefore->myPositions.Length(); ++aNode)
        ASSERT_EQ(aMeshBefore->myPositions.Value(aNode), aMeshAfter->myPositions.Value(aNode)) << aLabel << " " << aNode;
      EXPECT_EQ(aMeshBefore->IsPerNode(aMeshBefore->myNormals), aMeshAfter->IsPerNode(aMeshAfter->myNormals)) << aLabel;
      if (aMeshBefore->IsPerNode(aMeshBefore->myColors))
      {
        EXPECT_EQ(aMeshBefore->myColors.Value(3).rgb(), aMeshAfter->myColors.Value(3).rgb()) << aLabel;
      }

      // an independent reader sees the same nodes and faces
      if (HasAssimp())
      {
        const std::string anInfo = RunCommand("assimp info '" + anOut + "' -r 2>/dev/null");
        EXPECT_EQ(anAfter.Nodes, AssimpCount(anInfo, "Vertices:")) << aLabel << "\n" << anInfo;
        EXPECT_EQ(anAfter.Triangles + anAfter.Quads, AssimpCount(anInfo, "Faces:")) << aLabel;
      }
    }
  }
  if (!HasAssimp())
    GTEST_SKIP() << "assimp is not installed: the independent check did not run";
}

// Comments of the read file come again, followed by the export line, which
// is not repeated for a file that already carries it.
TEST(PlyWriter, CommentsAreWrittenOnceWithTheExportLine)
{
  const std::string aDir = ScratchDir("ply_comments");
  const quorvane::handle<ZelDocument> aDoc = readDocument({THE_DATA + "cube_binary.ply"});
  ASSERT_TRUE(writePly(aDoc, aDir + "/a.ply", true));
  const std::string aFirst = ReadFile(aDir + "/a.ply");
  EXPECT_NE(std::string::npos, aFirst.find("comment VCGLIB generated\ncomment Exported by Quorvane Zelvora ["));

  const quorvane::handle<ZelDocument> aSecondDoc = readDocument({aDir + "/a.ply"});
  ASSERT_TRUE(writePly(aSecondDoc, aDir + "/b.ply", true));
  const std::string aSecond = ReadFile(aDir + "/b.ply");
  EXPECT_EQ(aSecond.find("Exported by Quorvane Zelvora"), aSecond.rfind("Exported by Quorvane Zelvora"));
  EXPECT_EQ(aFirst, aSecond);
}

// Two meshes with different quantities: both are declared, each mesh writes -1 for the other's.
TEST(PlyWriter, QuantitiesOfSeveralMeshesAndOptions)
{
  const std::string aDir = ScratchDir("ply_quantities");
  const std::string aHead = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                            "property float z\nproperty float ";
  const std::string aTail = "\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n";
  WriteFile(aDir + "/a.ply", aHead + "a" + aTail + "0 0 0 1\n1 0 0 2\n0 1 0 3\n3 0 1 2\n");
  WriteFile(aDir + "/b.ply", aHead + "b" + aTail + "0 0 1 4\n1 0 1 5\n0 1 1 6\n3 0 2 1\n");
  const quorvane::handle<ZelDocument> aDoc = readDocument({aDir + "/a.ply", aDir + "/b.ply"});
  ASSERT_TRUE(writePly(aDoc, aDir + "/ab.ply", true));
  const std::string aText = ReadFile(aDir + "/ab.ply");
  EXPECT_NE(std::string::npos, aText.find("element vertex 6\nproperty float x\nproperty float y\nproperty float z\n"
                                          "property float a\nproperty float b\nelement face 2\n"
                                          "property list uchar uint vertex_index\nend_header\n"));
  EXPECT_NE(std::string::npos, aText.find("end_header\n0 0 0 1 -1\n"));
  EXPECT_NE(std::string::npos, aText.find("\n0 0 1 -1 4\n"));
  EXPECT_NE(std::string::npos, aText.find("\n3 0 1 2\n3 3 5 4\n"));
}

TEST(PlyWriter, NormalsCanBeDiscarded)
{
  const std::string aDir = ScratchDir("ply_normals");
  const quorvane::handle<ZelDocument> aDoc = readDocument({THE_DATA + "cube_uv.ply"});
  ASSERT_TRUE(writePly(aDoc, aDir + "/n.ply", true));
  EXPECT_NE(std::string::npos, ReadFile(aDir + "/n.ply").find("property float nx\n"));
  Interface_Static::SetIVal("write.ply.discardnormals", 1);
  const bool isWritten = writePly(aDoc, aDir + "/no.ply", true);
  Interface_Static::SetIVal("write.ply.discardnormals", 0);
  ASSERT_TRUE(isWritten);
  EXPECT_EQ(std::string::npos, ReadFile(aDir + "/no.ply").find("property float nx\n"));
}

TEST(PlyWriter, FailuresLeaveNoFile)
{
  const std::string aDir = ScratchDir("ply_fail");
  const quorvane::handle<ZelDocument> aDoc = readDocument({THE_DATA + "cube.ply"});
  {
    MessageRecorder aMessages;
    EXPECT_FALSE(writePly(aDoc, aDir + "/abort.ply", false, new BreakingProgress()));
    EXPECT_FALSE(FileExists(aDir + "/abort.ply"));
    EXPECT_EQ(0, aMessages.Count(Message_Fail)) << aMessages.All();
  }
  {
    MessageRecorder aMessages;
    EXPECT_FALSE(writePly(aDoc, aDir + "/no/such/dir/x.ply", false));
    EXPECT_TRUE(aMessages.Has("File can not be created!\n" + aDir + "/no/such/dir/x.ply", Message_Fail));
  }
  {
    MessageRecorder aMessages;
    const quorvane::handle<ZelDocument> aPoints = readDocument({THE_DATA + "points.ply"});
    EXPECT_FALSE(writePly(aPoints, aDir + "/points.ply", false));
    EXPECT_TRUE(aMessages.Has("No mesh data to save!\n", Message_Fail)) << aMessages.All();
    EXPECT_FALSE(FileExists(aDir + "/points.ply"));
  }
}

// Linear colours of styled faces become the nearest sRGB bytes: white stays
// 255, every channel is rounded, not cut.
TEST(PlyWriter, StyleColoursBecomeRoundedSrgbBytes)
{
  const struct
  {
    const char* Name;
    double Linear[3];
    int Bytes[3];
  } aCases[] = {
    {"white", {1.0, 1.0, 1.0}, {255, 255, 255}},
    {"black", {0.0, 0.0, 0.0}, {0, 0, 0}},
    {"mid", {0.5, 0.2, 0.9}, {188, 124, 243}},
    {"linear_toe", {0.001, 0.0031308, 0.05}, {3, 10, 63}},
    {"near_white", {0.99, 0.214, 0.9999}, {254, 127, 255}},
  };
  quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aDoc->Document()->Main());
  float anOffset = 0.0f;
  for (const auto& aCase : aCases)
  {
    const TDF_Label aPart = ZelDocTest::AddShape(aDoc, ZelDocTest::MeshFace(anOffset));
    aColors->SetColor(aPart, Quantity_Color(aCase.Linear[0], aCase.Linear[1], aCase.Linear[2], Quantity_TOC_RGB),
                      XCAFDoc_ColorSurf);
    anOffset += 10.0f;
  }
  const std::string aDir = ScratchDir("ply_colours");
  ASSERT_TRUE(writePly(aDoc, aDir + "/c.ply", true));
  const std::string aText = ReadFile(aDir + "/c.ply");
  ASSERT_NE(std::string::npos, aText.find("property uchar red\nproperty uchar green\nproperty uchar blue\n")) << aText;

  // Three nodes per part, in the order of the parts: x y z red green blue.
  std::istringstream aLines(aText.substr(aText.find("end_header\n") + 11));
  for (const auto& aCase : aCases)
  {
    for (int aNode = 0; aNode < 3; ++aNode)
    {
      double aPos[3] = {};
      int aRGB[3] = {-1, -1, -1};
      aLines >> aPos[0] >> aPos[1] >> aPos[2] >> aRGB[0] >> aRGB[1] >> aRGB[2];
      for (int aChannel = 0; aChannel < 3; ++aChannel)
        EXPECT_EQ(aCase.Bytes[aChannel], aRGB[aChannel]) << aCase.Name << " channel " << aChannel;
    }
  }

  // Read back and written again, the colours stay the same bytes.
  const quorvane::handle<ZelDocument> aCopy = readDocument({aDir + "/c.ply"});
  ASSERT_TRUE(writePly(aCopy, aDir + "/again.ply", true));
  const std::string anAgain = ReadFile(aDir + "/again.ply");
  EXPECT_EQ(aText.substr(aText.find("end_header\n")), anAgain.substr(anAgain.find("end_header\n")));
}
