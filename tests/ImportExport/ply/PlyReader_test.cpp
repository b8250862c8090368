#include "../MeshFormatTestTools.h"

#include <ply/PlyReader.h>

#include <Image_Texture.hxx>
#include <Message_ProgressIndicator.hxx>
#include <MeshData_ScalarProperty.h>
#include <XCAFDoc_VisMaterial.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace MeshFormatTest;

namespace
{
  const std::string THE_DATA = std::string(ZELVORA_SAMPLES) + "/ply/";

  //! A reader with its results reachable, and the memory limit settable.
  class PlyProbe : public ReaderProbe<PlyReader>
  {
  public:
    void SetLimit(const int theMiB) { this->myMemoryLimitMiB = theMiB; }
    const NCollection_IndexedMap<TCollection_AsciiString>& Externals() const { return this->myExternalFiles; }
  };

  //! The single mesh of a read that made one face.
  quorvane::handle<MeshData_Data> singleMesh(const PlyProbe& theReader)
  {
    const std::vector<quorvane::handle<MeshData_Data>> aMeshes = Meshes(theReader.Roots());
    return aMeshes.size() == 1 ? aMeshes.front() : quorvane::handle<MeshData_Data>();
  }

  //! An ascii PLY with theVertexProps (one "property ..." per entry) and the given bodies.
  std::string asciiPly(const std::vector<std::string>& theHeader, const std::string& theBody)
  {
    std::string aText = "ply\nformat ascii 1.0\n";
    for (const std::string& aLine : theHeader)
      aText += aLine + "\n";
    return aText + "end_header\n" + theBody;
  }

  std::string writeFixture(const std::string& theDir, const std::string& theName, const std::string& theText)
  {
    const std::string aPath = theDir + "/" + theName;
    WriteFile(aPath, theText);
    return aPath;
  }
}

// Every PLY file of the samples reads with the counts of the manifest.
TEST(PlyReader, SharedDataFilesReadWithTheirCounts)
{
  const struct
  {
    const char* File;
    int Nodes;     // -1: at least the vertex count of the file (texture seams add nodes)
    int MinNodes;
    int Triangles;
    int Quads;
    bool Normals, Colors, UVs;
  } aCases[] = {
    {"cube.ply", 8, 8, 0, 6, false, false, false},
    {"cube_binary.ply", 8, 8, 12, 0, false, false, false},
    {"cube_uv.ply", 24, 24, 0, 6, true, false, true},
    {"float-color.ply", 3, 3, 1, 0, false, false, false},
    {"fuze.ply", -1, 502, 1000, 0, false, true, true},
    {"platonic_shelf_big_endian.ply", 50, 50, 32 + 12 * 3, 6, false, false, false},
    {"points.ply", 4, 4, 0, 0, true, true, false},
    {"points_bin.ply", 5, 5, 0, 0, false, false, false},
  };
  for (const auto& aCase : aCases)
  {
    MessageRecorder aMessages;
    PlyProbe aReader;
    ASSERT_TRUE(aReader.Read(THE_DATA + aCase.File)) << aCase.File << "\n" << aMessages.All();
    const quorvane::handle<MeshData_Data> aMesh = singleMesh(aReader);
    ASSERT_FALSE(aMesh.IsNull()) << aCase.File;
    if (aCase.Nodes >= 0)
    {
      EXPECT_EQ(aCase.Nodes, aMesh->myPositions.Length()) << aCase.File;
    }
    EXPECT_GE(aMesh->myPositions.Length(), aCase.MinNodes) << aCase.File;
    int aTris = 0, aQuads = 0;
    aMesh->NbElements(aTris, aQuads);
    EXPECT_EQ(aCase.Triangles, aTris) << aCase.File;
    EXPECT_EQ(aCase.Quads, aQuads) << aCase.File;
    EXPECT_EQ(aCase.Normals, aMesh->IsPerNode(aMesh->myNormals)) << aCase.File;
    EXPECT_EQ(aCase.Colors, aMesh->IsPerNode(aMesh->myColors)) << aCase.File;
    EXPECT_EQ(aCase.UVs, aMesh->IsPerNode(aMesh->myUVs)) << aCase.File;
    EXPECT_EQ(0, aMessages.Count(Message_Fail)) << aCase.File << "\n" << aMessages.All();
  }
}

