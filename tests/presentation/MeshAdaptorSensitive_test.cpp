#include "PickTestTools.h"
#include "PresentationTestTools.h"

#include <MeshAdaptorSensitive.h>

#include <BRep_Tool.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

using namespace PresentationTestTools;
using namespace PickTestTools;

namespace
{
  //! Cube [-10, 10]^3 as volume nodes 0..7 (x fastest), plus one node far away that no element uses.
  quorvane::handle<MeshData_VolumeData> makeCubeVolume()
  {
    quorvane::handle<MeshData_VolumeData> aMesh = new MeshData_VolumeData();
    for (int i = 0; i < 8; ++i)
      aMesh->myPositions.Append(Vec3f((i & 1) ? 10.0f : -10.0f, (i & 2) ? 10.0f : -10.0f, (i & 4) ? 10.0f : -10.0f));
    aMesh->myPositions.Append(Vec3f(90.0f, 0.0f, 0.0f));
    return aMesh;
  }

  bool pick(Select3D_SensitiveSet& theSet, SelectMgr_SelectingVolumeManager theMgr, SelectBasics_PickResult& theResult)
  {
    theResult = SelectBasics_PickResult();
    return theSet.Matches(theMgr, theResult);
  }
} // namespace

TEST(MeshAdaptorSensitive, VolumeKindsMakeEveryFaceAPrimitive)
{
  quorvane::handle<MeshData_VolumeData> aMesh = makeCubeVolume();
  MeshData_VolumeData::VolumeElementT<8> aHex;
  const int aHexNodes[8] = {0, 1, 3, 2, 4, 5, 7, 6};
  for (int i = 0; i < 8; ++i) aHex[i] = aHexNodes[i];
  aMesh->AddHexahedron(aHex);
  aMesh->AddHexahedron(aHex);

  quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner();
  MeshAdaptorSensitiveHexahedra aHexSet(anOwner, MeshData_AdaptorHexahedra(*aMesh, TopLoc_Location()), TopLoc_Location());
  EXPECT_EQ(12, aHexSet.Size());
  EXPECT_EQ(9, aHexSet.NbSubElements());
  // the box covers every node of the volume mesh, also the unused one
  EXPECT_EQ(90.0, aHexSet.BoundingBox().CornerMax().x());
  EXPECT_NEAR(0.0, aHexSet.CenterOfGeometry().Distance(gp_Pnt(0, 0, 0)), 1.0e-9);
  EXPECT_THROW(aHexSet.Box(12), Standard_OutOfRange);

  SelectBasics_PickResult aResult;
  ASSERT_TRUE(pick(aHexSet, pointAt(gp_Pnt(3, 4, 0)), aResult));
  EXPECT_NEAR(500.0 - 10.0 - 1.0, aResult.Depth(), 1.0e-3); // the top face at z = 10, depth from the near plane
  EXPECT_FALSE(pick(aHexSet, pointAt(gp_Pnt(50, 0, 0)), aResult)) << "the unused node is no primitive";

  // no element of a kind: nothing to pick
  MeshAdaptorSensitiveTetrahedra aTetSet(anOwner, MeshData_AdaptorTetrahedra(*aMesh, TopLoc_Location()), TopLoc_Location());
  EXPECT_EQ(0, aTetSet.Size());
  EXPECT_FALSE(pick(aTetSet, pointAt(gp_Pnt(3, 4, 0)), aResult));
}

