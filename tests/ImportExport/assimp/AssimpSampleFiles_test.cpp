// Every Assimp-format file of the sample set: it opens with the
// counts its manifest states, or it is refused with a clear message.

#include <assimp/AssimpReader.h>
#include <MeshData_Data.h>

#include "../ExchangeTestTools.h"
#include "../ImportExportTestTools.h"

#include <BRep_Tool.hxx>
#include <TDF_ChildIterator.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>
#include <vector>

namespace
{
  struct SampleRow
  {
    const char* File;
    FileFormat Format;
    int NbMeshes;      //!< faces with a mesh; -1 when the manifest states none
    int NbTriangles;   //!< -1 when the manifest states none; quadrangles count twice
    const char* Error; //!< fragment of the fail message of a refused file, nullptr when it opens
  };

  // Counts come from the manifest: <triangle> elements of 3MF and AMF files,
  // *GEOMOBJECT of ASE files, <geometry> of COLLADA files (one mesh each).
  const SampleRow THE_SAMPLES[] = {
    { "3ds/cubes_with_alpha.3DS", FileFormat_3DS, -1, -1, nullptr },
    { "3ds/fels.3ds", FileFormat_3DS, -1, -1, nullptr },
    { "3ds/test1.3ds", FileFormat_3DS, -1, -1, nullptr },
    { "3ds/textured/cube_with_diffuse_texture.3DS", FileFormat_3DS, -1, -1, nullptr },
    { "3mf/box.3mf", FileFormat_3MF, 1, 12, nullptr },
    { "3mf/dodeca_chain_loop.3mf", FileFormat_3MF, 1, 7680, nullptr },
    { "3mf/pyramid_vertexcolor.3mf", FileFormat_3MF, 1, 4, nullptr },
    { "3mf/rhombicuboctahedron_color.3mf", FileFormat_3MF, 1, 44, nullptr },
    { "3mf/sphere_logo.3mf", FileFormat_3MF, 1, 3032, nullptr },
    // Beam lattices (no triangles) and multi-part production files are beyond Assimp 5.2.
    { "3mf/beamlattice_pyramid.3mf", FileFormat_3MF, 0, 0, "' cannot be read:\n" },
    { "3mf/production_components.3mf", FileFormat_3MF, 0, 0, "' cannot be read:\n" },
    { "ac3d/SphereWithLight.ac", FileFormat_AC3D, -1, -1, nullptr },
    { "ac3d/sample_subdiv.ac", FileFormat_AC3D, -1, -1, nullptr },
    { "amf/test1.amf", FileFormat_AMF, 1, 4, nullptr },
    // Two <volume> elements of 4 triangles each in one mesh: Assimp 5.2 keeps the first only.
    { "amf/test_with_mat.amf", FileFormat_AMF, 1, 4, nullptr },
    { "ase/ThreeCubesGreen.ASE", FileFormat_ASE, 3, -1, nullptr },
    { "ase/anim.ASE", FileFormat_ASE, 2, -1, nullptr },
    { "blend/BlenderDefault_248.blend", FileFormat_BLEND, -1, -1, nullptr },
    { "blend/BlenderDefault_250_Compressed.blend", FileFormat_BLEND, -1, -1, nullptr },
    { "blend/BlenderDefault_276.blend", FileFormat_BLEND, -1, -1, nullptr },
    { "blend/TexturedPlane_ImageUvPacked_248.blend", FileFormat_BLEND, -1, -1, nullptr },
    { "collada/cube_tristrips.dae", FileFormat_COLLADA, 1, -1, nullptr },
    { "collada/duck/duck.dae", FileFormat_COLLADA, 1, -1, nullptr },
    { "collada/kwxport_test_vcolors.dae", FileFormat_COLLADA, -1, -1, nullptr },
    { "collada/teapot_instancenodes.DAE", FileFormat_COLLADA, -1, -1, nullptr },
    // Cameras only: nothing to show, and said so.
    { "collada/cameras.dae", FileFormat_COLLADA, 0, 0, "no surface mesh found in the file" },
    { "fbx/box_bin7400.fbx", FileFormat_FBX, -1, -1, nullptr },
    { "fbx/cubes_with_names_ascii7500.fbx", FileFormat_FBX, -1, -1, nullptr },
    { "fbx/maxPbrMaterial_metalRough_ascii7700.fbx", FileFormat_FBX, -1, -1, nullptr },
    { "fbx/phong_cube_bin7400.fbx", FileFormat_FBX, -1, -1, nullptr },
    { "fbx/spider_bin7400.fbx", FileFormat_FBX, -1, -1, nullptr },
    { "ifc/Sample_entities.ifc", FileFormat_IFC, -1, -1, nullptr },
    // Assimp 5.2 crashes on this schema: refused from the header.
    { "ifc/KIT-Simple-Road-Test-Web-IFC4x3_RC2.ifc", FileFormat_IFC, 0, 0,
      "IFC schema 'IFC4X3_RC2' is not supported" },
    { "x3d/ComputerKeyboard.x3d", FileFormat_X3D, -1, -1, nullptr },
    { "x3d/HelloWorld.x3d", FileFormat_X3D, -1, -1, nullptr },
    { "x3d/IndexedLineSet.x3d", FileFormat_X3D, -1, -1, nullptr },
    // The classic VRML encoding of X3D has no loader in Assimp 5.2.
    { "x3d/HelloWorld.x3dv", FileFormat_X3D, 0, 0, "' cannot be read:\n" },
  };

