#include "../ImportExportTestTools.h"
#include "../MeshFormatTestTools.h"

#include <gmsh/GmshReader.h>
#include <MeshData_Vec3Property.h>
#include <MeshData_VolumeData.h>

#include <Interface_Static.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace MeshFormatTest;

namespace
{
  const std::string THE_DATA = std::string(ZELVORA_SAMPLES) + "/msh/";

  class GmshProbe : public ReaderProbe<GmshReader>
  {
  };

  //! Reads theText with the split option set to theToSplit.
  bool readText(GmshProbe*& theReader, const std::string& theText, const bool theToSplit = false,
                const std::string& theName = "t.msh")
  {
    GmshReader::StaticInit();
    Interface_Static::SetIVal("read.gmsh.splitsubmeshes", theToSplit ? 1 : 0);
    const std::string aPath = ScratchDir("gmsh_text") + "/" + theName;
    WriteFile(aPath, theText);
    theReader = new GmshProbe();
    const bool isRead = theReader->Read(aPath);
    Interface_Static::SetIVal("read.gmsh.splitsubmeshes", 0);
    return isRead;
  }

  std::vector<quorvane::handle<MeshData_VolumeData>> volumes(const GmshProbe& theReader)
  {
    std::vector<quorvane::handle<MeshData_VolumeData>> aResult;
    for (const quorvane::handle<MeshData_Data>& aMesh : Meshes(theReader.Roots()))
      aResult.push_back(quorvane::handle<MeshData_VolumeData>::DownCast(aMesh));
    return aResult;
  }

  const std::string THE_HEADER = "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n";
  const std::string THE_NODES = "$Nodes\n4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 1\n$EndNodes\n";
}

// Every MSH file of the samples: the counts of the manifest, or the refusal of its version or form.
TEST(GmshReader, SharedDataFilesReadOrAreRefused)
{
  const struct
  {
    const char* File;
    const char* Failure; // text of the failure, null when the file reads
    int Nodes, Triangles, Quads, Tetrahedra, NbIndexed;
    const char* Warning;
  } aCases[] = {
    {"complex_v10.msh", "Missing Gmsh file header in '", 0, 0, 0, 0, 0, nullptr},
    {"sphere3_v22_binary.msh", "Unsupported Gmsh file format in '", 0, 0, 0, 0, 0, nullptr},
    {"t1_v41.msh", "Unsupported Gmsh file version in '", 0, 0, 0, 0, 0, nullptr},
    {"t21_v41_partitioned.msh", "Unsupported Gmsh file version in '", 0, 0, 0, 0, 0, nullptr},
    {"insulated_v22.msh", nullptr, 67, 111, 0, 0, 111, "21 unknown/unsupported elements have been skipped."},
    {"interpolation_scheme1.msh", nullptr, 6, 0, 2, 0, 2, nullptr},
    {"physical_v21.msh", nullptr, 10, 6, 0, 2, 8, "4 unknown/unsupported elements have been skipped."},
    {"view5_v20_nodedata_elementdata.msh", nullptr, 6, 0, 2, 0, 2, nullptr},
  };
  GmshReader::StaticInit();
  for (const auto& aCase : aCases)
  {
    MessageRecorder aMessages;
    GmshProbe aReader;
    const bool isRead = aReader.Read(THE_DATA + aCase.File);
    if (aCase.Failure != nullptr)
    {
      EXPECT_FALSE(isRead) << aCase.File;
      EXPECT_TRUE(aMessages.Has(std::string(aCase.Failure) + THE_DATA + aCase.File + "'.", Message_Fail))
        << aCase.File << "\n" << aMessages.All();
      EXPECT_EQ(0, aReader.Roots().Length()) << aCase.File;
      continue;
    }
    ASSERT_TRUE(isRead) << aCase.File << "\n" << aMessages.All();
    const std::vector<quorvane::handle<MeshData_VolumeData>> aMeshes = volumes(aReader);
    ASSERT_EQ(1u, aMeshes.size()) << aCase.File;
    const MeshData_VolumeData& aMesh = *aMeshes.front();
    int aTris = 0, aQuads = 0;
    aMesh.NbElements(aTris, aQuads);
    EXPECT_EQ(aCase.Nodes, aMesh.myPositions.Length()) << aCase.File;
    EXPECT_EQ(aCase.Triangles, aTris) << aCase.File;
    EXPECT_EQ(aCase.Quads, aQuads) << aCase.File;
    EXPECT_EQ(aCase.Tetrahedra, aMesh.myTetrahedra.Length()) << aCase.File;
    EXPECT_EQ(aCase.NbIndexed, aMesh.myIndexedElements.Length()) << aCase.File;
    if (aCase.Warning != nullptr)
    {
      EXPECT_TRUE(aMessages.Has(aCase.Warning, Message_Warning)) << aCase.File << "\n" << aMessages.All();
    }
  }
}

