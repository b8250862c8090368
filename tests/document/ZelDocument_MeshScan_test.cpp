#include "ZelDocTestTools.h"

#include <MeshData_TextureMapProperty.h>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZelDocTest;

namespace
{
  std::string prop(const quorvane::handle<FileProperties>& theProps, const char* theKey)
  {
    if (!theProps->Contains(theKey))
      return "<absent>";
    return theProps->FindFromKey(theKey)->ToCString();
  }

  quorvane::handle<MeshData_ScalarProperty> quantity(const char* theId, const int theTimeStep,
                                                     const MeshData_Property::MappingType theMapping)
  {
    quorvane::handle<MeshData_ScalarProperty> aProp = new MeshData_ScalarProperty(theId, theMapping, 4);
    aProp->myId = theId;
    aProp->myTimeStep = theTimeStep;
    return aProp;
  }

  std::vector<std::string> ids(const ZelDocument::PropertyList& theList)
  {
    std::vector<std::string> anIds;
    for (ZelDocument::PropertyList::Iterator anIt(theList); anIt.More(); anIt.Next())
      anIds.push_back(anIt.Value()->myId.ToCString());
    return anIds;
  }

  quorvane::handle<Poly_Triangulation> faceTriangulation(const TopoDS_Shape& theShape, const int theFace = 1)
  {
    TopExp_Explorer anIt(theShape, TopAbs_FACE);
    for (int anIndex = 1; anIndex < theFace; ++anIndex)
      anIt.Next();
    TopLoc_Location aLoc;
    return BRep_Tool::Triangulation(TopoDS::Face(anIt.Current()), aLoc);
  }
}

TEST(ZelDocumentMeshScanTest, EmptyDocumentAndBRepOnlyDocument)
{
  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  aDoc->SetMeshData();
  EXPECT_FALSE(aDoc->HasMeshData());
  EXPECT_FALSE(aDoc->HasColorsOrTextures());
  EXPECT_FALSE(aDoc->HasNodeColors());
  EXPECT_EQ(aDoc->FileProps()->Extent(), 0);

  AddShape(aDoc, Compound({PlainFace(), PlainFace()}));
  aDoc->SetMeshData();
  EXPECT_FALSE(aDoc->HasMeshData());
  EXPECT_EQ(prop(aDoc->FileProps(), FileProperty::THE_MESH_NB_NODES_ID), "0");
  EXPECT_EQ(prop(aDoc->FileProps(), FileProperty::THE_MESH_NB_ELEMS_ID), "0");
  EXPECT_EQ(aDoc->NodalProperties().Length(), 0);
}

TEST(ZelDocumentMeshScanTest, CountsEveryInstance)
{
  TwoLevelAssembly a;
  a.Doc->SetMeshData();
  EXPECT_TRUE(a.Doc->HasMeshData());
  // PartA (3 nodes, 1 element) is met three times; PartB is a B-Rep mesh.
  EXPECT_EQ(prop(a.Doc->FileProps(), FileProperty::THE_MESH_NB_NODES_ID), "9");
  EXPECT_EQ(prop(a.Doc->FileProps(), FileProperty::THE_MESH_NB_ELEMS_ID), "3");
  // A reset clears it all again.
  a.Doc->NewDocument();
  EXPECT_FALSE(a.Doc->HasMeshData());
  EXPECT_EQ(a.Doc->FileProps()->Extent(), 0);
}

