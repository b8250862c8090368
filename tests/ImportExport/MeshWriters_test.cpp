#include "MeshFormatTestTools.h"
#include "ZelDocTestTools.h"

#include <common/MeshWriterTools.h>
#include <obj/ObjWriter.h>
#include <off/OffReader.h>
#include <off/OffWriter.h>
#include <stl/StlReader.h>
#include <stl/StlWriter.h>
#include <AIS_InteractiveContext.hxx>

#include <Interface_Static.hxx>
#include <OSD_ThreadPool.hxx>
#include <atomic>
#include <functional>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

using namespace MeshFormatTest;

namespace
{
  //! A document holding the root shapes read by a reader, one free shape each.
  quorvane::handle<ZelDocument> documentOf(const NCollection_Sequence<TopoDS_Shape>& theShapes)
  {
    quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    for (const TopoDS_Shape& aShape : theShapes)
      ZelDocTest::AddShape(aDoc, aShape);
    return aDoc;
  }

  template <class TheWriter>
  bool write(const quorvane::handle<ZelDocument>& theDoc, const std::string& thePath)
  {
    TheWriter::StaticInit();
    quorvane::handle<TheWriter> aWriter =
      new TheWriter(theDoc, quorvane::handle<AIS_InteractiveContext>(), FileFormat(0), ZelExport::PartsFilter_All);
    return aWriter->Perform(thePath.c_str(), nullptr);
  }

  template <class TheReader>
  quorvane::handle<ReaderProbe<TheReader>> read(const std::string& thePath)
  {
    TheReader::StaticInit();
    quorvane::handle<ReaderProbe<TheReader>> aReader = new ReaderProbe<TheReader>();
    EXPECT_TRUE(aReader->Read(thePath)) << thePath;
    return aReader;
  }

  //! Every node position and element of the meshes, in order.
  void expectSameMeshes(const NCollection_Sequence<TopoDS_Shape>& theExpected,
                        const NCollection_Sequence<TopoDS_Shape>& theGot)
  {
    const std::vector<quorvane::handle<MeshData_Data>> anExpected = Meshes(theExpected), aGot = Meshes(theGot);
    ASSERT_EQ(anExpected.size(), aGot.size());
    for (size_t aMesh = 0; aMesh < aGot.size(); ++aMesh)
    {
      ASSERT_EQ(anExpected[aMesh]->myPositions.Length(), aGot[aMesh]->myPositions.Length());
      for (int i = 0; i < aGot[aMesh]->myPositions.Length(); ++i)
        ASSERT_EQ(anExpected[aMesh]->myPositions.Value(i), aGot[aMesh]->myPositions.Value(i)) << "node " << i;
      ASSERT_EQ(anExpected[aMesh]->myElements.Length(), aGot[aMesh]->myElements.Length());
      for (int i = 0; i < aGot[aMesh]->myElements.Length(); ++i)
        ASSERT_EQ(anExpected[aMesh]->myElements.Value(i), aGot[aMesh]->myElements.Value(i)) << "element " << i;
    }
  }

  //! `assimp info FILE -r`, or empty (with the test skipped by the caller) when Assimp is missing.
  std::string assimpInfo(const std::string& thePath)
  {
    return RunCommand("assimp info '" + thePath + "' -r 2>/dev/null");
  }

  //! One part: a square of two triangles in a mesh container, named.
  quorvane::handle<ZelDocument> squareDoc(const char* theName, const bool theAsQuad)
  {
    quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    const TopoDS_Face aFace = MeshData_Data::MakeFace(DocumentTest::MakeMesh(
      { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } },
      theAsQuad ? std::initializer_list<NCollection_Vec4<int>>{ DocumentTest::Quad(0, 1, 2, 3) }
                : std::initializer_list<NCollection_Vec4<int>>{ DocumentTest::Tri(0, 1, 2), DocumentTest::Tri(0, 2, 3) }));
    const TDF_Label aLabel = ZelDocTest::AddShape(aDoc, aFace);
    TDataStd_Name::Set(aLabel, theName);
    return aDoc;
  }
}

