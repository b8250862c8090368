#include "PresentationTestTools.h"

#include <CafShapeOwner.h>
#include <MeshPrsBuilder.h>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>

#include <gtest/gtest.h>

using namespace PresentationTestTools;

namespace
{
  quorvane::handle<CafLabel> makeLabel(const TopLoc_Location& theLoc = TopLoc_Location())
  {
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->Location = theLoc;
    return aLabel;
  }

  //! Volume mesh over 8 cube corners with theNb elements of each kind asked.
  quorvane::handle<MeshData_VolumeData> makeVolume(int theNbTets, int theNbPyramids, int theNbPrisms, int theNbHexas,
                                                   int theNbSurfTris)
  {
    quorvane::handle<MeshData_VolumeData> aMesh = new MeshData_VolumeData();
    for (int i = 0; i < 8; ++i)
      aMesh->myPositions.Append(Vec3f(float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)));
    MeshData_VolumeData::VolumeElementT<4> aTet;
    MeshData_VolumeData::VolumeElementT<5> aPyr;
    MeshData_VolumeData::VolumeElementT<6> aPrism;
    MeshData_VolumeData::VolumeElementT<8> aHex;
    const int aTetNodes[4] = {0, 1, 2, 4}, aPyrNodes[5] = {0, 1, 3, 2, 4}, aPrismNodes[6] = {0, 1, 2, 4, 5, 6};
    for (int i = 0; i < 4; ++i) aTet[i] = aTetNodes[i];
    for (int i = 0; i < 5; ++i) aPyr[i] = aPyrNodes[i];
    for (int i = 0; i < 6; ++i) aPrism[i] = aPrismNodes[i];
    const int aHexNodes[8] = {0, 1, 3, 2, 4, 5, 7, 6};
    for (int i = 0; i < 8; ++i) aHex[i] = aHexNodes[i];
    for (int i = 0; i < theNbTets; ++i) aMesh->AddTetrahedron(aTet);
    for (int i = 0; i < theNbPyramids; ++i) aMesh->AddPyramid(aPyr);
    for (int i = 0; i < theNbPrisms; ++i) aMesh->AddPrism(aPrism);
    for (int i = 0; i < theNbHexas; ++i) aMesh->AddHexahedron(aHex);
    for (int i = 0; i < theNbSurfTris; ++i) aMesh->AddSurfaceElement(Vec4i(0, 1, 2, -1));
    aMesh->UpdateBoundingBoxProxy();
    return aMesh;
  }
} // namespace

TEST(CafShapeOwner, NullShapeHasNothing)
{
  quorvane::handle<CafShapeOwner> anOwner = new CafShapeOwner(makeLabel(), TopoDS_Shape(), 4);
  EXPECT_EQ(4, anOwner->Priority());
  EXPECT_TRUE(anOwner->BndBox().IsVoid());
  EXPECT_EQ(0u, anOwner->NbTriangles());
  CafShapeStats aStats;
  aStats.NbFaces = 7;
  anOwner->Statistics(aStats);
  EXPECT_EQ(0, aStats.NbFaces);
  EXPECT_EQ(0u, aStats.NbTriangles);
}

