// Mass properties of faces and solids: area, volume, centre and inertia of
// primitives against their closed forms (analytic faces and their B-spline
// forms), whatever the apex; faces without finite bounds refused; faces of
// thousands of pieces each way in bounded work; meshes with reversed and
// mirrored placements; real meshes judged by admesh.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_MeshProps.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_DomainError.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include "HealTestTools.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
  struct Props
  {
    GProp_GProps Area;
    GProp_GProps Volume;
  };

  //! Sums the faces of theShape as the shape-properties command does:
  //! every face adds area, only FORWARD and REVERSED faces add volume;
  //! faces without wires are integrated alone, others over their edges.
  Props integrate(const TopoDS_Shape& theShape, const gp_Pnt& theApex)
  {
    Props aProps;
    BRepGProp_Face aFace;
    BRepGProp_Domain aDomain;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aF = TopoDS::Face(anExp.Current());
      aFace.Load(aF);
      const bool isNatural = aFace.NaturalRestriction();
      if (isNatural)
        aProps.Area.Add(BRepGProp_Sinert(aFace, theApex));
      else
      {
        aDomain.Init(aF);
        aProps.Area.Add(BRepGProp_Sinert(aFace, aDomain, theApex));
      }
      if (aF.Orientation() != TopAbs_FORWARD && aF.Orientation() != TopAbs_REVERSED)
        continue;
      if (isNatural)
        aProps.Volume.Add(BRepGProp_Vinert(aFace, theApex));
      else
      {
        aDomain.Init(aF);
        aProps.Volume.Add(BRepGProp_Vinert(aFace, aDomain, theApex));
      }
    }
    return aProps;
  }

  TopoDS_Compound compoundOf(const std::vector<TopoDS_Shape>& theShapes)
  {
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (const TopoDS_Shape& aShape : theShapes)
      aBuilder.Add(aCompound, aShape);
    return aCompound;
  }

  //! A face of theSurface over its natural bounds: with its boundary wire
  //! (seams, degenerated edges) or, with theBare, no wire at all.
  TopoDS_Face naturalFace(const quorvane::handle<Geom_Surface>& theSurface, const bool theBare)
  {
    if (!theBare)
      return BRepBuilderAPI_MakeFace(theSurface, 1.0e-7).Face();
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, theSurface, 1.0e-7);
    return aFace;
  }

  //! theSolid with its lateral face (the one on theLateral's kind of
  //! surface) replaced by the B-spline form of theLateral over its natural
  //! bounds.
  TopoDS_Shape withBSplineLateral(const TopoDS_Shape& theSolid, const quorvane::handle<Geom_Surface>& theLateral)
  {
    std::vector<TopoDS_Shape> aFaces;
    for (TopExp_Explorer anExp(theSolid, TopAbs_FACE); anExp.More(); anExp.Next())
      if (!quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(TopoDS::Face(anExp.Current()))).IsNull())
        aFaces.push_back(anExp.Current());
    aFaces.push_back(naturalFace(GeomConvert::SurfaceToBSplineSurface(theLateral), false));
    return compoundOf(aFaces);
  }

  //! Box 10 x 20 x 30 with a through hole of radius 3 along z at (5, 10):
  //! the box's side faces, the top and bottom faces with a hole wire, and
  //! the hole's cylinder reversed.
  TopoDS_Shape boxWithHole()
  {
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape();
    const TopoDS_Shape aCyl = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5.0, 10.0, 0.0), gp::DZ()), 3.0, 30.0).Shape();
    std::vector<TopoDS_Shape> aFaces;
    BRep_Builder aBuilder;
    for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aF = TopoDS::Face(anExp.Current());
      const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(aF));
      const gp_Dir aNormal = aPlane->Pln().Axis().Direction();
      if (std::fabs(aNormal.Z()) < 0.5)
      {
        aFaces.push_back(aF);
        continue;
      }
      // The hole wire made on the face's own plane gets its curve on it.
      const Standard_Real aZ = aPlane->Pln().Location().Z();
      const TopoDS_Edge aCircle =
        BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(5.0, 10.0, aZ), gp::DZ()), 3.0)).Edge();
      const TopoDS_Face aDisc = BRepBuilderAPI_MakeFace(aPlane, BRepBuilderAPI_MakeWire(aCircle).Wire()).Face();
      TopExp_Explorer aHole(aDisc.Oriented(TopAbs_FORWARD), TopAbs_WIRE);
      TopoDS_Face aHoled;
      aBuilder.MakeFace(aHoled, aPlane, 1.0e-7);
      for (TopExp_Explorer aWire(aF.Oriented(TopAbs_FORWARD), TopAbs_WIRE); aWire.More(); aWire.Next())
        aBuilder.Add(aHoled, aWire.Current());
      aBuilder.Add(aHoled, aHole.Current().Reversed());
      aFaces.push_back(aHoled.Oriented(aF.Orientation()));
    }
    for (TopExp_Explorer anExp(aCyl, TopAbs_FACE); anExp.More(); anExp.Next())
      if (!quorvane::handle<Geom_CylindricalSurface>::DownCast(BRep_Tool::Surface(TopoDS::Face(anExp.Current()))).IsNull())
        aFaces.push_back(anExp.Current().Reversed());
    return compoundOf(aFaces);
  }

  struct Expected
  {
    double Area, Volume;
    gp_Pnt Centre;
    double Ixx, Iyy, Izz; //!< principal moments about the centre, axes x, y, z
  };

  Expected solidOfRevolution(double theArea, double theVolume, double theZ, double theIxx, double theIzz)
  {
    return {theArea, theVolume, gp_Pnt(0.0, 0.0, theZ), theIxx, theIxx, theIzz};
  }

  struct AnalyticCase
  {
    const char* Name;
    std::function<TopoDS_Shape()> Make;
    Expected Result;
    double Tolerance; //!< relative
  };

  std::vector<AnalyticCase> analyticCases()
  {
    const double aPi = M_PI;
    std::vector<AnalyticCase> aCases;
    {
      const double m = 6000.0;
      aCases.push_back({"Box10x20x30", [] { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); },
                        {2200.0, m, gp_Pnt(5.0, 10.0, 15.0), m * (400.0 + 900.0) / 12.0, m * (100.0 + 900.0) / 12.0,
                         m * (100.0 + 400.0) / 12.0},
                        1.0e-9});
    }
    {
      const double r = 2.0, h = 5.0, m = aPi * r * r * h;
      aCases.push_back({"Cylinder", [=] { return BRepPrimAPI_MakeCylinder(r, h).Shape(); },
                        solidOfRevolution(2.0 * aPi * r * h + 2.0 * aPi * r * r, m, h / 2.0,
                                          m * (3.0 * r * r + h * h) / 12.0, m * r * r / 2.0),
                        1.0e-9});
    }
    {
      const double r = 2.0, h = 5.0, m = aPi * r * r * h;
      aCases.push_back({"CylinderBSpline",
                        [=] {
                          return withBSplineLateral(
                            BRepPrimAPI_MakeCylinder(r, h).Shape(),
                            new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(), r), 0.0,
                                                               2.0 * aPi, 0.0, h));
                        },
                        solidOfRevolution(2.0 * aPi * r * h + 2.0 * aPi * r * r, m, h / 2.0,
                                          m * (3.0 * r * r + h * h) / 12.0, m * r * r / 2.0),
                        1.0e-7});
    }
    {
      const double r = 3.0, h = 4.0, m = aPi * r * r * h / 3.0;
      const Expected aCone = solidOfRevolution(aPi * r * 5.0 + aPi * r * r, m, h / 4.0,
                                               m * (3.0 * r * r / 20.0 + 3.0 * h * h / 80.0), 3.0 * m * r * r / 10.0);
      aCases.push_back({"Cone", [=] { return BRepPrimAPI_MakeCone(r, 0.0, h).Shape(); }, aCone, 1.0e-9});
      // The generatrix from the base circle (v = 0) to the apex (v = 5).
      aCases.push_back({"ConeBSpline",
                        [=] {
                          return withBSplineLateral(
                            BRepPrimAPI_MakeCone(r, 0.0, h).Shape(),
                            new Geom_RectangularTrimmedSurface(
                              new Geom_ConicalSurface(gp_Ax3(), -std::atan(r / h), r), 0.0, 2.0 * aPi, 0.0, 5.0));
                        },
                        aCone, 1.0e-7});
    }
    {
      // A placed box: the centre follows, a quarter turn about z swaps the
      // moments about x and y.
      const double m = 6000.0;
      gp_Trsf aTurn;
      aTurn.SetRotation(gp::OZ(), M_PI / 2.0);
      gp_Trsf aShift;
      aShift.SetTranslation(gp_Vec(100.0, -50.0, 7.0));
      const gp_Trsf aPlace = aShift * aTurn;
      aCases.push_back({"BoxPlaced",
                        [=] { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape().Moved(TopLoc_Location(aPlace)); },
                        {2200.0, m, gp_Pnt(5.0, 10.0, 15.0).Transformed(aPlace), m * (100.0 + 900.0) / 12.0,
                         m * (400.0 + 900.0) / 12.0, m * (100.0 + 400.0) / 12.0},
                        1.0e-9});
    }
    {
      const double R = 2.0, m = 4.0 * aPi * R * R * R / 3.0;
      const Expected aSphere = solidOfRevolution(4.0 * aPi * R * R, m, 0.0, 0.4 * m * R * R, 0.4 * m * R * R);
      aCases.push_back({"Sphere", [=] { return BRepPrimAPI_MakeSphere(R).Shape(); }, aSphere, 1.0e-9});
      aCases.push_back({"SphereBSpline",
                        [=] {
                          return naturalFace(GeomConvert::SurfaceToBSplineSurface(new Geom_SphericalSurface(gp_Ax3(), R)),
                                             false);
                        },
                        aSphere, 1.0e-7});
    }
    {
      const double R = 5.0, r = 1.0, m = 2.0 * aPi * aPi * R * r * r;
      const Expected aTorus = solidOfRevolution(4.0 * aPi * aPi * R * r, m, 0.0, m * (R * R / 2.0 + 5.0 * r * r / 8.0),
                                                m * (R * R + 3.0 * r * r / 4.0));
      const auto aSurface = [=] { return quorvane::handle<Geom_Surface>(new Geom_ToroidalSurface(gp_Ax3(), R, r)); };
      aCases.push_back({"TorusWithSeams", [=] { return naturalFace(aSurface(), false); }, aTorus, 1.0e-9});
      aCases.push_back({"TorusWithoutWires", [=] { return naturalFace(aSurface(), true); }, aTorus, 1.0e-9});
      aCases.push_back({"TorusBSpline",
                        [=] { return naturalFace(GeomConvert::SurfaceToBSplineSurface(aSurface()), false); }, aTorus,
                        1.0e-7});
    }
    {
      // Box minus a centred cylinder: the hole's moments subtract.
      const double mb = 6000.0, r = 3.0, h = 30.0, mc = aPi * r * r * h;
      aCases.push_back({"BoxWithCylindricalHole", boxWithHole,
                        {2200.0 - 2.0 * aPi * r * r + 2.0 * aPi * r * h, mb - mc, gp_Pnt(5.0, 10.0, 15.0),
                         mb * (400.0 + 900.0) / 12.0 - mc * (3.0 * r * r + h * h) / 12.0,
                         mb * (100.0 + 900.0) / 12.0 - mc * (3.0 * r * r + h * h) / 12.0,
                         mb * (100.0 + 400.0) / 12.0 - mc * r * r / 2.0},
                        1.0e-9});
    }
    {
      // An INTERNAL face inside the box adds its area, not volume.
      const double m = 6000.0;
      aCases.push_back({"BoxWithInternalFace",
                        [] {
                          const TopoDS_Face aSheet =
                            BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Pln(gp_Pnt(0.0, 0.0, 15.0), gp::DZ())), 0.0, 10.0, 0.0, 20.0, 1.0e-7)
                              .Face();
                          return compoundOf(
                            {BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(), aSheet.Oriented(TopAbs_INTERNAL)});
                        },
                        {2400.0, m, gp_Pnt(5.0, 10.0, 15.0), m * (400.0 + 900.0) / 12.0, m * (100.0 + 900.0) / 12.0,
                         m * (100.0 + 400.0) / 12.0},
                        1.0e-9});
    }
    return aCases;
  }

  void expectRelative(const double theValue, const double theExpected, const double theTol, const char* theWhat)
  {
    EXPECT_LE(std::fabs(theValue - theExpected), theTol * std::fabs(theExpected))
      << theWhat << ": " << theValue << " expected " << theExpected;
  }
}

