// Boxes of shapes from their exact geometry: faces by their surfaces over
// their (u, v) boxes, free edges by their curves, placed by their locations
// and widened by the largest tolerance met; unbounded geometry opens only
// its own sides; oriented boxes hold the geometry.
#include "../Geometry/BndLib_DenseExtremes.hxx"
#include "BRepBndLib_TestFaces.hxx"

#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <random>

using namespace BndLib_DenseExtremes;
using BRepBndLib_TestFaces::RectangleFace;

namespace
{
  const gp_Ax3 THE_TILTED(gp_Pnt(1, -2, 3), gp_Dir(0.3, 0.5, 1.0), gp_Dir(1.0, -0.2, -0.05));

  TopLoc_Location placement()
  {
    gp_Trsf aRot, aMove;
    aRot.SetRotation(gp_Ax1(gp::Origin(), gp_Dir(1, 1, 0)), 0.7);
    aMove.SetTranslation(gp_Vec(10, -5, 2));
    return TopLoc_Location(aMove.Multiplied(aRot));
  }

  quorvane::handle<Geom_BSplineSurface> bumpySurface(const int theNb)
  {
    std::mt19937 aRng(5);
    std::uniform_real_distribution<double> aH(-1.0, 1.0);
    TColgp_Array2OfPnt aPoles(1, theNb, 1, theNb);
    for (int i = 1; i <= theNb; ++i)
      for (int j = 1; j <= theNb; ++j)
        aPoles(i, j) = gp_Pnt(i + 0.3 * aH(aRng), j + 0.3 * aH(aRng), 2.0 * aH(aRng));
    TColStd_Array1OfReal aKnots(1, theNb - 2);
    TColStd_Array1OfInteger aMults(1, theNb - 2);
    for (int i = 1; i <= theNb - 2; ++i)
    {
      aKnots(i) = double(i - 1) / (theNb - 3);
      aMults(i) = 1;
    }
    aMults(1) = aMults(theNb - 2) = 4;
    return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
  }

  void expectOpen(const Bnd_Box& theBox, const std::string& theOpen, const std::string& theName)
  {
    EXPECT_EQ(theOpen.find('x') != std::string::npos, theBox.IsOpenXmin()) << theName;
    EXPECT_EQ(theOpen.find('X') != std::string::npos, theBox.IsOpenXmax()) << theName;
    EXPECT_EQ(theOpen.find('y') != std::string::npos, theBox.IsOpenYmin()) << theName;
    EXPECT_EQ(theOpen.find('Y') != std::string::npos, theBox.IsOpenYmax()) << theName;
    EXPECT_EQ(theOpen.find('z') != std::string::npos, theBox.IsOpenZmin()) << theName;
    EXPECT_EQ(theOpen.find('Z') != std::string::npos, theBox.IsOpenZmax()) << theName;
  }
}