TEST(CafShapeOwner, StatisticsCountWhatTheArraysDraw)
{
  struct Case
  {
    const char* Name;
    int Tets, Pyramids, Prisms, Hexas, SurfTris;
    Standard_Size Expected;
  };
  const Case aCases[] = {
    {"one tetrahedron", 1, 0, 0, 0, 0, 4},
    {"one pyramid", 0, 1, 0, 0, 0, 6},
    {"one prism", 0, 0, 1, 0, 0, 8},
    {"one hexahedron", 0, 0, 0, 1, 0, 12},
    {"mixed with surface", 2, 1, 1, 1, 3, 2 * 4 + 6 + 8 + 12 + 3},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<MeshData_VolumeData> aMesh = makeVolume(aCase.Tets, aCase.Pyramids, aCase.Prisms, aCase.Hexas, aCase.SurfTris);
    const TopoDS_Face aFace = MeshData_Data::MakeFace(aMesh);
    CafShapeStats aStats;
    CafShapeOwner::Statistics(aFace, aStats);
    EXPECT_EQ(1, aStats.NbFaces);
    EXPECT_EQ(aCase.Expected, aStats.NbTriangles);

    // the shaded arrays are the judge: the count must match the triangles they hold
    MeshPrsBuilder::PrsProperties aProps;
    MeshPrsBuilder::PrsTriInfo aVolInfo, aSurfInfo;
    quorvane::handle<Graphic3d_ArrayOfTriangles> aVolTris = MeshPrsBuilder::CreateShadedVolumeMesh(aFace, aProps, aVolInfo);
    quorvane::handle<Graphic3d_ArrayOfTriangles> aSurfTris = MeshPrsBuilder::CreateShadedMesh(aFace, aProps, aSurfInfo);
    const Standard_Size aDrawn = Standard_Size(aVolTris.IsNull() ? 0 : aVolTris->ItemNumber())
                               + Standard_Size(aSurfTris.IsNull() ? 0 : aSurfTris->ItemNumber());
    EXPECT_EQ(aDrawn, aStats.NbTriangles);
  }
}

TEST(CafShapeOwner, StatisticsOverFacesOfAllKinds)
{
  // 10 triangles and 5 quadrangles count 20
  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, true);
  for (int i = 0; i < 4; ++i)
    aMesh->myPositions.Append(Vec3f(float(i & 1), float(i >> 1), 0.0f));
  for (int i = 0; i < 10; ++i)
    aMesh->myElements.Append(Vec4i(0, 1, 2, -1));
  for (int i = 0; i < 5; ++i)
    aMesh->myElements.Append(Vec4i(0, 1, 3, 2));
  aMesh->UpdateBoundingBoxProxy();
  aMesh->Deflection(0.25);

  TopoDS_Face aPoly = makePolyFace({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)}, {Poly_Triangle(1, 2, 3)});
  TopLoc_Location aPolyLoc;
  BRep_Tool::Triangulation(aPoly, aPolyLoc)->Deflection(0.5);

  TopoDS_Face aBare;
  BRep_Builder().MakeFace(aBare);

  const TopoDS_Compound aComp = makeCompound({MeshData_Data::MakeFace(aMesh), aPoly, aBare});
  quorvane::handle<CafShapeOwner> anOwner = new CafShapeOwner(makeLabel(), aComp, 4);
  CafShapeStats aStats;
  anOwner->Statistics(aStats);
  EXPECT_EQ(2, aStats.NbFaces); // the bare face counts neither as face nor triangles
  EXPECT_EQ(21u, aStats.NbTriangles);
  EXPECT_EQ(0.5, aStats.MaxDeflection);
  EXPECT_EQ(21u, anOwner->NbTriangles());
}

TEST(CafShapeOwner, ShapeIsPlacedAtTheNodeLocation)
{
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(10.0, 0.0, 0.0));
  quorvane::handle<CafLabel> aLabel = makeLabel(TopLoc_Location(aMove));
  aLabel->Style.IsDynamic = true;
  quorvane::handle<CafShapeOwner> anOwner = new CafShapeOwner(aLabel, MeshData_Data::MakeFace(makeClosedCube()), 6);
  EXPECT_TRUE(anOwner->IsDynamic());
  EXPECT_EQ(aLabel->Location, anOwner->Shape().Location());
  ASSERT_FALSE(anOwner->BndBox().IsVoid());
  double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  anOwner->BndBox().Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  EXPECT_NEAR(10.0, aXmin, 1.0e-6);
  EXPECT_NEAR(11.0, aXmax, 1.0e-6);
  EXPECT_EQ(12u, anOwner->NbTriangles());

  // moving the node and re-deriving follows the label
  aLabel->Location = TopLoc_Location();
  anOwner->UpdateShape();
  anOwner->BndBox().Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  EXPECT_NEAR(0.0, aXmin, 1.0e-6);
}