TEST(BRepGProp, AnalyticShapesMatchClosedFormsAtAnyApex)
{
  const gp_Pnt anApexes[] = {gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(7.0, -3.0, 11.0)};
  for (const AnalyticCase& aCase : analyticCases())
  {
    SCOPED_TRACE(aCase.Name);
    const TopoDS_Shape aShape = aCase.Make();
    for (const gp_Pnt& anApex : anApexes)
    {
      const Props aProps = integrate(aShape, anApex);
      const Expected& anExp = aCase.Result;
      const double aTol = aCase.Tolerance;
      expectRelative(aProps.Area.Mass(), anExp.Area, aTol, "area");
      expectRelative(aProps.Volume.Mass(), anExp.Volume, aTol, "volume");
      // The centre and the off-diagonal terms are judged against the size.
      const double aSize = std::cbrt(anExp.Volume);
      const gp_Pnt aCentre = aProps.Volume.CentreOfMass();
      EXPECT_LE(aCentre.Distance(anExp.Centre), aTol * aSize * 10.0) << "centre";
      const gp_Mat aJ = aProps.Volume.MatrixOfInertia();
      const double aScale = std::max(anExp.Ixx, std::max(anExp.Iyy, anExp.Izz));
      expectRelative(aJ.Value(1, 1), anExp.Ixx, aTol * 10.0, "Ixx");
      expectRelative(aJ.Value(2, 2), anExp.Iyy, aTol * 10.0, "Iyy");
      expectRelative(aJ.Value(3, 3), anExp.Izz, aTol * 10.0, "Izz");
      for (const auto& anIJ : {std::make_pair(1, 2), std::make_pair(1, 3), std::make_pair(2, 3)})
        EXPECT_LE(std::fabs(aJ.Value(anIJ.first, anIJ.second)), aTol * 10.0 * aScale) << "product";
    }
  }
}