  //! Faces with a mesh container, and their triangles (a quadrangle being two).
  std::pair<int, int> countMeshes(const NCollection_Sequence<TopoDS_Shape>& theShapes)
  {
    std::pair<int, int> aCounts(0, 0);
    for (const TopoDS_Shape& aShape : theShapes)
    {
      for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
      {
        TopLoc_Location aLoc;
        const quorvane::handle<MeshData_Data> aMesh =
          quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
        if (aMesh.IsNull())
          continue;
        ++aCounts.first;
        int aNbTris = 0, aNbQuads = 0;
        aMesh->NbElements(aNbTris, aNbQuads);
        aCounts.second += aNbTris + 2 * aNbQuads;
      }
    }
    return aCounts;
  }

  class AssimpSampleFiles : public ::testing::TestWithParam<SampleRow>
  {
  };
}

TEST_P(AssimpSampleFiles, OpensWithStatedCountsOrIsRefused)
{
  const SampleRow& aRow = GetParam();
  const std::filesystem::path aPath = std::filesystem::path(ZELVORA_SAMPLES) / aRow.File;
  ASSERT_TRUE(std::filesystem::exists(aPath)) << aPath;

  ExchangeTest::InitStaticOnce();
  IETest::MessageRecorder aMessages;
  const quorvane::handle<ZelDocument> aDoc = ExchangeTest::EmptyDoc();
  const quorvane::handle<AssimpReader> aReader = quorvane::handle<AssimpReader>::DownCast(
    ZelImportExport::NewImportTool(aRow.Format, aDoc, quorvane::handle<Prs3d_Drawer>(), -1));
  ASSERT_FALSE(aReader.IsNull());
  const bool isOk = aReader->Perform(aPath.string().c_str());
  const std::pair<int, int> aCounts = countMeshes(aReader->RootShapes());
  if (aRow.Error != nullptr)
  {
    EXPECT_FALSE(isOk);
    EXPECT_EQ(1, aMessages.Count(aRow.Error, Message_Fail));
    EXPECT_EQ(0, aCounts.second);
    return;
  }

  ASSERT_TRUE(isOk);
  EXPECT_EQ(0, aMessages.Count("", Message_Fail));
  EXPECT_GT(aCounts.second, 0);
  if (aRow.NbMeshes >= 0)
  {
    EXPECT_EQ(aRow.NbMeshes, aCounts.first);
  }
  if (aRow.NbTriangles >= 0)
  {
    EXPECT_EQ(aRow.NbTriangles, aCounts.second);
  }
  // The import summary of the base names the file.
  EXPECT_EQ(1, aMessages.Count(std::string("Mesh ") + aPath.string(), Message_Info));
}