TEST(ZelDocumentMeshScanTest, NodeColoursFreeNodesAndDistinctProperties)
{
  using DocumentTest::MakeMesh;
  using DocumentTest::Tri;
  const quorvane::handle<MeshData_ScalarProperty> aShared = quantity("temperature", 0, MeshData_Property::MappingType_Nodal);
  const quorvane::handle<MeshData_ScalarProperty> aTwin = quantity("temperature", 0, MeshData_Property::MappingType_Nodal);
  const quorvane::handle<MeshData_ScalarProperty> aLater = quantity("temperature", 1, MeshData_Property::MappingType_Nodal);
  const quorvane::handle<MeshData_ScalarProperty> aPressure =
    quantity("pressure", -1, MeshData_Property::MappingType_Elemental);

  quorvane::handle<MeshData_Data> aFirst = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {Tri(0, 1, 2)}, true);
  aFirst->myNodalQuantities.Append(aShared);
  aFirst->myElementalQuantities.Append(aPressure);
  aFirst->myColors.Append(NCollection_Vec4<unsigned char>(1, 2, 3, 4));
  aFirst->myColors.Append(NCollection_Vec4<unsigned char>(1, 2, 3, 4));
  quorvane::handle<MeshData_Data> aSecond = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {Tri(0, 1, 2)}, true);
  aSecond->myNodalQuantities.Append(aShared);
  aSecond->myNodalQuantities.Append(aTwin);
  aSecond->myNodalQuantities.Append(aLater);
  quorvane::handle<MeshData_Data> aCloud = MakeMesh({{0, 0, 0}, {1, 0, 0}, {5, 5, 5}, {6, 6, 6}}, {});

  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  AddShape(aDoc, Compound({MeshData_Data::MakeFace(aFirst), MeshData_Data::MakeFace(aSecond),
                           MeshData_Data::MakeFace(aCloud)}));
  aDoc->SetMeshData();
  EXPECT_TRUE(aDoc->HasMeshData());
  EXPECT_FALSE(aDoc->HasNodeColors()) << "two colours for three nodes";
  EXPECT_FALSE(aDoc->HasColorsOrTextures());
  EXPECT_EQ(ids(aDoc->NodalProperties()), (std::vector<std::string>{"temperature", "temperature"}));
  EXPECT_EQ(aDoc->NodalProperties().Value(0), aShared);
  EXPECT_EQ(aDoc->NodalProperties().Value(1), aLater);
  EXPECT_EQ(ids(aDoc->ElementalProperties()), (std::vector<std::string>{"pressure"}));
  EXPECT_FALSE(aCloud->myToInitFreeNodes);
  EXPECT_EQ(aCloud->myFreeNodes.Extent(), 4);
  EXPECT_EQ(prop(aDoc->FileProps(), FileProperty::THE_MESH_NB_NODES_ID), "10");
  EXPECT_EQ(prop(aDoc->FileProps(), FileProperty::THE_MESH_NB_ELEMS_ID), "2");

  aFirst->myColors.Append(NCollection_Vec4<unsigned char>(1, 2, 3, 4));
  aDoc->SetMeshData();
  EXPECT_TRUE(aDoc->HasNodeColors());
  EXPECT_TRUE(aDoc->HasColorsOrTextures());
  EXPECT_FALSE(aDoc->HasTextures());
}

TEST(ZelDocumentMeshScanTest, MaterialFlags)
{
  const quorvane::handle<Image_Texture> aTex = new Image_Texture("/tmp/tex.png");
  struct Material
  {
    bool IsPbr;
    bool Base, Emissive, Occlusion, Normal, MetalRough;
  };
  struct Case
  {
    const char* Name;
    std::vector<Material> Materials;
    bool HasTextures, HasPbr;
    std::vector<std::string> Kinds;
  };
  const Case aCases[] = {
    {"no material", {}, false, false, {}},
    {"PBR base colour only", {{true, true, false, false, false, false}}, true, true, {}},
    {"PBR base colour and normal", {{true, true, false, false, true, false}}, true, true,
     {"texprop_color", "texprop_normal", "texprop_normalrgb"}},
    {"common diffuse", {{false, true, false, false, false, false}}, true, false, {}},
    {"PBR without textures", {{true, false, false, false, false, false}}, false, true, {}},
    {"every kind over two materials",
     {{true, false, true, true, false, false}, {true, true, false, false, true, true}}, true, true,
     {"texprop_color", "texprop_emissive", "texprop_occlusion", "texprop_normal", "texprop_normalrgb",
      "texprop_metalroughness", "texprop_metalroughnessrgb"}},
    {"metal-roughness without base colour", {{true, false, false, false, false, true}}, true, true,
     {"texprop_metalroughness", "texprop_metalroughnessrgb"}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<ZelDocument> aDoc = NewDoc();
    const quorvane::handle<XCAFDoc_VisMaterialTool> aMats =
      XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Document()->Main());
    for (const Material& aSpec : aCase.Materials)
    {
      quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
      if (aSpec.IsPbr)
      {
        XCAFDoc_VisMaterialPBR aPbr;
        aPbr.BaseColorTexture = aSpec.Base ? aTex : nullptr;
        aPbr.EmissiveTexture = aSpec.Emissive ? aTex : nullptr;
        aPbr.OcclusionTexture = aSpec.Occlusion ? aTex : nullptr;
        aPbr.NormalTexture = aSpec.Normal ? aTex : nullptr;
        aPbr.MetallicRoughnessTexture = aSpec.MetalRough ? aTex : nullptr;
        aMat->SetPbrMaterial(aPbr);
      }
      else
      {
        XCAFDoc_VisMaterialCommon aCommon;
        aCommon.DiffuseTexture = aSpec.Base ? aTex : nullptr;
        aMat->SetCommonMaterial(aCommon);
      }
      aMats->AddMaterial(aMat, "m");
    }
    aDoc->CollectMaterialFlags();
    aDoc->CollectMaterialFlags(); // a second run adds nothing
    EXPECT_EQ(aDoc->HasTextures(), aCase.HasTextures);
    EXPECT_EQ(aDoc->HasColorsOrTextures(), aCase.HasTextures);
    EXPECT_EQ(aDoc->HasPbrMaterials(), aCase.HasPbr);
    EXPECT_EQ(ids(aDoc->TextureMapProperties()), aCase.Kinds);
  }
}