TEST(GmshReader, DataSectionsOfTheSharedFileBecomeQuantities)
{
  GmshReader::StaticInit();
  GmshProbe aReader;
  ASSERT_TRUE(aReader.Read(THE_DATA + "view5_v20_nodedata_elementdata.msh"));
  const quorvane::handle<MeshData_VolumeData> aMesh = volumes(aReader).front();
  EXPECT_EQ(3, aMesh->myNodalQuantities.Length());
  EXPECT_EQ(2, aMesh->myElementalQuantities.Length());
  const MeshData_ScalarProperty& aFirst = *aMesh->myNodalQuantities.First();
  EXPECT_STREQ("Nodal scalar map", aFirst.myName.ToCString());
  EXPECT_EQ(1000.0, aFirst.myTimeValue);
  EXPECT_EQ(6, aFirst.myValues.Length());
}

// Header lines: what is refused and with which message; line numbers count blank lines.
TEST(GmshReader, HeaderAndSyntaxErrors)
{
  const struct
  {
    const char* Name;
    std::string Text;
    const char* Message;
  } aCases[] = {
    {"binary form", "$MeshFormat\n2.2 1 8\n$EndMeshFormat\n", "Unsupported Gmsh file format in '"},
    {"data size 4", "$MeshFormat\n2.2 0 4\n$EndMeshFormat\n", "Unsupported Gmsh file version in '"},
    {"version 4.1", "$MeshFormat\n4.1 0 8\n$EndMeshFormat\n", "Unsupported Gmsh file version in '"},
    {"three fields", "$MeshFormat\n2.2 0\n$EndMeshFormat\n", "Unsupported Gmsh file version in '"},
    {"version without minor after the dot", "$MeshFormat\n2. 0 8\n$EndMeshFormat\n", "Unsupported Gmsh file version in '"},
    {"version glued to the type", "$MeshFormat\n2.2x 0 8\n$EndMeshFormat\n", "Unsupported Gmsh file version in '"},
    {"no end", "$MeshFormat\n2.2 0 8\n$Nodes\n", "Broken Gmsh file header in '"},
    {"no header", "$Nodes\n1\n1 0 0 0\n$EndNodes\n", "Missing Gmsh file header in '"},
    {"end outside", "\n\n" + THE_HEADER + "\n$EndNodes\n", "' at line 7."},
    {"node with three numbers", THE_HEADER + "$Nodes\n1\n1 0.5 2\n$EndNodes\n", "' at line 6."},
    {"tag not a number", THE_HEADER + THE_NODES + "$Elements\n1\n1 2 2 x 0 1 2 3\n$EndElements\n", "' at line 13."},
    {"node number missing", THE_HEADER + THE_NODES + "$Elements\n1\n1 2 2 0 0 1 2\n$EndElements\n",
     "' at line 13."},
  };
  for (const auto& aCase : aCases)
  {
    MessageRecorder aMessages;
    GmshProbe* aReader = nullptr;
    EXPECT_FALSE(readText(aReader, aCase.Text)) << aCase.Name;
    EXPECT_TRUE(aMessages.Has(aCase.Message, Message_Fail)) << aCase.Name << "\n" << aMessages.All();
    delete aReader;
  }
}

