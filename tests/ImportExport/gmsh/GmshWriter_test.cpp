#include "../ImportExportTestTools.h"
#include "../MeshFormatTestTools.h"

#include <FileProperties.h>
#include <gmsh/GmshReader.h>
#include <gmsh/GmshWriter.h>
#include <MeshData_VolumeData.h>

#include <Message_ProgressIndicator.hxx>
#include "../ExportTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MeshFormatTest;

namespace
{
  const std::string THE_DATA = std::string(ZELVORA_SAMPLES) + "/msh/";

  class GmshProbe : public ReaderProbe<GmshReader>
  {
  };

  quorvane::handle<ZelDocument> readDocument(const std::string& thePath)
  {
    GmshReader::StaticInit();
    quorvane::handle<GmshReader> aReader = new GmshReader();
    EXPECT_TRUE(aReader->perform(thePath.c_str(), nullptr, false)) << thePath;
    return aReader->ZelDoc();
  }

  bool writeMsh(const quorvane::handle<ZelDocument>& theDoc, const std::string& thePath,
                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    GmshWriter::StaticInit();
    quorvane::handle<GmshWriter> aWriter = new GmshWriter(theDoc, quorvane::handle<AIS_InteractiveContext>(), FileFormat_MSH, ZelExport::PartsFilter_All);
    return aWriter->Perform(thePath.c_str(), theProgress);
  }

  class BreakingProgress : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    Standard_Boolean UserBreak() override { return Standard_True; }
  };

  //! "elements nodes" as meshio counts them, empty when meshio is missing.
  std::string meshioCounts(const std::string& thePath)
  {
    // meshio may print a blank line of its own first
    const std::string anOut =
      RunCommand("/usr/bin/python3 -c \"import meshio, sys; m = meshio.read(sys.argv[1]); "
                 "print(sum(len(c.data) for c in m.cells), len(m.points))\" '"
                 + thePath + "' 2>/dev/null");
    const size_t aStart = anOut.find_first_not_of("\n");
    return aStart == std::string::npos ? std::string() : anOut.substr(aStart);
  }
}

// Read, write, read again: counts and float-exact coordinates; meshio reads the same.
TEST(GmshWriter, RoundTripsKeepCountsAndCoordinates)
{
  const std::string aDir = ScratchDir("gmsh_roundtrip");
  const bool hasMeshio = RunCommand("/usr/bin/python3 -c 'import meshio' && echo ok") == "ok\n";
  for (const char* aFile : {"insulated_v22.msh", "physical_v21.msh", "view5_v20_nodedata_elementdata.msh"})
  {
    GmshProbe anOriginal;
    ASSERT_TRUE(anOriginal.Read(THE_DATA + aFile));
    const std::string anOut = aDir + "/out.msh";
    MessageRecorder aMessages;
    ASSERT_TRUE(writeMsh(readDocument(THE_DATA + aFile), anOut)) << aFile << "\n" << aMessages.All();
    EXPECT_EQ(0u, ReadFile(anOut).find("$MeshFormat\n2.0 0 8\n$EndMeshFormat\n\n$Comments\n"));

    GmshProbe aCopy;
    ASSERT_TRUE(aCopy.Read(anOut)) << aFile;
    const quorvane::handle<MeshData_VolumeData> aBefore =
      quorvane::handle<MeshData_VolumeData>::DownCast(Meshes(anOriginal.Roots()).front());
    const quorvane::handle<MeshData_VolumeData> anAfter =
      quorvane::handle<MeshData_VolumeData>::DownCast(Meshes(aCopy.Roots()).front());
    ASSERT_EQ(aBefore->myPositions.Length(), anAfter->myPositions.Length()) << aFile;
    EXPECT_EQ(aBefore->myElements.Length(), anAfter->myElements.Length()) << aFile;
    EXPECT_EQ(aBefore->myTetrahedra.Length(), anAfter->myTetrahedra.Length()) << aFile;
    // nodes are numbered by first use, which the dropped line elements change: compare corners
    for (int anElem = 0; anElem < aBefore->myElements.Length(); ++anElem)
    {
      for (int aCorner = 0; aCorner < 3; ++aCorner)
        ASSERT_EQ(aBefore->myPositions.Value(aBefore->myElements.Value(anElem)[aCorner]),
                  anAfter->myPositions.Value(anAfter->myElements.Value(anElem)[aCorner]))
          << aFile << " " << anElem;
    }
    for (int aTet = 0; aTet < aBefore->myTetrahedra.Length(); ++aTet)
    {
      for (int aCorner = 0; aCorner < 4; ++aCorner)
        ASSERT_EQ(aBefore->myPositions.Value(aBefore->myTetrahedra.Value(aTet)[aCorner]),
                  anAfter->myPositions.Value(anAfter->myTetrahedra.Value(aTet)[aCorner]))
          << aFile << " " << aTet;
    }

    if (hasMeshio)
    {
      const int aNbElements = anAfter->myElements.Length() + anAfter->myTetrahedra.Length();
      EXPECT_EQ(std::to_string(aNbElements) + " " + std::to_string(anAfter->myPositions.Length()) + "\n",
                meshioCounts(anOut))
        << aFile;
    }
  }
  if (!hasMeshio)
    GTEST_SKIP() << "meshio is not installed: the independent check did not run";
}