TEST(PlyReader, BigEndianDoublesAndPolygonsSplit)
{
  MessageRecorder aMessages;
  PlyProbe aReader;
  ASSERT_TRUE(aReader.Read(THE_DATA + "platonic_shelf_big_endian.ply"));
  EXPECT_TRUE(aMessages.Has("PLY reader, 12 polygon(s) have been split into triangles", Message_Warning))
    << aMessages.All();
  // every element names a node of the mesh
  const quorvane::handle<MeshData_Data> aMesh = singleMesh(aReader);
  for (NCollection_Vector<NCollection_Vec4<int>>::Iterator anIter(aMesh->myElements); anIter.More(); anIter.Next())
  {
    for (int c = 0; c < 3; ++c)
      ASSERT_LT(anIter.Value()[c], aMesh->myPositions.Length());
  }
}

// Two triangles sharing node 5 with different corner coordinates: the
// second gets a copy of node 5; a third with the same coordinate reuses it.
TEST(PlyReader, CornerTexCoordsDuplicateNodesWhereTheyDiffer)
{
  const std::string aDir = ScratchDir("ply_uv");
  std::string aBody;
  for (int i = 0; i < 7; ++i)
    aBody += std::to_string(i) + " " + std::to_string(i * i) + " 1 200 " + std::to_string(i + 0.5) + "\n";
  aBody += "3 5 0 1 6 0.1 0.2 0 0 1 0\n"
           "3 2 5 3 6 0 0 0.7 0.2 1 1\n"
           "3 4 6 5 6 0 0 1 1 0.7 0.2\n"
           "4 0 1 2 3 6 0 0 1 0 1 1\n"; // 6 values for 4 corners: ignored
  const std::string aPath = writeFixture(
    aDir, "uv.ply",
    asciiPly({"element vertex 7", "property float x", "property float y", "property float z", "property uchar red",
              "property float temp", "element face 4", "property list uchar int vertex_indices",
              "property list uchar float texcoord"},
             aBody));
  PlyProbe aReader;
  ASSERT_TRUE(aReader.Read(aPath));
  const quorvane::handle<MeshData_Data> aMesh = singleMesh(aReader);
  ASSERT_FALSE(aMesh.IsNull());
  ASSERT_EQ(8, aMesh->myPositions.Length());
  ASSERT_EQ(8, aMesh->myUVs.Length());
  EXPECT_EQ(NCollection_Vec2<float>(0.1f, 0.2f), aMesh->myUVs.Value(5));
  EXPECT_EQ(NCollection_Vec2<float>(0.7f, 0.2f), aMesh->myUVs.Value(7));
  EXPECT_EQ(aMesh->myPositions.Value(5), aMesh->myPositions.Value(7));
  EXPECT_EQ(5, aMesh->myElements.Value(0)[0]);
  EXPECT_EQ(7, aMesh->myElements.Value(1)[1]);
  EXPECT_EQ(7, aMesh->myElements.Value(2)[2]);
  EXPECT_EQ(NCollection_Vec4<int>(0, 1, 2, 3), aMesh->myElements.Value(3));
  // the copy carries the node's quantity value (5.5)
  ASSERT_EQ(1, aMesh->myNodalQuantities.Length());
  EXPECT_EQ(5.5f, aMesh->myNodalQuantities.First()->myValues.Value(7));
  EXPECT_EQ(NCollection_Vec2<float>(0.0f, 0.0f), aMesh->myUVs.Value(0)) << "quad coordinates ignored";
}