INSTANTIATE_TEST_SUITE_P(Shared, AssimpSampleFiles, ::testing::ValuesIn(THE_SAMPLES),
                         [](const ::testing::TestParamInfo<SampleRow>& theInfo) {
                           std::string aName = theInfo.param.File;
                           for (char& aChar : aName)
                           {
                             if (!std::isalnum((unsigned char)aChar))
                               aChar = '_';
                           }
                           return aName;
                         });

TEST(AssimpSampleDocument, NamesAndMaterialsReachTheDocument)
{
  const std::filesystem::path aPath =
    std::filesystem::path(ZELVORA_SAMPLES) / "fbx" / "cubes_with_names_ascii7500.fbx";
  ASSERT_TRUE(std::filesystem::exists(aPath)) << aPath;

  ExchangeTest::InitStaticOnce();
  const quorvane::handle<ZelDocument> aDoc = ExchangeTest::EmptyDoc();
  ASSERT_TRUE(ExchangeTest::Import(aDoc, FileFormat_FBX, aPath.string().c_str()));

  std::set<std::string> aNames;
  for (TDF_ChildIterator anIter(aDoc->Document()->Main(), Standard_True); anIter.More(); anIter.Next())
    aNames.insert(ZelDocument::ReadNameAttribute(anIter.Value()).ToCString());
  // The models of the file, one named in Cyrillic; the synthetic "RootNode" is gone.
  for (const char* aName : { "Cube2", "Cube3", "\xD0\x9A\xD1\x83\xD0\xB1\x31" })
    EXPECT_EQ(1u, aNames.count(aName)) << aName;
  EXPECT_EQ(0u, aNames.count("RootNode"));

  // The two materials of the file, by their names, each stored once.
  TDF_LabelSequence aMatLabels;
  XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Document()->Main())->GetMaterials(aMatLabels);
  std::multiset<std::string> aMatNames;
  for (const TDF_Label& aLabel : aMatLabels)
  {
    quorvane::handle<XCAFDoc_VisMaterial> aMat;
    if (aLabel.FindAttribute(XCAFDoc_VisMaterial::GetID(), aMat) && !aMat->RawName().IsNull())
      aMatNames.insert(aMat->RawName()->ToCString());
  }
  EXPECT_EQ(1u, aMatNames.count("Mat_Green"));
  EXPECT_EQ(1u, aMatNames.count("Mat_Red"));
}

namespace
{
  //! Records the furthest position, and may ask to stop.
  class RecordingIndicator : public Message_ProgressIndicator
  {
  public:
    explicit RecordingIndicator(bool theToBreak) : myToBreak(theToBreak) {}
    Standard_Boolean Show(const Standard_Boolean) override
    {
      myMaxPosition = std::max(myMaxPosition, GetPosition());
      return Standard_True;
    }
    Standard_Boolean UserBreak() override { return myToBreak; }
    double myMaxPosition = 0.0;
    bool myToBreak;
  };
}

TEST(AssimpSampleDocument, ProgressMovesAndABreakLeavesTheDocumentEmpty)
{
  const std::filesystem::path aPath = std::filesystem::path(ZELVORA_SAMPLES) / "3mf" / "box.3mf";
  ASSERT_TRUE(std::filesystem::exists(aPath)) << aPath;
  ExchangeTest::InitStaticOnce();
  for (const bool toBreak : { false, true })
  {
    SCOPED_TRACE(toBreak ? "break" : "no break");
    const quorvane::handle<ZelDocument> aDoc = ExchangeTest::EmptyDoc();
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(FileFormat_3MF, aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    const quorvane::handle<RecordingIndicator> anIndicator = new RecordingIndicator(toBreak);
    aReader->Perform(aPath.string().c_str(), anIndicator);
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->GetFreeShapes(aFree);
    // Assimp is never asked to stop: the break is seen after the read, and nothing is filled in.
    EXPECT_EQ(toBreak ? 0 : 1, aFree.Length());
    if (!toBreak)
    {
      EXPECT_EQ(1, ExchangeTest::NbFaces(XCAFDoc_ShapeTool::GetShape(aFree.First())));
      EXPECT_GT(anIndicator->myMaxPosition, 0.0);
    }
  }
}