// What is read, written and read again is the same mesh; Assimp counts the same faces.
TEST(MeshWritersTest, RoundTrips)
{
  struct Case
  {
    const char* Name;
    std::string Source;
    std::function<NCollection_Sequence<TopoDS_Shape>(const std::string&)> Read;
    std::function<bool(const quorvane::handle<ZelDocument>&, const std::string&)> Write;
    const char* Extension;
  };
  const auto readStl = [](const std::string& thePath) { return read<StlReader>(thePath)->Roots(); };
  const auto readOff = [](const std::string& thePath) { return read<OffReader>(thePath)->Roots(); };
  const Case aCases[] = {
    { "binary STL", std::string(ZELVORA_SAMPLES) + "/stl/Spider_binary.stl", readStl, write<StlWriter>, "stl" },
    { "text STL", std::string(ZELVORA_SAMPLES) + "/stl/sphereWithHole.stl", readStl, write<StlWriter>, "stl" },
    { "OFF triangles", std::string(ZELVORA_SAMPLES) + "/off/Wuson.off", readOff, write<OffWriter>, "off" },
    { "OFF quadrangles", std::string(ZELVORA_SAMPLES) + "/off/Cube.off", readOff, write<OffWriter>, "off" },
  };
  const ScratchFolder aScratch("roundtrip");
  const std::string aDir = aScratch.Path();
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const NCollection_Sequence<TopoDS_Shape> aFirst = aCase.Read(aCase.Source);
    const std::string anOut = aDir + "/out." + aCase.Extension;
    ASSERT_TRUE(aCase.Write(documentOf(aFirst), anOut));
    const NCollection_Sequence<TopoDS_Shape> aSecond = aCase.Read(anOut);
    const Counts aCounts = CountMeshes(aFirst);
    if (std::string(aCase.Extension) == "stl")
    {
      // All solids become one, the split quadrangles come back as triangles.
      EXPECT_EQ(aCounts.Triangles + 2 * aCounts.Quads, CountMeshes(aSecond).Triangles);
      if (aFirst.Length() == 1)
        expectSameMeshes(aFirst, aSecond);
    }
    else
    {
      expectSameMeshes(aFirst, aSecond);
    }
  }
}

// An independent reader finds the faces (and, for OFF, the nodes) we wrote.
TEST(MeshWritersTest, AssimpReadsWrittenFiles)
{
  if (!HasAssimp())
    GTEST_SKIP() << "assimp is not installed";
  struct Case
  {
    const char* Name;
    quorvane::handle<ZelDocument> Doc;
    std::function<bool(const quorvane::handle<ZelDocument>&, const std::string&)> Write;
    const char* Extension;
    long Faces;
    long Vertices; //!< -1 when Assimp joins or splits them its own way
  };
  const NCollection_Sequence<TopoDS_Shape> aSpider = read<StlReader>(std::string(ZELVORA_SAMPLES) + "/stl/Spider_binary.stl")->Roots();
  const NCollection_Sequence<TopoDS_Shape> aHouse = read<OffReader>(std::string(ZELVORA_SAMPLES) + "/off/house.off")->Roots();
  const Counts aSpiderCounts = CountMeshes(aSpider), aHouseCounts = CountMeshes(aHouse);
  const Case aCases[] = {
    { "STL", documentOf(aSpider), write<StlWriter>, "stl", aSpiderCounts.Triangles, -1 },
    { "STL of quadrangles", documentOf(aHouse), write<StlWriter>, "stl", aHouseCounts.Triangles + 2 * aHouseCounts.Quads, -1 },
    { "OFF", documentOf(aHouse), write<OffWriter>, "off", aHouseCounts.Triangles + aHouseCounts.Quads, aHouseCounts.Nodes },
    { "OBJ", documentOf(aSpider), write<ObjWriter>, "obj", aSpiderCounts.Triangles, -1 },
  };
  const ScratchFolder aScratch("assimp");
  const std::string aDir = aScratch.Path();
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aPath = aDir + "/out." + aCase.Extension;
    ASSERT_TRUE(aCase.Write(aCase.Doc, aPath));
    const std::string anInfo = assimpInfo(aPath);
    ASSERT_FALSE(anInfo.empty());
    EXPECT_EQ(aCase.Faces, AssimpCount(anInfo, "Faces:")) << anInfo;
    if (aCase.Vertices >= 0)
    {
      EXPECT_EQ(aCase.Vertices, AssimpCount(anInfo, "Vertices:")) << anInfo;
    }
  }
}