TEST(BRepBndLibTest, FacesByTheirSurfacesOverTheirBounds)
{
  struct Row
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    double U1, U2, V1, V2;
    Fit Tightness;
    bool WithPCurves;
  };
  const std::vector<Row> aRows = {
    { "B-spline patch", bumpySurface(9), 0.1, 0.8, 0.25, 1.0, Fit::Refined, true },
    { "sphere patch", new Geom_SphericalSurface(THE_TILTED, 3.0), 2.0, 7.0, -1.2, 0.4, Fit::Exact, true },
    { "cylinder patch", new Geom_CylindricalSurface(THE_TILTED, 2.0), 1.0, 5.5, -1.0, 2.0, Fit::Exact, true },
    { "torus patch", new Geom_ToroidalSurface(THE_TILTED, 4.0, 1.0), 0.5, 2.5, 1.0, 5.0, Fit::Exact, true },
    { "plane without curves on it", new Geom_Plane(THE_TILTED), -1.0, 2.0, 0.5, 3.0, Fit::Exact, false },
    { "B-spline without curves on it", bumpySurface(6), 0.0, 1.0, 0.0, 1.0, Fit::Refined, false },
    { "cylinder known by its edges", new Geom_CylindricalSurface(THE_TILTED, 2.0), 1.0, 5.5, -1.0, 2.0, Fit::Exact,
      false },
  };
  for (const Row& aRow : aRows)
    for (const bool isPlaced : { false, true })
    {
      const std::string aName = std::string(aRow.Name) + (isPlaced ? ", placed" : "");
      TopoDS_Face aFace = RectangleFace(aRow.Surface, aRow.U1, aRow.U2, aRow.V1, aRow.V2, 1e-7, aRow.WithPCurves);
      gp_Trsf aTrsf;
      if (isPlaced)
      {
        aFace.Move(placement());
        aTrsf = placement().Transformation();
      }
      Bnd_Box aBox;
      BRepBndLib::Add(aFace, aBox, Standard_False);
      ASSERT_FALSE(aBox.IsVoid()) << aName;
      EXPECT_NEAR(1e-7, aBox.GetGap(), 1e-20) << aName;
      aBox.SetGap(0.0);
      double aLo[3], aHi[3];
      boxOf(aBox, aLo, aHi);
      const Bounds aDense = denseSurface(
        [&](const double u, const double v) { return aRow.Surface->Value(u, v).Transformed(aTrsf); }, aRow.U1,
        aRow.U2, aRow.V1, aRow.V2);
      expectTight(aLo, aHi, aDense, 3, slackOf(aRow.Tightness, aDense, 3), aName);

      Bnd_Box anOptimal;
      BRepBndLib::AddOptimal(aFace, anOptimal, Standard_False, Standard_False);
      EXPECT_EQ(0.0, anOptimal.GetGap()) << aName;
    }
}

TEST(BRepBndLibTest, TolerancesAndMeshes)
{
  // The gap is the largest tolerance of the face, its edges and vertices.
  TopoDS_Face aFace = RectangleFace(new Geom_Plane(gp::XOY()), 0.0, 2.0, 0.0, 1.0, 1e-6);
  BRep_Builder aB;
  TopExp_Explorer anExp(aFace, TopAbs_VERTEX);
  aB.UpdateVertex(TopoDS::Vertex(anExp.Current()), 0.01);
  Bnd_Box aBox;
  BRepBndLib::Add(aFace, aBox, Standard_False);
  EXPECT_NEAR(0.01, aBox.GetGap(), 1e-15);
  double aLo[3], aHi[3];
  boxOf(aBox, aLo, aHi);
  EXPECT_NEAR(-0.01, aLo[0], 1e-12);
  EXPECT_NEAR(2.01, aHi[0], 1e-12);
  EXPECT_NEAR(0.01, aHi[2], 1e-12);

  // With a triangulation asked for, its nodes bound the face.
  quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(3, 1, Standard_False);
  aTri->SetNode(1, gp_Pnt(0, 0, 0));
  aTri->SetNode(2, gp_Pnt(5, 0, 0));
  aTri->SetNode(3, gp_Pnt(0, 1, 0));
  aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aB.UpdateFace(aFace, aTri);
  Bnd_Box aMeshBox, aGeomBox;
  BRepBndLib::AddClose(aFace, aMeshBox);
  BRepBndLib::AddOptimal(aFace, aGeomBox, Standard_False, Standard_False);
  EXPECT_NEAR(5.0, aMeshBox.CornerMax().X(), 1e-12);
  EXPECT_NEAR(2.0, aGeomBox.CornerMax().X(), 1e-12);
}

TEST(BRepBndLibTest, UnboundedGeometryOpensItsOwnSides)
{
  BRep_Builder aB;
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);

  // A ray as the drawings make it: a line segment to 2e100.
  TopoDS_Edge aRay;
  aB.MakeEdge(aRay, new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0)), 1e-7);
  aB.Range(aRay, 0.0, 2.0e100);
  aB.Add(aComp, aRay);
  // A circle elsewhere gives the model its size.
  TopoDS_Edge aCircle;
  aB.MakeEdge(aCircle, new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()), 5.0), 1e-7);
  aB.Add(aComp, aCircle);
  Bnd_Box aBox;
  BRepBndLib::Add(aComp, aBox, Standard_False);
  expectOpen(aBox, "X", "ray and circle");
  const Bnd_Box aFinite = aBox.FinitePart();
  EXPECT_NEAR(0.0, aFinite.CornerMin().Distance(gp_Pnt(-5 - 1e-7, -5 - 1e-7, -1e-7)), 1e-12);
  EXPECT_NEAR(0.0, aFinite.CornerMax().Distance(gp_Pnt(5 + 1e-7, 5 + 1e-7, 3 + 1e-7)), 1e-12);

  // A plane face without edges runs off along the plane only.
  TopoDS_Face aPlane;
  aB.MakeFace(aPlane, new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 4), gp::DZ())), 1e-7);
  Bnd_Box aPlaneBox;
  BRepBndLib::Add(aPlane, aPlaneBox, Standard_False);
  expectOpen(aPlaneBox, "xXyY", "plane");
  EXPECT_NEAR(4.0, aPlaneBox.FinitePart().CornerMax().Z() - 1e-7, 1e-12);
}

