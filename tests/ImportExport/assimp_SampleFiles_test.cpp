// Every Assimp-format file of the shared sample set: it opens with the
// counts its manifest states, or it is refused with a clear message.

#include <AssimpReader.h>
#include <MeshData_Data.h>

#include "ExchangeTestTools.h"
#include "ImportExportTestTools.h"

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <filesystem>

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
  const std::filesystem::path aPath = std::filesystem::path(ZELVORA_SHARED_DATA) / aRow.File;
  if (!std::filesystem::exists(aPath))
    GTEST_SKIP() << "sample missing: " << aPath;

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
    EXPECT_EQ(aRow.NbMeshes, aCounts.first);
  if (aRow.NbTriangles >= 0)
    EXPECT_EQ(aRow.NbTriangles, aCounts.second);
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
