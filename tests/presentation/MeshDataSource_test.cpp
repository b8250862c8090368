#include "PresentationTestTools.h"

#include <MeshDataSource.h>

#include <MeshVS_ElementalColorPrsBuilder.hxx>
#include <MeshVS_Mesh.hxx>
#include <MeshVS_NodalColorPrsBuilder.hxx>

#include <gtest/gtest.h>

using namespace PresentationTestTools;

namespace
{
  //! 2 triangles and a quad over 6 nodes; node 5 is free.
  quorvane::handle<MeshData_Data> sourceMesh()
  {
    quorvane::handle<MeshData_Data> aMesh = makeMesh(
      {Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(1, 1, 0), Vec3f(0, 1, 0), Vec3f(2, 0, 0), Vec3f(7, 8, 9)},
      {Vec4i(0, 1, 2, -1), Vec4i(0, 2, 3, -1), Vec4i(1, 4, 2, 3)});
    aMesh->InitFreeNodes();
    return aMesh;
  }
}

TEST(MeshDataSource, IdentifiersGeometryAndConnectivity)
{
  const quorvane::handle<MeshData_Data> aMesh = sourceMesh();
  const quorvane::handle<MeshDataSource> aSource = new MeshDataSource(aMesh);
  EXPECT_STREQ("MeshDataSource", aSource->DynamicType()->Name());
  EXPECT_EQ(3, aSource->GetAllElements().Extent());
  EXPECT_TRUE(aSource->GetAllNodes().Contains(5));
  EXPECT_EQ(1, aSource->GetAllNodes().Extent()) << "only the free node is listed as a node";

  struct Case
  {
    const char* Name;
    int Id;
    bool IsElement;
    bool IsFound;
    int NbNodes;
    MeshVS_EntityType Type;
    double LastCoord;   // the last coordinate written
  };
  const Case aCases[] = {
    {"triangle", 1, true, true, 3, MeshVS_ET_Face, 0.0},
    {"quad", 2, true, true, 4, MeshVS_ET_Face, 0.0},
    {"node", 5, false, true, 1, MeshVS_ET_Node, 9.0},
    {"element past the last", 3, true, false, 0, MeshVS_ET_NONE, 0.0},
    {"node past the last", 6, false, false, 0, MeshVS_ET_NONE, 0.0},
    {"negative element", -1, true, false, 0, MeshVS_ET_NONE, 0.0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TColStd_Array1OfReal aCoords(5, 5 + 11);
    aCoords.Init(-100.0);
    int aNbNodes = 0;
    MeshVS_EntityType aType = MeshVS_ET_NONE;
    EXPECT_EQ(aCase.IsFound, bool(aSource->GetGeom(aCase.Id, aCase.IsElement, aCoords, aNbNodes, aType)));
    if (!aCase.IsFound)
      continue;
    EXPECT_EQ(aCase.NbNodes, aNbNodes);
    EXPECT_EQ(aCase.Type, aType);
    EXPECT_EQ(aCase.LastCoord, aCoords(5 + 3 * aNbNodes - 1));
    if (3 * aNbNodes < 12)
    {
      EXPECT_EQ(-100.0, aCoords(5 + 3 * aNbNodes)) << "nothing written past the entity";
    }
  }

  // the quad's x coordinates: nodes 1, 4, 2, 3
  TColStd_Array1OfReal aCoords(1, 12);
  int aNbNodes = 0;
  MeshVS_EntityType aType = MeshVS_ET_NONE;
  ASSERT_TRUE(aSource->GetGeom(2, true, aCoords, aNbNodes, aType));
  EXPECT_EQ(2.0, aCoords(4));
  TColStd_Array1OfReal aShort(1, 8);
  EXPECT_THROW(aSource->GetGeom(2, true, aShort, aNbNodes, aType), Standard_OutOfRange);

  TColStd_Array1OfInteger aThree(1, 3), aFour(0, 3);
  aThree.Init(-7);
  EXPECT_FALSE(aSource->GetNodesByElement(2, aThree, aNbNodes)) << "a quad needs four entries";
  EXPECT_EQ(-7, aThree(1)) << "and nothing is written";
  ASSERT_TRUE(aSource->GetNodesByElement(2, aFour, aNbNodes));
  EXPECT_EQ(4, aNbNodes);
  EXPECT_EQ(4, aFour(1));
  EXPECT_EQ(nullptr, aSource->GetAddr(0, true));

  // elements added later are not seen
  aMesh->myElements.Append(Vec4i(0, 1, 4, -1));
  EXPECT_FALSE(aSource->GetGeom(3, true, aCoords, aNbNodes, aType));
}

TEST(MeshDataSource, NodeNormals)
{
  const quorvane::handle<MeshData_Data> aMesh = sourceMesh();
  double aNx = 0.0, aNy = 0.0, aNz = 0.0;
  EXPECT_FALSE(quorvane::handle<MeshDataSource>(new MeshDataSource(aMesh))->GetNodeNormal(1, 0, aNx, aNy, aNz));
  for (int aNode = 0; aNode < 6; ++aNode)
    aMesh->myNormals.Append(Vec3f(float(aNode), 0, 1));
  const quorvane::handle<MeshDataSource> aSource = new MeshDataSource(aMesh);
  ASSERT_TRUE(aSource->GetNodeNormal(2, 2, aNx, aNy, aNz));
  EXPECT_EQ(4.0, aNx) << "rank 2 of the quad is node 4";
  EXPECT_FALSE(aSource->GetNodeNormal(4, 0, aNx, aNy, aNz)) << "a triangle has no fourth node";
  EXPECT_FALSE(aSource->GetNodeNormal(1, 3, aNx, aNy, aNz));
}

TEST(MeshDataSource, ColourBuilders)
{
  const quorvane::handle<MeshData_Data> aMesh = sourceMesh();
  const quorvane::handle<MeshDataSource> aSource = new MeshDataSource(aMesh);
  const quorvane::handle<MeshVS_Mesh> aPrs = new MeshVS_Mesh();

  struct Case
  {
    const char* Name;
    const char* PropName;
    double Min;
    double Max;
    float Value;
    Quantity_Color Expected;
  };
  const Case aCases[] = {
    {"intensity is absolute grey", "intensity", 0.0, 0.5, 0.25f, Quantity_Color(0.25, 0.25, 0.25, Quantity_TOC_RGB)},
    {"maximum is red", "p", 10.0, 20.0, 20.0f, Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_RGB)},
    {"middle is green", "p", 10.0, 20.0, 15.0f, Quantity_Color(0.0, 1.0, 0.0, Quantity_TOC_RGB)},
    {"equal values are blue", "p", 3.0, 3.0, 3.0f, Quantity_Color(0.0, 0.0, 1.0, Quantity_TOC_RGB)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<MeshData_ScalarProperty> aProp = new MeshData_ScalarProperty(aCase.PropName, MeshData_Property::MappingType_Nodal, 4);
    aProp->Init(2, aCase.Value);
    aProp->myMinValue = aCase.Min;
    aProp->myMaxValue = aCase.Max;

    const quorvane::handle<MeshVS_NodalColorPrsBuilder> aNodal = new MeshVS_NodalColorPrsBuilder(aPrs);
    aSource->FillPropertyBuilder(aNodal, aProp);
    Quantity_Color aColor;
    ASSERT_TRUE(aNodal->GetColor(1, aColor));
    EXPECT_NEAR(aCase.Expected.Red(), aColor.Red(), 1e-6);
    EXPECT_NEAR(aCase.Expected.Green(), aColor.Green(), 1e-6);
    EXPECT_NEAR(aCase.Expected.Blue(), aColor.Blue(), 1e-6);
    EXPECT_EQ(2, aNodal->GetColors().Extent());

    const quorvane::handle<MeshVS_ElementalColorPrsBuilder> anElemental = new MeshVS_ElementalColorPrsBuilder(aPrs);
    aSource->FillPropertyBuilder(anElemental, aProp);
    EXPECT_EQ(2, anElemental->GetColors1().Extent());
  }

  // an unset range leaves the builder alone
  quorvane::handle<MeshData_ScalarProperty> anUnset = new MeshData_ScalarProperty("p", MeshData_Property::MappingType_Nodal, 4);
  anUnset->Init(2, 1.0f);
  const quorvane::handle<MeshVS_NodalColorPrsBuilder> aNodal = new MeshVS_NodalColorPrsBuilder(aPrs);
  aSource->FillPropertyBuilder(aNodal, anUnset);
  EXPECT_FALSE(aNodal->HasColors());

  aSource->FillNodalColorsBuilder(aNodal);
  EXPECT_FALSE(aNodal->HasColors()) << "the mesh has no node colours";
  for (int aNode = 0; aNode < 6; ++aNode)
    aMesh->myColors.Append(NCollection_Vec4<unsigned char>(255, 0, 51, 10));
  aSource->FillNodalColorsBuilder(aNodal);
  EXPECT_EQ(6, aNodal->GetColors().Extent());
  Quantity_Color aColor;
  ASSERT_TRUE(aNodal->GetColor(5, aColor));
  EXPECT_NEAR(0.2, aColor.Blue(), 1e-6);
}