TEST(ZelDocumentMeshScanTest, IsMeshShapeLooksAtTheFirstFace)
{
  const TopoDS_Face aMeshFace = MeshFace();
  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  const TDF_Label aBRepFirst = AddShape(aDoc, Compound({PlainFace(), aMeshFace}));
  const TDF_Label aMeshFirst = AddShape(aDoc, Compound({MeshFace(), PlainFace()}));
  TopoDS_Compound anEmpty;
  BRep_Builder().MakeCompound(anEmpty);
  const TDF_Label aNoFace = AddShape(aDoc, anEmpty);

  TopoDS_Shape aShape;
  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
  EXPECT_FALSE(ZelDocument::IsMeshShape(aBRepFirst, aShape, aMesh));
  EXPECT_TRUE(aMesh.IsNull());
  EXPECT_FALSE(aShape.IsNull());
  EXPECT_TRUE(ZelDocument::IsMeshShape(aMeshFirst, aShape, aMesh));
  EXPECT_FALSE(aMesh.IsNull());
  EXPECT_FALSE(ZelDocument::IsMeshShape(aNoFace, aShape, aMesh));
  EXPECT_FALSE(ZelDocument::IsMeshShape(aDoc->Document()->Main(), aShape, aMesh));
}

TEST(ZelDocumentMeshScanTest, MeshDataToPolyTriangulation)
{
  using DocumentTest::MakeMesh;
  using DocumentTest::Quad;
  using DocumentTest::Tri;
  // Two quadrangles sharing an edge, with normals.
  quorvane::handle<MeshData_Data> aQuads =
    MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}}, {Quad(0, 1, 2, 3), Quad(1, 4, 5, 2)});
  for (int aNode = 0; aNode < 6; ++aNode)
    aQuads->myNormals.Append(NCollection_Vec3<float>(0, 0, 1));
  // Eight nodes and one triangle: the counts of the box proxy.
  quorvane::handle<MeshData_Data> anEight =
    MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}, {7, 7, 7}}, {Tri(0, 1, 2)});
  quorvane::handle<MeshData_Data> aTwoNodes = MakeMesh({{0, 0, 0}, {1, 0, 0}}, {});
  const TopoDS_Shape aShape = Compound({MeshData_Data::MakeFace(aQuads), MeshData_Data::MakeFace(anEight),
                                        MeshData_Data::MakeFace(aTwoNodes), PlainFace()});
  ASSERT_EQ(anEight->NbNodes(), 8);
  ASSERT_EQ(anEight->NbTriangles(), 1);
  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  AddShape(aDoc, aShape);
  const quorvane::handle<Poly_Triangulation> aPlainBefore = faceTriangulation(aShape, 4);
  aDoc->MeshDataToPolyTriangulation();

  const quorvane::handle<Poly_Triangulation> aFromQuads = faceTriangulation(aShape, 1);
  ASSERT_FALSE(aFromQuads.IsNull());
  EXPECT_TRUE(quorvane::handle<MeshData_Data>::DownCast(aFromQuads).IsNull());
  ASSERT_EQ(aFromQuads->NbTriangles(), 4);
  ASSERT_EQ(aFromQuads->NbNodes(), 6);
  const int anExpected[4][3] = {{1, 2, 3}, {1, 3, 4}, {2, 5, 6}, {2, 6, 3}};
  for (int aTri = 1; aTri <= 4; ++aTri)
  {
    int aN[3];
    aFromQuads->Triangle(aTri).Get(aN[0], aN[1], aN[2]);
    for (int aCorner = 0; aCorner < 3; ++aCorner)
      EXPECT_EQ(aN[aCorner], anExpected[aTri - 1][aCorner]) << "triangle " << aTri;
  }
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(2, 1, 0), aFromQuads->Node(6).XYZ()));
  ASSERT_TRUE(aFromQuads->HasNormals());
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 0, 1), aFromQuads->Normal(5).XYZ()));
  EXPECT_FALSE(aFromQuads->HasUVNodes());

  const quorvane::handle<Poly_Triangulation> aFromEight = faceTriangulation(aShape, 2);
  ASSERT_FALSE(aFromEight.IsNull());
  EXPECT_TRUE(quorvane::handle<MeshData_Data>::DownCast(aFromEight).IsNull()) << "the proxy counts must not stop it";
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(7, 7, 7), aFromEight->Node(8).XYZ()));
  EXPECT_FALSE(aFromEight->HasNormals());

  EXPECT_TRUE(faceTriangulation(aShape, 3).IsNull());
  EXPECT_EQ(faceTriangulation(aShape, 4), aPlainBefore);

  // A second run changes nothing.
  aDoc->MeshDataToPolyTriangulation();
  EXPECT_EQ(faceTriangulation(aShape, 1), aFromQuads);
  EXPECT_EQ(faceTriangulation(aShape, 2), aFromEight);
}