// Header analysis: which property names become what.
TEST(PlyReader, HeaderNamesDecideWhatIsRead)
{
  const std::string aDir = ScratchDir("ply_header");
  const struct
  {
    const char* Name;
    std::vector<std::string> Props;
    std::string Row;
    int NbQuantities;
    bool Colors, UVs;
    const char* FirstQuantity;
  } aCases[] = {
    {"no z", {"property float x", "property float y"}, "1 2", 0, false, false, ""},
    {"float red", {"property float x", "property float y", "property float z", "property float red",
                   "property float green", "property float blue"}, "1 2 3 0.5 0.5 0.5", 0, false, false, ""},
    {"uchar red", {"property float x", "property float y", "property float z", "property uchar red",
                   "property uchar green", "property uchar blue"}, "1 2 3 10 20 30", 0, true, false, ""},
    {"alpha alone", {"property float x", "property float y", "property float z", "property uchar alpha"},
     "1 2 3 10", 0, false, false, ""},
    {"s t", {"property float x", "property float y", "property float z", "property float s", "property float t"},
     "1 2 3 0.25 0.75", 0, false, true, ""},
    {"s alone", {"property float x", "property float y", "property float z", "property float s",
                 "property float q"}, "1 2 3 0.25 7", 1, false, false, "q"},
    {"t alone", {"property float x", "property float y", "property float z", "property float t"}, "1 2 3 0.5", 1,
     false, false, "t"},
    {"list ignored", {"property float x", "property float y", "property float z", "property list uchar int l"},
     "1 2 3 2 5 6", 0, false, false, ""},
  };
  for (const auto& aCase : aCases)
  {
    std::vector<std::string> aHeader = {"element vertex 2"};
    aHeader.insert(aHeader.end(), aCase.Props.begin(), aCase.Props.end());
    const std::string aPath =
      writeFixture(aDir, "h.ply", asciiPly(aHeader, aCase.Row + "\n" + aCase.Row + "\n"));
    PlyProbe aReader;
    ASSERT_TRUE(aReader.Read(aPath)) << aCase.Name;
    const quorvane::handle<MeshData_Data> aMesh = singleMesh(aReader);
    ASSERT_FALSE(aMesh.IsNull()) << aCase.Name;
    EXPECT_EQ(2, aMesh->myPositions.Length()) << aCase.Name;
    EXPECT_EQ(aCase.NbQuantities, aMesh->myNodalQuantities.Length()) << aCase.Name;
    EXPECT_EQ(aCase.Colors, aMesh->IsPerNode(aMesh->myColors)) << aCase.Name;
    EXPECT_EQ(aCase.UVs, aMesh->IsPerNode(aMesh->myUVs)) << aCase.Name;
    if (aCase.NbQuantities > 0)
    {
      EXPECT_STREQ(aCase.FirstQuantity, aMesh->myNodalQuantities.First()->myName.ToCString()) << aCase.Name;
    }
    if (aCase.Colors)
    {
      EXPECT_EQ(NCollection_Vec4<unsigned char>(10, 20, 30, 255), aMesh->myColors.Value(0));
    }
    if (std::string(aCase.Name) == "no z")
    {
      EXPECT_EQ(NCollection_Vec3<float>(1.0f, 2.0f, 0.0f), aMesh->myPositions.Value(0));
    }
  }
}

TEST(PlyReader, TimeStepNamesShareOneQuantity)
{
  const std::string aDir = ScratchDir("ply_time");
  const std::string aPath = writeFixture(
    aDir, "t.ply",
    asciiPly({"element vertex 2", "property float x", "property float y", "property float z",
              "property float temp,t=0", "property float temp,t=0.5", "property float t=2", "property float temp_t=x"},
             "0 0 0 1 5 0 0\n1 0 0 3 -2 0 0\n"));
  PlyProbe aReader;
  ASSERT_TRUE(aReader.Read(aPath));
  const quorvane::handle<MeshData_Data> aMesh = singleMesh(aReader);
  ASSERT_EQ(4, aMesh->myNodalQuantities.Length());
  const MeshData_ScalarProperty& aStep0 = *aMesh->myNodalQuantities.Value(0);
  const MeshData_ScalarProperty& aStep1 = *aMesh->myNodalQuantities.Value(1);
  EXPECT_STREQ("temp", aStep0.myName.ToCString());
  EXPECT_STREQ("temp", aStep1.myName.ToCString());
  EXPECT_EQ(0.0, aStep0.myTimeValue);
  EXPECT_EQ(0.5, aStep1.myTimeValue);
  EXPECT_EQ(0, aStep0.myTimeStep);
  EXPECT_EQ(1, aStep1.myTimeStep);
  EXPECT_EQ(aStep0.myId, aStep1.myId);
  // one range over both steps
  EXPECT_EQ(-2.0, aStep0.myMinValue);
  EXPECT_EQ(5.0, aStep0.myMaxValue);
  EXPECT_EQ(-2.0, aStep1.myMinValue);
  EXPECT_EQ(5.0, aStep1.myMaxValue);
  EXPECT_STREQ("t", aMesh->myNodalQuantities.Value(2)->myName.ToCString());
  EXPECT_STREQ("temp_t=x", aMesh->myNodalQuantities.Value(3)->myName.ToCString());
  EXPECT_EQ(-1, aMesh->myNodalQuantities.Value(3)->myTimeStep);
}