namespace
{
  //! The mass, moments and inertia of theActual equal theExpected's to the bit.
  void expectSameProps(const GProp_GProps& theExpected, const GProp_GProps& theActual, const char* theWhat)
  {
    EXPECT_EQ(theExpected.Mass(), theActual.Mass()) << theWhat;
    EXPECT_EQ(0.0, theExpected.SystemLocation().SquareDistance(theActual.SystemLocation())) << theWhat;
    if (theExpected.Mass() == 0.0)
      return;
    for (int i = 1; i <= 3; ++i)
      EXPECT_EQ(theExpected.CentreOfMass().Coord(i), theActual.CentreOfMass().Coord(i)) << theWhat << " centre " << i;
    const gp_Mat anExpected = theExpected.MatrixOfInertia(), anActual = theActual.MatrixOfInertia();
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(anExpected.Value(i, j), anActual.Value(i, j)) << theWhat << " (" << i << ", " << j << ")";
  }
}

// Area and volume from one walk over the points are those of the two
// integrations apart, bit for bit, on every face (natural restrictions,
// boundaries given as a domain or found by the face, B-splines).
TEST(BRepGProp, AreaAndVolumeInOneWalkAreThoseOfTwo)
{
  const gp_Pnt anApex(7.0, -3.0, 11.0);
  for (const AnalyticCase& aCase : analyticCases())
  {
    SCOPED_TRACE(aCase.Name);
    int aNbFaces = 0;
    for (TopExp_Explorer anExp(aCase.Make(), TopAbs_FACE); anExp.More(); anExp.Next(), ++aNbFaces)
    {
      SCOPED_TRACE(aNbFaces);
      const TopoDS_Face& aF = TopoDS::Face(anExp.Current());
      BRepGProp_Face aFace(aF);
      const BRepGProp_Sinert anArea(aFace, anApex);
      const BRepGProp_Vinert aVolume(aFace, anApex);
      BRepGProp_Sinert aBothArea;
      BRepGProp_Vinert aBothVolume;
      aBothVolume.SetLocation(anApex);
      aBothVolume.Perform(aFace, aBothArea);
      expectSameProps(anArea, aBothArea, "area");
      expectSameProps(aVolume, aBothVolume, "volume");

      BRepGProp_Domain aDomain;
      aDomain.Init(aF);
      BRepGProp_Sinert aDomainArea;
      BRepGProp_Vinert aDomainVolume;
      aDomainVolume.SetLocation(anApex);
      aDomainVolume.Perform(aFace, aDomain, aDomainArea);
      expectSameProps(anArea, aDomainArea, "area over a domain");
      expectSameProps(aVolume, aDomainVolume, "volume over a domain");
    }
    EXPECT_GT(aNbFaces, 0);
  }
}