// The version is a number: "2" is 2.0, as some writers put it.
TEST(GmshReader, VersionLinesOfTheTwoLayout)
{
  for (const char* aVersion : {"2 0 8", "2.0 0 8", "2.1 0 8", "2.2 0 8", "  2 0 8  "})
  {
    SCOPED_TRACE(aVersion);
    MessageRecorder aMessages;
    GmshProbe* aReader = nullptr;
    EXPECT_TRUE(readText(aReader, std::string("$MeshFormat\n") + aVersion + "\n$EndMeshFormat\n" + THE_NODES
                                    + "$Elements\n1\n1 2 0 1 2 3\n$EndElements\n"))
      << aMessages.All();
    EXPECT_EQ(1, CountMeshes(aReader->Roots()).Triangles);
    delete aReader;
  }
}

TEST(GmshReader, MissingAndEmptyFiles)
{
  MessageRecorder aMessages;
  GmshProbe aReader;
  const std::string aDir = ScratchDir("gmsh_empty");
  EXPECT_FALSE(aReader.Read(aDir + "/none.msh"));
  EXPECT_TRUE(aMessages.Has("File '" + aDir + "/none.msh' is not found!", Message_Fail));
  WriteFile(aDir + "/empty.msh", "");
  EXPECT_FALSE(aReader.Read(aDir + "/empty.msh"));
  EXPECT_TRUE(aMessages.Has("File '" + aDir + "/empty.msh' is empty!", Message_Fail));
  EXPECT_FALSE(aReader.Read(aDir + "/none.msh", true)) << "header only: nothing is read";
}

// Records that cannot be used are skipped and summed up; nodes that are not finite are left out.
TEST(GmshReader, SkippedRecordsAreCounted)
{
  const std::string aText = THE_HEADER
                            + "$Elements\n1\n7 2 0 1 2 3\n$EndElements\n"
                              "$Nodes\n7\n1 0.5 0 2\n2 1 0 0\n3 1 1 0\n4 0 1 1\n2 9 9 9\n5 nan 0 0\n6 0 1e309 0\n"
                              "$EndNodes\n"
                              "$Elements\n7\n1 2 2 0 0 1 2 3\n1 2 2 0 0 1 2 4\n2 3 0 1 2 3 4\n3 15 0 1\n4 99 0\n"
                              "5 2 0 1 2 77\n6 2 0 1 2 6\n$EndElements\n";
  MessageRecorder aMessages;
  GmshProbe* aReader = nullptr;
  ASSERT_TRUE(readText(aReader, aText)) << aMessages.All();
  const quorvane::handle<MeshData_VolumeData> aMesh = volumes(*aReader).front();
  EXPECT_EQ(NCollection_Vec3<float>(0.5f, 0.0f, 2.0f), aMesh->myPositions.Value(0));
  EXPECT_EQ(NCollection_Vec3<float>(1.0f, 0.0f, 0.0f), aMesh->myPositions.Value(1)) << "the first position stays";
  EXPECT_EQ(2, aMesh->myElements.Length());
  EXPECT_EQ(-1, aMesh->myElements.Value(0)[3]);
  EXPECT_NE(-1, aMesh->myElements.Value(1)[3]);
  EXPECT_TRUE(aMessages.Has("2 unknown/unsupported elements have been skipped.", Message_Warning)) << aMessages.All();
  EXPECT_TRUE(aMessages.Has("1 duplicated nodes have been skipped.", Message_Warning));
  EXPECT_TRUE(aMessages.Has("1 duplicated elements have been skipped.", Message_Warning));
  EXPECT_TRUE(aMessages.Has("3 invalid elements have been skipped.", Message_Warning));
  EXPECT_TRUE(aMessages.Has("2 nodes with NaN or infinite coordinates have been skipped.", Message_Warning));
  delete aReader;
}