// Faces: polygons split, indices out of range clamped and counted; a polygon
// corner naming no node is not split.
TEST(PlyReader, FacesAreRepairedWithWarnings)
{
  const std::string aDir = ScratchDir("ply_faces");
  const std::string aPath = writeFixture(
    aDir, "f.ply",
    asciiPly({"element vertex 5", "property float x", "property float y", "property float z", "element face 6",
              "property list uchar int vertex_indices"},
             "0 0 0\n0 1 0\n1 1 0\n1 0 0\n0.5 -1 0\n"
             "5 0 1 2 3 4\n2 0 1\n3 0 -5 2\n3 0 1 5\n5 0 1 99 2 3\n0\n"));
  MessageRecorder aMessages;
  PlyProbe aReader;
  ASSERT_TRUE(aReader.Read(aPath)) << aMessages.All();
  const quorvane::handle<MeshData_Data> aMesh = singleMesh(aReader);
  EXPECT_EQ(NCollection_Vec3<float>(0.0f, 1.0f, 0.0f), aMesh->myPositions.Value(1));
  int aTris = 0, aQuads = 0;
  aMesh->NbElements(aTris, aQuads);
  EXPECT_EQ(3 + 2 + 2, aTris); // pentagon, two triangles, the pentagon without its corner 99
  for (NCollection_Vector<NCollection_Vec4<int>>::Iterator anIter(aMesh->myElements); anIter.More(); anIter.Next())
  {
    for (int c = 0; c < 3; ++c)
    {
      EXPECT_GE(anIter.Value()[c], 0);
      EXPECT_LE(anIter.Value()[c], 4);
    }
  }
  EXPECT_TRUE(aMessages.Has("PLY file contains 2 elements with out of range indices", Message_Warning))
    << aMessages.All();
  EXPECT_TRUE(aMessages.Has("PLY reader, 4 polygon(s) have been split into triangles", Message_Warning))
    << aMessages.All();
}