// Triangles first, then the volume elements; the count line equals the element lines.
TEST(GmshWriter, ElementSectionOrderAndNumbers)
{
  const std::string aDir = ScratchDir("gmsh_order");
  WriteFile(aDir + "/in.msh", "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n5\n1 0 0 0\n2 1 0 0\n3 0 1 0\n"
                              "4 0 0 1\n5 0.1 0.2 0.3\n$EndNodes\n$Elements\n3\n1 4 0 1 2 3 4\n2 2 0 1 2 3\n"
                              "3 2 0 1 3 5\n$EndElements\n");
  ASSERT_TRUE(writeMsh(readDocument(aDir + "/in.msh"), aDir + "/out.msh"));
  const std::string aText = ReadFile(aDir + "/out.msh");
  EXPECT_NE(std::string::npos, aText.find("$Nodes\n5\n1 0 0 0\n2 1 0 0\n3 0 1 0\n4 0 0 1\n"
                                          "5 0.100000001 0.200000003 0.300000012\n$EndNodes\n\n"))
    << aText;
  EXPECT_NE(std::string::npos,
            aText.find("$Elements\n3\n1 2 0 1 2 3\n2 2 0 1 3 5\n3 4 0 1 2 3 4\n$EndElements\n\n"))
    << aText;
}

// Comment lines are copied once each and cannot close the section early.
TEST(GmshWriter, CommentsCannotEndTheSection)
{
  const std::string aDir = ScratchDir("gmsh_comments");
  WriteFile(aDir + "/in.msh", "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n"
                              "$EndNodes\n$Elements\n1\n1 2 0 1 2 3\n$EndElements\n");
  const quorvane::handle<ZelDocument> aDoc = readDocument(aDir + "/in.msh");
  aDoc->FileProps()->AppendToProperty(FileProperty::THE_COMMENTS_ID,
                                      "100% made\n$EndComments\n100% made  \n$Nodes", "\n");
  ASSERT_TRUE(writeMsh(aDoc, aDir + "/out.msh"));
  const std::string aText = ReadFile(aDir + "/out.msh");
  EXPECT_NE(std::string::npos, aText.find("$Comments\n100% made\n $EndComments\n $Nodes\nExported by Quorvane Zelvora ["))
    << aText;
  EXPECT_EQ(aText.find("\n$EndComments\n"), aText.rfind("\n$EndComments\n"));
  GmshProbe aCopy;
  ASSERT_TRUE(aCopy.Read(aDir + "/out.msh"));
  EXPECT_EQ(1, Meshes(aCopy.Roots()).front()->myElements.Length());
}

TEST(GmshWriter, FailuresLeaveNoFile)
{
  const std::string aDir = ScratchDir("gmsh_fail");
  const quorvane::handle<ZelDocument> aDoc = readDocument(THE_DATA + "physical_v21.msh");
  {
    MessageRecorder aMessages;
    EXPECT_FALSE(writeMsh(aDoc, aDir + "/abort.msh", new BreakingProgress()));
    EXPECT_FALSE(FileExists(aDir + "/abort.msh"));
  }
  {
    MessageRecorder aMessages;
    EXPECT_FALSE(writeMsh(aDoc, aDir + "/no/dir/x.msh"));
    EXPECT_TRUE(aMessages.Has("File can not be created!\n" + aDir + "/no/dir/x.msh", Message_Fail))
      << aMessages.All();
  }
}

// The working unit M and the write unit MM: a node at 1 m is written as 1000.
TEST(GmshWriter, CoordinatesAreWrittenInTheWriteUnit)
{
  IETest::WorkingUnitGuard aGuard;
  Interface_Static::SetCVal("xstep.quorvane.unit", "M");
  const std::string aDir = ScratchDir("gmsh_unit");
  WriteFile(aDir + "/in.msh", "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n3\n1 1000 2000 3000\n2 0 0 0\n"
                              "3 500 0 0\n$EndNodes\n$Elements\n1\n1 2 0 1 2 3\n$EndElements\n");
  ASSERT_TRUE(writeMsh(readDocument(aDir + "/in.msh"), aDir + "/out.msh"));
  EXPECT_NE(std::string::npos, ReadFile(aDir + "/out.msh").find("$Nodes\n3\n1 1000 2000 3000\n2 0 0 0\n3 500 0 0\n"))
    << ReadFile(aDir + "/out.msh");
}