TEST(BRepBndLibTest, OrientedBoxesHoldTheGeometry)
{
  // A circle edge: enclosed by its square in its plane, so the box is flat
  // and no wider than the square turned by any angle.
  BRep_Builder aB;
  TopoDS_Edge aCircle;
  const gp_Ax2 aFrame(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1));
  aB.MakeEdge(aCircle, new Geom_Circle(aFrame, 2.0), 1e-7);
  Bnd_OBB anOBB;
  BRepBndLib::AddOBB(aCircle, anOBB, Standard_False, Standard_True, Standard_False);
  ASSERT_FALSE(anOBB.IsVoid());
  std::vector<double> aHalves = { anOBB.XHSize(), anOBB.YHSize(), anOBB.ZHSize() };
  std::sort(aHalves.begin(), aHalves.end());
  EXPECT_NEAR(0.0, aHalves[0], 1e-9);
  EXPECT_GE(aHalves[1], 2.0 - 1e-9);
  EXPECT_LE(aHalves[2], 2.0 * std::sqrt(2.0) + 1e-9);

  // A B-spline face, placed: its points are inside, and the box is not
  // much larger than the face.
  const quorvane::handle<Geom_BSplineSurface> aSurface = bumpySurface(7);
  TopoDS_Face aFace = RectangleFace(aSurface, 0.2, 0.9, 0.0, 0.6);
  aFace.Move(placement());
  Bnd_OBB aFaceOBB;
  BRepBndLib::AddOBB(aFace, aFaceOBB, Standard_False, Standard_True, Standard_False);
  ASSERT_FALSE(aFaceOBB.IsVoid());
  const gp_Trsf aTrsf = placement().Transformation();
  const gp_XYZ anAxes[3] = { aFaceOBB.XDirection(), aFaceOBB.YDirection(), aFaceOBB.ZDirection() };
  const double aHalf[3] = { aFaceOBB.XHSize(), aFaceOBB.YHSize(), aFaceOBB.ZHSize() };
  double aReach[3] = { 0.0, 0.0, 0.0 };
  for (int i = 0; i <= 60; ++i)
    for (int j = 0; j <= 60; ++j)
    {
      const gp_XYZ aP = aSurface->Value(0.2 + 0.7 * i / 60, 0.6 * j / 60).Transformed(aTrsf).XYZ();
      for (int k = 0; k < 3; ++k)
      {
        const double d = std::fabs((aP - aFaceOBB.Center()).Dot(anAxes[k]));
        EXPECT_LE(d, aHalf[k] + 1e-9);
        aReach[k] = std::max(aReach[k], d);
      }
    }
  for (int k = 0; k < 3; ++k)
    EXPECT_LE(aHalf[k], 1.25 * aReach[k] + 0.05) << k;
}