// Nodes that are not finite go with the faces using them; the other nodes
// keep their normals, colours and values, the other faces theirs.
TEST(PlyReader, NonFiniteNodesAreDroppedWithTheirFaces)
{
  const std::string aDir = ScratchDir("ply_non_finite");
  const std::string aPath = writeFixture(
    aDir, "n.ply",
    asciiPly({"element vertex 5", "property float x", "property float y", "property double z", "property float nx",
              "property float ny", "property float nz", "property uchar red", "property uchar green",
              "property uchar blue", "property float temp", "element face 3", "property list uchar int vertex_indices",
              "property int SurfaceID"},
             "0 0 0 0 0 1 10 0 0 100\n1 0 0 nan 0 1 11 0 0 101\n1 1 1e309 0 0 1 12 0 0 102\n"
             "0 1 0 0 0 1 13 0 0 103\n1e39 1 0 0 0 1 14 0 0 104\n"
             "3 0 1 3 7\n3 1 2 3 8\n4 0 1 4 3 9\n"));
  MessageRecorder aMessages;
  PlyProbe aReader;
  ASSERT_TRUE(aReader.Read(aPath)) << aMessages.All();
  const quorvane::handle<MeshData_Data> aMesh = singleMesh(aReader);
  ASSERT_EQ(3, aMesh->myPositions.Length());
  EXPECT_EQ(NCollection_Vec3<float>(0, 1, 0), aMesh->myPositions.Value(2));
  ASSERT_EQ(1, aMesh->myElements.Length());
  EXPECT_EQ(NCollection_Vec4<int>(0, 1, 2, -1), aMesh->myElements.Value(0));
  ASSERT_EQ(3, aMesh->myNormals.Length());
  EXPECT_EQ(NCollection_Vec3<float>(0, 0, 0), aMesh->myNormals.Value(1)) << "a NaN normal becomes 0";
  ASSERT_EQ(3, aMesh->myColors.Length());
  EXPECT_EQ(13, aMesh->myColors.Value(2).r());
  quorvane::handle<MeshData_ScalarProperty> aTemp, anIds;
  ASSERT_TRUE(aMesh->FindNodalQuantity("temp", aTemp));
  EXPECT_EQ(103.0f, aTemp->myValues.Value(2));
  ASSERT_TRUE(aMesh->FindElementalQuantity("SurfaceID", anIds));
  ASSERT_EQ(1, anIds->myValues.Length());
  EXPECT_EQ(7.0f, anIds->myValues.Value(0));
  EXPECT_TRUE(aMessages.Has("PLY reader, 2 node(s) with NaN or infinite coordinates have been skipped, with 2 "
                            "element(s) using them",
                            Message_Warning))
    << aMessages.All();
  EXPECT_TRUE(aMessages.Has("PLY reader, 1 normal(s) or texture coordinate(s) with NaN or infinite values have been "
                            "reset to 0",
                            Message_Warning))
    << aMessages.All();
}

// "SurfaceID" runs make one face each, named after their id; a 0 continues a run.
TEST(PlyReader, SurfaceIdsSplitTheMeshIntoGroups)
{
  const std::string aDir = ScratchDir("ply_groups");
  const struct
  {
    std::vector<int> Ids;
    std::vector<std::string> Names;
    std::vector<int> NbElements;
  } aCases[] = {
    {{1, 1, 2, 2, 2, 3}, {"elem1", "elem2", "elem3"}, {2, 3, 1}},
    {{4, 0, 0, 5}, {"elem4", "elem5"}, {3, 1}},
    {{7, 7, 7}, {}, {3}},
  };
  for (const auto& aCase : aCases)
  {
    std::string aBody = "0 0 0\n1 0 0\n1 1 0\n0 1 0\n";
    for (const int anId : aCase.Ids)
      aBody += "3 0 1 2 " + std::to_string(anId) + "\n";
    const std::string aPath = writeFixture(
      aDir, "g.ply",
      asciiPly({"element vertex 4", "property float x", "property float y", "property float z",
                "element face " + std::to_string(aCase.Ids.size()), "property list uchar int vertex_indices",
                "property int SurfaceID"},
               aBody));
    PlyProbe aReader;
    ASSERT_TRUE(aReader.Read(aPath));
    const std::vector<quorvane::handle<MeshData_Data>> aMeshes = Meshes(aReader.Roots());
    ASSERT_EQ(aCase.NbElements.size(), aMeshes.size());
    ASSERT_EQ(1, aReader.Roots().Length());
    for (size_t i = 0; i < aMeshes.size(); ++i)
    {
      EXPECT_EQ(aCase.NbElements[i], aMeshes[i]->myElements.Length());
      if (!aCase.Names.empty())
      {
        EXPECT_STREQ(aCase.Names[i].c_str(), aMeshes[i]->myName.ToCString());
        EXPECT_EQ(3, aMeshes[i]->myPositions.Length()) << "only the nodes the group uses";
        EXPECT_EQ(aCase.NbElements[i], aMeshes[i]->myElementalQuantities.First()->myValues.Length());
      }
    }
  }
}