TEST(BRepGProp, FacesWithoutFiniteBoundsAreRefusedByName)
{
  const TopoDS_Face aPlane = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY())).Face();
  BRepGProp_Face aFace(aPlane);
  ASSERT_TRUE(aFace.NaturalRestriction());
  for (const int aKind : {0, 1, 2})
  {
    SCOPED_TRACE(aKind);
    try
    {
      if (aKind == 1)
        BRepGProp_Vinert(aFace, gp_Pnt(0.0, 0.0, 1.0));
      else if (aKind == 0)
        BRepGProp_Sinert(aFace, gp_Pnt(0.0, 0.0, 1.0));
      else
      {
        // Area and volume in one walk.
        BRepGProp_Sinert anArea;
        BRepGProp_Vinert aVolume;
        aVolume.SetLocation(gp_Pnt(0.0, 0.0, 1.0));
        aVolume.Perform(aFace, anArea);
      }
      ADD_FAILURE() << "an unbounded face was integrated";
    }
    catch (const Standard_DomainError& anError)
    {
      EXPECT_NE(std::string(anError.GetMessageString()).find("plane"), std::string::npos) << anError.GetMessageString();
    }
  }
}

TEST(BRepGProp, PlanarEdgesWithoutPCurvesAndNonFiniteGeometry)
{
  // A 3 x 2 rectangle whose edges carry only 3D curves, on a plane placed
  // away from the origin.
  const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp_Ax3(gp_Pnt(1.0, 2.0, 3.0), gp::DZ(), gp::DX()));
  const TopoDS_Wire aWire = BRepBuilderAPI_MakePolygon(gp_Pnt(1, 2, 3), gp_Pnt(4, 2, 3), gp_Pnt(4, 4, 3),
                                                       gp_Pnt(1, 4, 3), Standard_True)
                              .Wire();
  TopoDS_Face aFace;
  BRep_Builder aBuilder;
  aBuilder.MakeFace(aFace, aPlane, 1.0e-7);
  aBuilder.Add(aFace, aWire);
  const Props aProps = integrate(aFace, gp_Pnt(0.0, 0.0, 0.0));
  EXPECT_NEAR(aProps.Area.Mass(), 6.0, 1.0e-12);
  EXPECT_LE(aProps.Area.CentreOfMass().Distance(gp_Pnt(2.5, 3.0, 3.0)), 1.0e-12);
  // The cone from the origin: height 3 over the base.
  EXPECT_NEAR(aProps.Volume.Mass(), 6.0, 1.0e-12);

  // A pcurve that evaluates to NaN gives the face's error, not a NaN sum.
  TopoDS_Edge aBad;
  aBuilder.MakeEdge(aBad);
  aBuilder.UpdateEdge(aBad, new Geom2d_Line(gp_Pnt2d(NAN, 0.0), gp_Dir2d(0.0, 1.0)), aPlane, TopLoc_Location(), 1e-7);
  aBuilder.Range(aBad, aPlane, TopLoc_Location(), 0.0, 1.0);
  TopoDS_Wire aBadWire;
  aBuilder.MakeWire(aBadWire);
  aBuilder.Add(aBadWire, aBad);
  TopoDS_Face aBadFace;
  aBuilder.MakeFace(aBadFace, aPlane, 1.0e-7);
  aBuilder.Add(aBadFace, aBadWire);
  EXPECT_THROW(integrate(aBadFace, gp_Pnt(0.0, 0.0, 0.0)), Standard_DomainError);
}