TEST(MeshWritersTest, StlLayout)
{
  const ScratchFolder aScratch("stl_layout");
  const std::string aDir = aScratch.Path();
  ASSERT_TRUE(write<StlWriter>(squareDoc("sq", true), aDir + "/q.stl"));
  const std::string aBytes = ReadFile(aDir + "/q.stl");
  ASSERT_EQ(84u + 2 * 50u, aBytes.size());
  EXPECT_EQ(0, aBytes.compare(0, 32, "STL Exported by Quorvane Zelvora"));
  EXPECT_EQ(2, int(aBytes[80]));
  float aCoords[2][12];
  for (int aTri = 0; aTri < 2; ++aTri)
  {
    std::memcpy(aCoords[aTri], aBytes.data() + 84 + 50 * aTri, 48);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(0.0f, aCoords[aTri][i]); // zero normal
    EXPECT_EQ("  ", aBytes.substr(84 + 50 * aTri + 48, 2));
  }
  // (a, b, c, d) gives (a, b, c) and (a, c, d): the second triangle's last corner is d = (0, 1, 0).
  EXPECT_EQ(0.0f, aCoords[1][9]);
  EXPECT_EQ(1.0f, aCoords[1][10]);

  MessageRecorder aMessages;
  quorvane::handle<ZelDocument> anEmpty = ZelDocTest::NewDoc();
  ZelDocTest::AddShape(anEmpty, ZelDocTest::PlainFace().Reversed()); // a part whose mesh has no container
  TopoDS_Face anUnmeshed;
  BRep_Builder().MakeFace(anUnmeshed);
  quorvane::handle<ZelDocument> aNoMesh = ZelDocTest::NewDoc();
  ZelDocTest::AddShape(aNoMesh, anUnmeshed);
  EXPECT_FALSE(write<StlWriter>(aNoMesh, aDir + "/none.stl"));
  EXPECT_TRUE(aMessages.Has("No mesh data to save!", Message_Fail)) << aMessages.All();
  EXPECT_FALSE(FileExists(aDir + "/none.stl"));
}

TEST(MeshWritersTest, ReversedAndMirroredWinding)
{
  const ScratchFolder aScratch("winding");
  const std::string aDir = aScratch.Path();
  gp_Trsf aMirror;
  aMirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  const TopoDS_Face aFace = ZelDocTest::MeshFace();
  struct Case
  {
    const char* Name;
    TopoDS_Shape Shape;
    bool IsFlipped;
  };
  const Case aCases[] = {
    { "forward", aFace, false },
    { "reversed", aFace.Reversed(), true },
    { "mirrored", aFace.Moved(TopLoc_Location(aMirror)), true },
    { "reversed and mirrored", aFace.Reversed().Moved(TopLoc_Location(aMirror)), false },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    ZelDocTest::AddShape(aDoc, aCase.Shape);
    ASSERT_TRUE(write<OffWriter>(aDoc, aDir + "/w.off"));
    const std::string aText = ReadFile(aDir + "/w.off");
    EXPECT_NE(std::string::npos, aText.find(aCase.IsFlipped ? "\n3 0 2 1\n" : "\n3 0 1 2\n")) << aText;
  }
}

TEST(MeshWritersTest, OffLayout)
{
  const ScratchFolder aScratch("off_layout");
  const std::string aDir = aScratch.Path();
  quorvane::handle<ZelDocument> aDoc = squareDoc("sq", true);
  ZelDocTest::AddShape(aDoc, ZelDocTest::MeshFace(5.0f));
  ASSERT_TRUE(write<OffWriter>(aDoc, aDir + "/q.off"));
  EXPECT_EQ("OFF\n7 2 0\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n5 0 0\n6 0 0\n5 1 0\n4 0 1 2 3\n3 4 5 6\n",
            ReadFile(aDir + "/q.off"));
}

TEST(MeshWritersTest, UnitOfTheFile)
{
  const ScratchFolder aScratch("units");
  const std::string aDir = aScratch.Path();
  StlWriter::StaticInit();
  OffWriter::StaticInit();
  const std::string anOldStl = Interface_Static::CVal("write.stl.unit");
  const std::string anOldOff = Interface_Static::CVal("write.off.unit");
  const std::string aWorking = Interface_Static::CVal("xstep.quorvane.unit");
  Interface_Static::SetCVal("xstep.quorvane.unit", "MM");
  Interface_Static::SetCVal("write.off.unit", "M");
  Interface_Static::SetCVal("write.stl.unit", "M");
  ASSERT_TRUE(write<OffWriter>(squareDoc("sq", false), aDir + "/m.off"));
  ASSERT_TRUE(write<StlWriter>(squareDoc("sq", false), aDir + "/m.stl"));
  Interface_Static::SetCVal("write.off.unit", anOldOff.c_str());
  Interface_Static::SetCVal("write.stl.unit", anOldStl.c_str());
  Interface_Static::SetCVal("xstep.quorvane.unit", aWorking.c_str());
  EXPECT_NE(std::string::npos, ReadFile(aDir + "/m.off").find("\n0.001 0.001 0\n"));
  const std::string aBytes = ReadFile(aDir + "/m.stl");
  float aX = 0.0f;
  std::memcpy(&aX, aBytes.data() + 84 + 24, 4);
  EXPECT_EQ(0.001f, aX);
}