// A "TextureFile" comment names an image inside the PLY file's folder only.
TEST(PlyReader, TextureFileStaysInsideTheFolder)
{
  const std::string aDir = ScratchDir("ply_texture");
  WriteFile(aDir + "/tex.png", "not really a png");
  const struct
  {
    const char* Comment;
    bool HasTexture;
  } aCases[] = {
    {"TextureFile tex.png", true},
    {"TextureFile ", false},
    {"TextureFile ../tex.png", false},
    {"TextureFile /etc/passwd", false},
    {"TextureFile sub/../../x.png", false},
  };
  for (const auto& aCase : aCases)
  {
    const std::string aPath = writeFixture(
      aDir, "t.ply",
      asciiPly({std::string("comment ") + aCase.Comment, "element vertex 3", "property float x", "property float y",
                "property float z", "element face 1", "property list uchar int vertex_indices"},
               "0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n"));
    MessageRecorder aMessages;
    PlyProbe aReader;
    ASSERT_TRUE(aReader.Read(aPath)) << aCase.Comment;
    ASSERT_EQ(1, aReader.Roots().Length());
    const RWMesh_NodeAttributes* anAttribs = aReader.Attributes().Seek(aReader.Roots().First());
    const bool hasTexture = anAttribs != nullptr && !anAttribs->Style.Material().IsNull();
    EXPECT_EQ(aCase.HasTexture, hasTexture) << aCase.Comment;
    EXPECT_EQ(aCase.HasTexture ? 1 : 0, aReader.Externals().Extent()) << aCase.Comment;
    if (hasTexture)
    {
      const quorvane::handle<Image_Texture>& aTexture = anAttribs->Style.Material()->CommonMaterial().DiffuseTexture;
      ASSERT_FALSE(aTexture.IsNull());
      EXPECT_EQ(aDir + "/tex.png", std::string(aTexture->FilePath().ToCString()));
      EXPECT_STREQ("tex.png", anAttribs->Style.Material()->RawName()->ToCString());
    }
    else if (std::strlen(aCase.Comment) > 12)
    {
      EXPECT_TRUE(aMessages.Has("is outside the folder of the PLY file", Message_Warning)) << aCase.Comment;
    }
  }
}

TEST(PlyReader, ProbeAndMemoryLimit)
{
  const std::string aDir = ScratchDir("ply_probe");
  const std::string aPath = writeFixture(
    aDir, "big.ply",
    asciiPly({"element vertex 99999999", "property float x", "property float y", "property float z",
              "element face 99999999", "property list uchar int vertex_indices"},
             "0 0 0\n"));
  {
    PlyProbe aReader;
    EXPECT_TRUE(aReader.Read(aPath, true)) << "no limit: the header is enough";
    EXPECT_EQ(0, aReader.Roots().Length());
  }
  {
    MessageRecorder aMessages;
    PlyProbe aReader;
    aReader.SetLimit(100);
    EXPECT_FALSE(aReader.Read(aPath, true));
    EXPECT_TRUE(aMessages.Has("PLY file contains 99999999 elements and 99999999 vertices\nrequires ~", Message_Fail))
      << aMessages.All();
    EXPECT_TRUE(aMessages.Has("\nwhile only 100 MiB are available", Message_Fail));
  }
  {
    // the counts claim more than the file holds: a clean failure, what was read stays
    MessageRecorder aMessages;
    PlyProbe aReader;
    EXPECT_FALSE(aReader.Read(aPath));
    EXPECT_TRUE(aMessages.Has("Error occuring during reading PLY file!\n" + aPath, Message_Fail)) << aMessages.All();
  }
}