namespace
{
  //! A unit cube of 12 triangles wound outwards.
  quorvane::handle<Poly_Triangulation> unitCube()
  {
    NCollection_Array1<gp_Pnt> aNodes(1, 8);
    for (int i = 0; i < 8; ++i)
      aNodes.SetValue(i + 1, gp_Pnt(i & 1, (i >> 1) & 1, (i >> 2) & 1));
    const int aTris[12][3] = {{1, 3, 4}, {1, 4, 2}, {5, 6, 8}, {5, 8, 7}, {1, 2, 6}, {1, 6, 5},
                              {3, 7, 8}, {3, 8, 4}, {1, 5, 7}, {1, 7, 3}, {2, 4, 8}, {2, 8, 6}};
    Poly_Array1OfTriangle aTriangles(1, 12);
    for (int i = 0; i < 12; ++i)
      aTriangles.SetValue(i + 1, Poly_Triangle(aTris[i][0], aTris[i][1], aTris[i][2]));
    return new Poly_Triangulation(aNodes, aTriangles);
  }

  GProp_GProps meshVolume(const quorvane::handle<Poly_Triangulation>& theMesh, const gp_Trsf& theTrsf,
                          const TopAbs_Orientation theOri, const gp_Pnt& theApex)
  {
    BRepGProp_MeshProps aProps(BRepGProp_MeshProps::Vinert);
    aProps.SetLocation(theApex);
    aProps.Perform(theMesh, TopLoc_Location(theTrsf), theOri);
    return aProps;
  }
}