TEST(MeshWritersTest, ObjLayout)
{
  const ScratchFolder aScratch("obj_layout");
  const std::string aDir = aScratch.Path();
  ASSERT_TRUE(write<ObjWriter>(squareDoc("my part", false), aDir + "/sq.obj"));
  const std::string aText = ReadFile(aDir + "/sq.obj");
  // Y up by default: the document's Y axis becomes the file's -Z.
  EXPECT_EQ(std::string("# ") + MeshWriterTools::THE_EXPORT_COMMENT + "\n#  Vertices: 4\n#     Faces: 2\n"
              + "g my_part\nv 0 0 0\nv 1 0 0\nv 1 0 -1\nv 0 0 -1\nf 1 2 3\nf 1 3 4\n",
            aText);
  EXPECT_FALSE(FileExists(aDir + "/sq.mtl"));

  ASSERT_TRUE(write<ObjWriter>(squareDoc("q", true), aDir + "/q.obj"));
  EXPECT_NE(std::string::npos, ReadFile(aDir + "/q.obj").find("\nf 1 2 3 4\n"));
}

TEST(MeshWritersTest, ObjMaterialsAndNames)
{
  const ScratchFolder aScratch("obj_materials");
  const std::string aDir = aScratch.Path();
  quorvane::handle<ZelDocument> aDoc = squareDoc("red part", false);
  const TDF_Label aSecond = ZelDocTest::AddShape(aDoc, ZelDocTest::MeshFace(3.0f));
  TDataStd_Name::Set(aSecond, "second");
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aDoc->Document()->Main());
  NCollection_Sequence<TDF_Label> aRoots;
  XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->GetFreeShapes(aRoots);
  aColors->SetColor(aRoots.First(), Quantity_ColorRGBA(Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_RGB), 0.5f),
                    XCAFDoc_ColorSurf);
  ASSERT_TRUE(write<ObjWriter>(aDoc, aDir + "/my model.obj"));
  const std::string anObj = ReadFile(aDir + "/my model.obj");
  EXPECT_NE(std::string::npos, anObj.find("\nmtllib my_model.mtl\n")) << anObj;
  EXPECT_NE(std::string::npos, anObj.find("\ng red_part\nusemtl ")) << anObj;
  // The second part has no colour: no material, and indices go on after the first part's nodes.
  EXPECT_NE(std::string::npos, anObj.find("\ng second\nusemtl\nv 3 0 0\n")) << anObj;
  EXPECT_NE(std::string::npos, anObj.find("\nf 5 6 7\n")) << anObj;

  const std::string aMtl = ReadFile(aDir + "/my_model.mtl");
  EXPECT_NE(std::string::npos, aMtl.find("newmtl ")) << aMtl;
  EXPECT_NE(std::string::npos, aMtl.find("\nKd 1 0 0\n")) << aMtl;
  EXPECT_NE(std::string::npos, aMtl.find("\nTr 0.5\n")) << aMtl;
}