// A user break stops the read with "Aborted by user" once, wherever it is
// seen: in a batch of values, or at the end of a file shorter than a batch.
TEST(PlyReader, UserBreakIsReportedOnce)
{
  class BreakingProgress : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    Standard_Boolean UserBreak() override { return Standard_True; }
  };
  const auto bodyOf = [](const int theNbVertices, const int theNbFaces)
  {
    std::string aBody;
    for (int aVertex = 0; aVertex < theNbVertices; ++aVertex)
      aBody += std::to_string(aVertex) + " 0 " + std::to_string(aVertex % 2) + "\n";
    for (int aFace = 0; aFace < theNbFaces; ++aFace)
      aBody += "3 0 1 2\n";
    return aBody;
  };
  const struct
  {
    const char* Name;
    int NbVertices;
    int NbFaces;
  } aCases[] = {
    {"three_vertices", 3, 1},
    {"no_faces", 3, 0},
    {"break_in_vertices", 5000, 1},
    {"break_in_faces", 3, 5000},
  };
  const std::string aDir = ScratchDir("ply_break");
  for (const auto& aCase : aCases)
  {
    const std::string aPath = writeFixture(
      aDir, std::string(aCase.Name) + ".ply",
      asciiPly({"element vertex " + std::to_string(aCase.NbVertices), "property float x", "property float y",
                "property float z", "element face " + std::to_string(aCase.NbFaces),
                "property list uchar int vertex_indices"},
               bodyOf(aCase.NbVertices, aCase.NbFaces)));
    MessageRecorder aMessages;
    PlyProbe aReader;
    EXPECT_FALSE(aReader.Read(aPath, false, new BreakingProgress())) << aCase.Name;
    const std::string anAll = aMessages.All();
    const std::string anAborted = "PLY reader error: Aborted by user\nwhile reading file '" + aPath + "'";
    EXPECT_TRUE(aMessages.Has(anAborted, Message_Fail)) << aCase.Name << "\n" << anAll;
    EXPECT_EQ(anAll.find("Aborted by user"), anAll.rfind("Aborted by user")) << aCase.Name << "\n" << anAll;
    EXPECT_EQ(1, aMessages.Count(Message_Fail)) << aCase.Name << "\n" << anAll;
  }
}

TEST(PlyReader, MissingAndBrokenFilesFailWithTheirMessages)
{
  const std::string aDir = ScratchDir("ply_missing");
  MessageRecorder aMessages;
  PlyProbe aReader;
  EXPECT_FALSE(aReader.Read(aDir + "/none.ply"));
  EXPECT_TRUE(aMessages.Has("PLY reader error: Unable to open file\nwhile reading file '" + aDir + "/none.ply'",
                            Message_Fail))
    << aMessages.All();
  const std::string aPath = writeFixture(aDir, "bad.ply", "solid stl\n");
  EXPECT_FALSE(aReader.Read(aPath));
  EXPECT_TRUE(aMessages.Has("PLY reader error: ", Message_Fail));
  EXPECT_EQ(0, aReader.Roots().Length());
}

// Small broken files replayed from the corpus: a message and a failure or a
// repaired success, never a crash.
TEST(PlyReader, CorpusOfBrokenFilesIsReadSafely)
{
  const std::string aCorpus = std::string(ZELVORA_TEST_DATA) + "/corpus/ply";
  const std::string aList = RunCommand("ls '" + aCorpus + "'");
  ASSERT_FALSE(aList.empty());
  std::istringstream aNames(aList);
  std::string aName;
  int aNbFiles = 0;
  while (std::getline(aNames, aName))
  {
    MessageRecorder aMessages;
    PlyProbe aReader;
    const bool isRead = aReader.Read(aCorpus + "/" + aName);
    if (!isRead)
    {
      EXPECT_GT(aMessages.Count(Message_Fail), 0) << aName;
    }
    for (const quorvane::handle<MeshData_Data>& aMesh : Meshes(aReader.Roots()))
    {
      for (NCollection_Vector<NCollection_Vec4<int>>::Iterator anIter(aMesh->myElements); anIter.More(); anIter.Next())
      {
        for (int c = 0; c < 3; ++c)
          ASSERT_LT(anIter.Value()[c], aMesh->myPositions.Length()) << aName;
      }
      for (const NCollection_Vec3<float>& aPos : aMesh->myPositions)
        EXPECT_TRUE(std::isfinite(aPos.x()) && std::isfinite(aPos.y()) && std::isfinite(aPos.z())) << aName;
    }
    ++aNbFiles;
  }
  EXPECT_GE(aNbFiles, 6);
}