TEST(BRepGProp_MeshProps, ReversedAndMirroredPlacementsFollowTheWindingRules)
{
  gp_Trsf aMirror;
  aMirror.SetMirror(gp_Ax2(gp_Pnt(2.0, 0.0, 0.0), gp::DX()));
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(1.0, 2.0, 3.0));
  struct Case
  {
    const char* Name;
    gp_Trsf Trsf;
    TopAbs_Orientation Ori;
    double Volume;
    gp_Pnt Centre;
  } aCases[] = {
    {"Forward", gp_Trsf(), TopAbs_FORWARD, 1.0, gp_Pnt(0.5, 0.5, 0.5)},
    {"Reversed", gp_Trsf(), TopAbs_REVERSED, -1.0, gp_Pnt(0.5, 0.5, 0.5)},
    {"Translated", aMove, TopAbs_FORWARD, 1.0, gp_Pnt(1.5, 2.5, 3.5)},
    // A mirror turns the triangles inside out; the rule turns them back.
    {"Mirrored", aMirror, TopAbs_FORWARD, 1.0, gp_Pnt(3.5, 0.5, 0.5)},
    {"MirroredReversed", aMirror, TopAbs_REVERSED, -1.0, gp_Pnt(3.5, 0.5, 0.5)},
  };
  const quorvane::handle<Poly_Triangulation> aCube = unitCube();
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    for (const gp_Pnt& anApex : {gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(-4.0, 9.0, 2.0)})
    {
      const GProp_GProps aProps = meshVolume(aCube, aCase.Trsf, aCase.Ori, anApex);
      EXPECT_NEAR(aProps.Mass(), aCase.Volume, 1.0e-12);
      EXPECT_LE(aProps.CentreOfMass().Distance(aCase.Centre), 1.0e-12);
      // A unit cube's inertia about its centre is 1/6 on the diagonal.
      const gp_Mat aJ = aProps.MatrixOfInertia();
      EXPECT_NEAR(aJ.Value(1, 1), aCase.Volume / 6.0, 1.0e-12);
      EXPECT_NEAR(aJ.Value(1, 2), 0.0, 1.0e-12);
    }
  }
  BRepGProp_MeshProps anArea(BRepGProp_MeshProps::Sinert);
  anArea.Perform(aCube, TopLoc_Location(aMirror), TopAbs_REVERSED);
  EXPECT_NEAR(anArea.Mass(), 6.0, 1.0e-12);
}