TEST(GmshReader, SplitOptionMakesOneFacePerTagKey)
{
  const std::string aText = THE_HEADER + THE_NODES
                            + "$Elements\n4\n1 2 3 1 10 0 1 2 3\n2 2 3 2 10 0 1 3 4\n3 2 1 5 2 3 4\n"
                              "1 2 3 2 10 0 1 2 4\n$EndElements\n";
  for (const bool toSplit : {true, false})
  {
    GmshProbe* aReader = nullptr;
    ASSERT_TRUE(readText(aReader, aText, toSplit));
    const std::vector<quorvane::handle<MeshData_VolumeData>> aMeshes = volumes(*aReader);
    if (toSplit)
    {
      ASSERT_EQ(3u, aMeshes.size());
      EXPECT_EQ(1, aMeshes[0]->myElements.Length());
      EXPECT_EQ(2, aMeshes[1]->myElements.Length()) << "the same number in another sub-mesh stays";
      EXPECT_EQ(1, aMeshes[2]->myElements.Length());
      EXPECT_EQ(3, aMeshes[0]->myPositions.Length()) << "only the nodes of its elements";
    }
    else
    {
      ASSERT_EQ(1u, aMeshes.size());
      EXPECT_EQ(3, aMeshes[0]->myElements.Length());
      EXPECT_EQ(4, aMeshes[0]->myPositions.Length());
    }
    delete aReader;
  }
}

// NodeData and ElementData: names, tags, time steps sharing an id and one range.
TEST(GmshReader, DataSectionsMakeTimeStepsWithSharedRanges)
{
  std::string aText = THE_HEADER + THE_NODES + "$Elements\n2\n1 2 0 1 2 3\n2 3 0 1 2 3 4\n$EndElements\n";
  for (int aStep = 0; aStep < 3; ++aStep)
  {
    aText += "$NodeData\n1\n\"T\"\n1\n" + std::to_string(aStep * 0.5) + "\n3\n" + std::to_string(aStep)
             + "\n1\n4\n1 " + std::to_string(aStep * 10) + "\n2 nan\n9 -100\n$EndNodeData\n";
  }
  aText += "$ElementData\n1\n\"T\"\n0\n3\n0\n3\n2\n2 3 4 0\n$EndElementData\n"
           "$NodeData\n0\n0\n2\n0\n9\n1 1 2 3 4 5 6 7 8 9\n$EndNodeData\n"
           "$NodeData\n1\n\"\"\n0\n2\n0\n1\n$EndNodeData\n";
  GmshProbe* aReader = nullptr;
  MessageRecorder aMessages;
  ASSERT_TRUE(readText(aReader, aText)) << aMessages.All();
  const quorvane::handle<MeshData_VolumeData> aMesh = volumes(*aReader).front();
  ASSERT_EQ(4, aMesh->myNodalQuantities.Length());
  for (int aStep = 0; aStep < 3; ++aStep)
  {
    const MeshData_ScalarProperty& aProp = *aMesh->myNodalQuantities.Value(aStep + 1);
    EXPECT_STREQ("T", aProp.myName.ToCString());
    EXPECT_EQ(aStep, aProp.myTimeStep);
    EXPECT_EQ(aStep * 0.5, aProp.myTimeValue);
    EXPECT_EQ(aMesh->myNodalQuantities.Value(1)->myId, aProp.myId);
    EXPECT_EQ(-100.0, aProp.myMinValue) << "a node no element uses widens the range";
    EXPECT_EQ(20.0, aProp.myMaxValue);
    EXPECT_EQ(float(aStep * 10), aProp.myValues.Value(0));
    EXPECT_TRUE(std::isnan(aProp.myValues.Value(1)));
    EXPECT_TRUE(std::isnan(aProp.myValues.Value(3))) << "no value given";
  }
  EXPECT_STREQ("\"\"", aMesh->myNodalQuantities.Value(0)->myName.ToCString()) << "no time step sorts first";
  ASSERT_EQ(1, aMesh->myElementalQuantities.Length());
  const quorvane::handle<MeshData_Vec3Property> aVec =
    quorvane::handle<MeshData_Vec3Property>::DownCast(aMesh->myElementalQuantities.First());
  ASSERT_FALSE(aVec.IsNull());
  EXPECT_EQ(5.0, aVec->myMaxValue);
  EXPECT_EQ(5.0f, aVec->myValues.Value(1));
  delete aReader;

  MessageRecorder aBadMessages;
  ASSERT_FALSE(readText(aReader, THE_HEADER + THE_NODES
                                   + "$Elements\n1\n1 2 0 1 2 3\n$EndElements\n$NodeData\n0\n0\n2\n0\n2\n$EndNodeData\n"));
  EXPECT_TRUE(aBadMessages.Has("' at line 20.", Message_Fail)) << aBadMessages.All();
  delete aReader;
}