TEST(BRepBndLibTest, BoxOnThreadsIsTheSerialBox)
{
  // A compound of many faces (so that the pool splits it), each with its
  // own tolerance and placement, a mesh on one, an unbounded plane, a free
  // edge and a free vertex: the box made on threads is the serial one, its
  // corners, gap and open sides, with and without triangulations, whether
  // the box starts void or not.
  BRep_Builder aB;
  TopoDS_Compound aMany;
  aB.MakeCompound(aMany);
  for (int i = 0; i < 200; ++i)
  {
    const double aTol = 1e-7 * (1 + (i * 37) % 101);
    const quorvane::handle<Geom_Surface> aSurface =
      i % 3 == 0 ? quorvane::handle<Geom_Surface>(new Geom_Plane(THE_TILTED))
                 : quorvane::handle<Geom_Surface>(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(i, 0, 0), gp::DZ()), 1.0 + i % 7));
    TopoDS_Face aFace = RectangleFace(aSurface, 0.0, 1.0 + 0.01 * i, -0.5 * (i % 5), 2.0, aTol);
    aB.Add(aMany, aFace.Moved(i % 2 == 0 ? placement() : TopLoc_Location()));
  }
  {
    TopoDS_Face aMeshed = RectangleFace(bumpySurface(6), 0.0, 1.0, 0.0, 1.0);
    quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(3, 1, Standard_False);
    aTri->SetNode(1, gp_Pnt(-40, 0, 0));
    aTri->SetNode(2, gp_Pnt(5, 0, 0));
    aTri->SetNode(3, gp_Pnt(0, 1, 0));
    aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
    aB.UpdateFace(aMeshed, aTri);
    aB.Add(aMany, aMeshed);
  }
  TopoDS_Edge aFree;
  aB.MakeEdge(aFree, new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 90), gp::DZ()), 5.0), 3e-3);
  aB.Add(aMany, aFree);
  TopoDS_Vertex aLone;
  aB.MakeVertex(aLone, gp_Pnt(0, -70, 0), 2e-2);
  aB.Add(aMany, aLone);

  TopoDS_Compound anUnbounded;
  aB.MakeCompound(anUnbounded);
  aB.Add(anUnbounded, aMany);
  TopoDS_Face aPlane;
  aB.MakeFace(aPlane, new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 4), gp::DZ())), 1e-7);
  aB.Add(anUnbounded, aPlane);

  TopoDS_Compound anEmpty;
  aB.MakeCompound(anEmpty);

  const struct
  {
    const char* Name;
    TopoDS_Shape Shape;
  } THE_SHAPES[] = {{"many faces", aMany}, {"with an unbounded plane", anUnbounded}, {"empty", anEmpty},
                    {"one face", RectangleFace(new Geom_Plane(gp::XOY()), 0.0, 2.0, 0.0, 1.0, 1e-3)}};
  for (const auto& aRow : THE_SHAPES)
  {
    for (const Standard_Boolean isMesh : {Standard_False, Standard_True})
    {
      for (const bool isStartVoid : {true, false})
      {
        const std::string aName = std::string(aRow.Name) + (isMesh ? ", meshes" : ", geometry")
                                + (isStartVoid ? ", void start" : ", started box");
        Bnd_Box aSerial, aThreads;
        if (!isStartVoid)
        {
          for (Bnd_Box* aBox : {&aSerial, &aThreads})
          {
            aBox->Add(gp_Pnt(1000, 0, 0));
            aBox->Enlarge(1e-4);
          }
        }
        BRepBndLib::Add(aRow.Shape, aSerial, isMesh);
        BRepBndLib::AddInParallel(aRow.Shape, aThreads, isMesh);
        ASSERT_EQ(aSerial.IsVoid(), aThreads.IsVoid()) << aName;
        EXPECT_EQ(aSerial.GetGap(), aThreads.GetGap()) << aName;
        for (const auto& anIsOpen : {&Bnd_Box::IsOpenXmin, &Bnd_Box::IsOpenXmax, &Bnd_Box::IsOpenYmin,
                                     &Bnd_Box::IsOpenYmax, &Bnd_Box::IsOpenZmin, &Bnd_Box::IsOpenZmax})
          EXPECT_EQ((aSerial.*anIsOpen)(), (aThreads.*anIsOpen)()) << aName;
        if (aSerial.IsVoid() || !aSerial.HasFinitePart())
          continue;
        const Bnd_Box aSerialPart = aSerial.FinitePart(), aThreadsPart = aThreads.FinitePart();
        EXPECT_EQ(0.0, aSerialPart.CornerMin().Distance(aThreadsPart.CornerMin())) << aName;
        EXPECT_EQ(0.0, aSerialPart.CornerMax().Distance(aThreadsPart.CornerMax())) << aName;
      }
    }
  }
}