TEST(BRepGProp_MeshProps, ThreePointTableIntegratesOneTriangleExactly)
{
  // The shape-properties command's table: (1/6, 1/6), (2/3, 1/6), (1/6, 2/3)
  // with weight 1/6 each.
  const double aTable[9] = {1.0 / 6, 1.0 / 6, 1.0 / 6, 2.0 / 3, 1.0 / 6, 1.0 / 6, 1.0 / 6, 2.0 / 3, 1.0 / 6};
  const gp_Pnt aP1(1.0, 0.0, 0.0), aP2(0.0, 2.0, 0.0), aP3(0.0, 0.0, 3.0), anApex(0.0, 0.0, 0.0);
  double aVolume[10] = {}, anArea[10] = {};
  BRepGProp_MeshProps::CalculateProps(aP1, aP2, aP3, anApex, true, aVolume, 3, aTable);
  BRepGProp_MeshProps::CalculateProps(aP1, aP2, aP3, anApex, false, anArea, 3, aTable);
  // The tetrahedron with the apex: volume abc / 6, centroid at a quarter of
  // each axis, second moment of x: a^2 V / 10 (about the apex).
  EXPECT_NEAR(aVolume[0], 1.0, 1.0e-14);
  EXPECT_NEAR(aVolume[1] / aVolume[0], 0.25, 1.0e-14);
  EXPECT_NEAR(aVolume[3] / aVolume[0], 0.75, 1.0e-14);
  EXPECT_NEAR(aVolume[5], 1.0 * 1.0 / 10.0 + 9.0 / 10.0, 1.0e-14);
  // The triangle: area |N| / 2, centroid at the mean of its corners.
  const double anExpectedArea = 0.5 * std::sqrt(36.0 + 9.0 + 4.0);
  EXPECT_NEAR(anArea[0], anExpectedArea, 1.0e-14);
  EXPECT_NEAR(anArea[2] / anArea[0], 2.0 / 3.0, 1.0e-14);
}

namespace
{
  //! The triangles of a binary STL file (the samples are binary), nodes
  //! not shared; null when the file cannot hold what it declares.
  quorvane::handle<Poly_Triangulation> readBinaryStl(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    char aHeader[80];
    uint32_t aCount = 0;
    if (!aFile.read(aHeader, 80) || !aFile.read(reinterpret_cast<char*>(&aCount), 4))
      return nullptr;
    std::vector<char> aRecords(size_t(aCount) * 50);
    if (aCount == 0 || !aFile.read(aRecords.data(), std::streamsize(aRecords.size())))
      return nullptr;
    NCollection_Array1<gp_Pnt> aNodes(1, int(aCount) * 3);
    Poly_Array1OfTriangle aTriangles(1, int(aCount));
    for (uint32_t i = 0; i < aCount; ++i)
    {
      float aXYZ[9];
      std::memcpy(aXYZ, aRecords.data() + size_t(i) * 50 + 12, sizeof(aXYZ));
      for (int k = 0; k < 3; ++k)
        aNodes.SetValue(int(i) * 3 + k + 1, gp_Pnt(aXYZ[3 * k], aXYZ[3 * k + 1], aXYZ[3 * k + 2]));
      aTriangles.SetValue(int(i) + 1, Poly_Triangle(int(i) * 3 + 1, int(i) * 3 + 2, int(i) * 3 + 3));
    }
    return new Poly_Triangulation(aNodes, aTriangles);
  }
}