TEST(MeshAdaptorSensitive, MirroredAdaptorPicksAsUnmirrored)
{
  quorvane::handle<MeshData_VolumeData> aMesh = makeCubeVolume();
  MeshData_VolumeData::VolumeElementT<6> aPrism;
  const int aNodes[6] = {0, 1, 2, 4, 5, 6};
  for (int i = 0; i < 6; ++i) aPrism[i] = aNodes[i];
  aMesh->AddPrism(aPrism);

  gp_Trsf aMirror;
  aMirror.SetMirror(gp::XOY());
  const MeshData_AdaptorPrisms aPlain(*aMesh, TopLoc_Location());
  const MeshData_AdaptorPrisms aMirrored(*aMesh, TopLoc_Location(aMirror));
  ASSERT_TRUE(aMirrored.IsMirrored);
  quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner();
  MeshAdaptorSensitivePrisms aSet1(anOwner, aPlain, TopLoc_Location());
  MeshAdaptorSensitivePrisms aSet2(anOwner, aMirrored, TopLoc_Location());
  EXPECT_EQ(5, aSet1.Size());
  const gp_Pnt aProbes[] = {gp_Pnt(-5, -5, 0), gp_Pnt(5, 5, 0), gp_Pnt(8, -8, 0), gp_Pnt(20, 0, 0)};
  for (const gp_Pnt& aProbe : aProbes)
  {
    SelectBasics_PickResult aResult1, aResult2;
    const bool isHit1 = pick(aSet1, pointAt(aProbe), aResult1);
    EXPECT_EQ(isHit1, pick(aSet2, pointAt(aProbe), aResult2)) << aProbe.X() << " " << aProbe.Y();
    if (isHit1)
    {
      EXPECT_EQ(aResult1.Depth(), aResult2.Depth());
    }
  }
}

TEST(MeshAdaptorSensitive, TriangulationInitAgainAndReset)
{
  const TopoDS_Face aBig = makePolyFace({gp_Pnt(-20, -20, 0), gp_Pnt(20, -20, 0), gp_Pnt(20, 20, 0), gp_Pnt(-20, 20, 0)},
                                        {Poly_Triangle(1, 2, 3), Poly_Triangle(1, 3, 4)});
  const TopoDS_Face aSmall = makePolyFace({gp_Pnt(30, 30, 0), gp_Pnt(40, 30, 0), gp_Pnt(30, 40, 0)}, {Poly_Triangle(1, 2, 3)});
  TopLoc_Location aLoc;
  const quorvane::handle<Poly_Triangulation> aBigTris = BRep_Tool::Triangulation(aBig, aLoc);
  const quorvane::handle<Poly_Triangulation> aSmallTris = BRep_Tool::Triangulation(aSmall, aLoc);

  MeshAdaptorSensitiveTriangulation aSet(new SelectMgr_EntityOwner());
  EXPECT_EQ(0, aSet.Size());
  EXPECT_EQ(0, aSet.NbSubElements());
  SelectBasics_PickResult aResult;
  EXPECT_FALSE(pick(aSet, pointAt(gp_Pnt(0, 0, 0)), aResult));

  const int aRefsBefore = aBigTris->GetRefCount();
  aSet.Init(MeshData_Adaptor<Poly_Triangulation>(*aBigTris, TopLoc_Location(), TopAbs_FORWARD), TopLoc_Location());
  EXPECT_EQ(aRefsBefore + 1, aBigTris->GetRefCount());
  EXPECT_EQ(2, aSet.Size());
  EXPECT_TRUE(pick(aSet, pointAt(gp_Pnt(-10, 10, 0)), aResult));
  EXPECT_FALSE(pick(aSet, pointAt(gp_Pnt(33, 33, 0)), aResult));

  // again on the set in use: resized, rebuilt, the first mesh let go
  aSet.Init(MeshData_Adaptor<Poly_Triangulation>(*aSmallTris, TopLoc_Location(), TopAbs_REVERSED), TopLoc_Location());
  EXPECT_EQ(aRefsBefore, aBigTris->GetRefCount());
  EXPECT_EQ(1, aSet.Size());
  EXPECT_FALSE(pick(aSet, pointAt(gp_Pnt(-10, 10, 0)), aResult));
  EXPECT_TRUE(pick(aSet, pointAt(gp_Pnt(33, 33, 0)), aResult));
  EXPECT_NEAR(100.0 / 3.0, aSet.CenterOfGeometry().X(), 1.0e-9);

  aSet.Reset();
  EXPECT_EQ(0, aSet.Size());
  EXPECT_FALSE(aSet.BoundingBox().IsValid());
  EXPECT_FALSE(pick(aSet, pointAt(gp_Pnt(33, 33, 0)), aResult));
  EXPECT_THROW(aSet.Box(0), Standard_OutOfRange);
}