// Two materials sharing one texture file: two material blocks, one copy, both pointing at it.
TEST(MeshWritersTest, ObjTextureCopiedOnce)
{
  const ScratchFolder aScratch("obj_texture");
  const std::string aDir = aScratch.Path();
  // A 1 x 1 PNG.
  const unsigned char aPng[] = { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                                 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
                                 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08,
                                 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xDD, 0x8D,
                                 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82 };
  WriteFile(aDir + "/wood.png", std::string(reinterpret_cast<const char*>(aPng), sizeof(aPng)));
  const quorvane::handle<Image_Texture> aTexture = new Image_Texture((aDir + "/wood.png").c_str());

  quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  const quorvane::handle<XCAFDoc_VisMaterialTool> aMatTool =
    XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Document()->Main());
  for (int aPart = 0; aPart < 2; ++aPart)
  {
    quorvane::handle<MeshData_Data> aMesh = DocumentTest::MakeMesh(
      { { float(aPart), 0, 0 }, { float(aPart) + 1, 0, 0 }, { float(aPart), 1, 0 } }, { DocumentTest::Tri(0, 1, 2) });
    for (int aNode = 0; aNode < 3; ++aNode)
      aMesh->myUVs.Append(NCollection_Vec2<float>(float(aNode), 0.5f));
    const TDF_Label aLabel = ZelDocTest::AddShape(aDoc, MeshData_Data::MakeFace(aMesh));
    quorvane::handle<XCAFDoc_VisMaterial> aMaterial = new XCAFDoc_VisMaterial();
    XCAFDoc_VisMaterialCommon aCommon;
    aCommon.IsDefined = true;
    aCommon.DiffuseColor = Quantity_Color(aPart == 0 ? 1.0 : 0.0, 0.5, 0.5, Quantity_TOC_RGB);
    aCommon.DiffuseTexture = aTexture;
    aMaterial->SetCommonMaterial(aCommon);
    aMatTool->SetShapeMaterial(aLabel, aMatTool->AddMaterial(aMaterial, aPart == 0 ? "oak" : "pine"));
  }
  ASSERT_TRUE(write<ObjWriter>(aDoc, aDir + "/t.obj"));
  const std::string anObj = ReadFile(aDir + "/t.obj");
  EXPECT_NE(std::string::npos, anObj.find("\nvt 2 0.5\n")) << anObj;
  EXPECT_NE(std::string::npos, anObj.find("\nf 1/1 2/2 3/3\n")) << anObj;
  EXPECT_NE(std::string::npos, anObj.find("\nf 4/4 5/5 6/6\n")) << anObj;
  const std::string aMtl = ReadFile(aDir + "/t.mtl");
  EXPECT_NE(std::string::npos, aMtl.find("newmtl oak\n")) << aMtl;
  EXPECT_NE(std::string::npos, aMtl.find("newmtl pine\n")) << aMtl;
  size_t aNbMaps = 0;
  for (size_t aPos = aMtl.find("map_Kd t_textures/wood.png"); aPos != std::string::npos;
       aPos = aMtl.find("map_Kd t_textures/wood.png", aPos + 1))
    ++aNbMaps;
  EXPECT_EQ(2u, aNbMaps) << aMtl;
  EXPECT_TRUE(FileExists(aDir + "/t_textures/wood.png"));
}

// Blocks encoded on all threads are written in order, and the blocks held
// at once (encoding or waiting for their turn) stay within the byte budget:
// as many as it holds of the largest, at least one, at most four per thread.
TEST(MeshWritersTest, BlocksHeldAheadStayWithinTheBudget)
{
  struct Case
  {
    const char* Name;
    size_t BlockBytes;
    int NbBlocks;
  };
  const Case THE_CASES[] = {
    { "small blocks: four per thread", 1024, 200 },
    { "a fifth of the budget each", MeshWriterTools::THE_BYTES_AHEAD / 5, 40 },
    { "blocks above the budget, one at a time", MeshWriterTools::THE_BYTES_AHEAD + 1, 12 },
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const int aNbThreads = std::min(aCase.NbBlocks, OSD_ThreadPool::DefaultPool()->NbDefaultThreadsToLaunch());
    const size_t aLimit = std::min<size_t>(std::max<size_t>(MeshWriterTools::THE_BYTES_AHEAD / aCase.BlockBytes, 1),
                                           size_t(4 * aNbThreads));
    std::atomic<int> aHeld(0), aMaxHeld(0);
    std::vector<int> aWritten;
    int aFailed = 0;
    const bool isDone = MeshWriterTools::WriteBlocksInOrder(aCase.NbBlocks, std::vector<char>(),
      [&](const int theBlock, std::vector<char>& theBuffer) {
        const int aNow = ++aHeld;
        for (int aMax = aMaxHeld.load(); aNow > aMax && !aMaxHeld.compare_exchange_weak(aMax, aNow);)
          ;
        theBuffer.assign(aCase.BlockBytes, char(theBlock));
        return true;
      },
      [&](const int theBlock, const std::vector<char>& theBuffer) {
        EXPECT_EQ(char(theBlock), theBuffer.back());
        aWritten.push_back(theBlock);
        --aHeld;
        return true;
      },
      aFailed);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(-1, aFailed);
    ASSERT_EQ(size_t(aCase.NbBlocks), aWritten.size());
    for (int aBlock = 0; aBlock < aCase.NbBlocks; ++aBlock)
      ASSERT_EQ(aBlock, aWritten[size_t(aBlock)]);
    EXPECT_LE(size_t(aMaxHeld.load()), aLimit);
  }
}