// Data sections size their values from the mesh: their number is bounded by the file size.
TEST(GmshReader, DataSectionsCannotOutgrowTheFile)
{
  std::string aText = THE_HEADER + "$Nodes\n200000\n";
  for (int i = 1; i <= 200000; ++i)
    aText += std::to_string(i) + " 0 0 0\n";
  aText += "$EndNodes\n$Elements\n66667\n";
  for (int i = 0; i < 66666; ++i)
    aText += std::to_string(i + 1) + " 2 0 " + std::to_string(3 * i + 1) + " " + std::to_string(3 * i + 2) + " "
             + std::to_string(3 * i + 3) + "\n";
  aText += "$EndElements\n";
  for (int i = 0; i < 20000; ++i)
    aText += "$NodeData\n0\n0\n2\n0\n1\n$EndNodeData\n";
  MessageRecorder aMessages;
  GmshProbe* aReader = nullptr;
  EXPECT_FALSE(readText(aReader, aText));
  EXPECT_TRUE(aMessages.Has("has more data sections than its size can hold", Message_Fail)) << aMessages.All();
  delete aReader;
}

TEST(GmshReader, CorpusOfBrokenFilesIsReadSafely)
{
  GmshReader::StaticInit();
  const std::string aCorpus = std::string(ZELVORA_TEST_DATA) + "/corpus/msh";
  const std::string aList = RunCommand("ls '" + aCorpus + "'");
  ASSERT_FALSE(aList.empty());
  std::istringstream aNames(aList);
  std::string aName;
  int aNbFiles = 0;
  while (std::getline(aNames, aName))
  {
    MessageRecorder aMessages;
    GmshProbe aReader;
    if (!aReader.Read(aCorpus + "/" + aName))
    {
      EXPECT_GT(aMessages.Count(Message_Fail), 0) << aName;
    }
    for (const quorvane::handle<MeshData_Data>& aMesh : Meshes(aReader.Roots()))
      for (const NCollection_Vec3<float>& aPos : aMesh->myPositions)
        EXPECT_TRUE(std::isfinite(aPos.x()) && std::isfinite(aPos.y()) && std::isfinite(aPos.z())) << aName;
    ++aNbFiles;
  }
  EXPECT_GE(aNbFiles, 6);
}

// Coordinates in the file's unit become the working unit; "??" leaves them alone.
TEST(GmshReader, FileUnitConvertsToTheWorkingUnit)
{
  IETest::WorkingUnitGuard aGuard;
  GmshReader::StaticInit();
  Interface_Static::SetCVal("xstep.quorvane.unit", "M");
  const std::string aText = THE_HEADER + "$Nodes\n3\n1 1000 2000 -500\n2 0 0 0\n3 1 0 0\n$EndNodes\n"
                                         "$Elements\n1\n1 2 0 1 2 3\n$EndElements\n";
  for (const char* aUnit : {"MM", "??"})
  {
    const std::string aSaved = Interface_Static::CVal("read.gmsh.unit");
    Interface_Static::SetCVal("read.gmsh.unit", aUnit);
    GmshProbe* aReader = nullptr;
    const bool isRead = readText(aReader, aText);
    Interface_Static::SetCVal("read.gmsh.unit", aSaved.c_str());
    ASSERT_TRUE(isRead);
    const NCollection_Vec3<float> anExpected =
      std::string(aUnit) == "MM" ? NCollection_Vec3<float>(1.0f, 2.0f, -0.5f) : NCollection_Vec3<float>(1000.0f, 2000.0f, -500.0f);
    EXPECT_EQ(anExpected, volumes(*aReader).front()->myPositions.Value(0)) << aUnit;
    delete aReader;
  }
}