TEST(BRepGProp_MeshProps, RealMeshVolumesAgreeWithAdmesh)
{
  for (const char* aName : {"stl/20mm-xyz-cube.stl", "stl/round.stl"})
  {
    SCOPED_TRACE(aName);
    const std::string aPath = std::string(ZELVORA_SAMPLES) + "/" + aName;
    const double anAdmesh = HealTestTools::Admesh(aPath).Volume;
    if (std::isnan(anAdmesh))
      GTEST_SKIP() << "admesh is not available";
    const quorvane::handle<Poly_Triangulation> aMesh = readBinaryStl(aPath);
    ASSERT_FALSE(aMesh.IsNull());
    // The apex far from the part: the cones' volumes cancel only if the
    // sums are done right.
    const GProp_GProps aProps = meshVolume(aMesh, gp_Trsf(), TopAbs_FORWARD, gp_Pnt(-100.0, 250.0, 40.0));
    EXPECT_LE(std::fabs(aProps.Mass() - anAdmesh), 1.0e-5 * anAdmesh) << aProps.Mass() << " admesh " << anAdmesh;
  }
}

// A straight profile cut into 3,000 knot spans, turned 300 times about the
// axis: a face bounded by pcurves alone, the rectangle of 300 turns by the
// profile's length. Thousands of pieces each way, whose product the
// integration caps; the area is still the closed form's, the profile being
// straight.
TEST(BRepGProp, FacesOfThousandsOfPiecesEachWayStayExact)
{
  constexpr int THE_SPANS = 3000;
  TColgp_Array1OfPnt aPoles(1, THE_SPANS + 1);
  TColStd_Array1OfReal aKnots(1, THE_SPANS + 1);
  TColStd_Array1OfInteger aMults(1, THE_SPANS + 1);
  for (int i = 1; i <= THE_SPANS + 1; ++i)
  {
    aPoles(i) = gp_Pnt(2.0, 0.0, 5.0 * (i - 1) / THE_SPANS);
    aKnots(i) = 5.0 * (i - 1) / THE_SPANS;
    aMults(i) = (i == 1 || i == THE_SPANS + 1) ? 2 : 1;
  }
  const quorvane::handle<Geom_Surface> aSurface =
    new Geom_SurfaceOfRevolution(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1), gp::OZ());
  constexpr double THE_TURNS = 600.0 * M_PI;
  BRep_Builder aBuilder;
  TopoDS_Face aShape;
  aBuilder.MakeFace(aShape, aSurface, 1.0e-7);
  aBuilder.NaturalRestriction(aShape, Standard_False);
  TopoDS_Wire aWire;
  aBuilder.MakeWire(aWire);
  const gp_Pnt2d aCorners[4] = {gp_Pnt2d(0, 0), gp_Pnt2d(THE_TURNS, 0), gp_Pnt2d(THE_TURNS, 5), gp_Pnt2d(0, 5)};
  for (int i = 0; i < 4; ++i)
  {
    const gp_Vec2d aSide(aCorners[i], aCorners[(i + 1) % 4]);
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge);
    aBuilder.UpdateEdge(anEdge, new Geom2d_Line(aCorners[i], gp_Dir2d(aSide)), aShape, 1.0e-7);
    aBuilder.Range(anEdge, aShape, 0.0, aSide.Magnitude());
    aBuilder.Add(aWire, anEdge);
  }
  aBuilder.Add(aShape, aWire);
  BRepGProp_Face aFace(aShape);
  BRepGProp_Domain aDomain(aShape);
  EXPECT_NEAR(2.0 * THE_TURNS * 5.0, BRepGProp_Sinert(aFace, aDomain, gp_Pnt()).Mass(), 1.0e-9 * 2.0 * THE_TURNS * 5.0);
}
