#include "../fuzz/Fuzz_Acis.hxx"
#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <AcisData.h>
#include <AcisData_AcisModel.h>
#include <AcisGeom_IntCurve.h>
#include <AcisTop_Body.h>
#include <AcisTop_Face.h>
#include <AcisTop_Lump.h>
#include <AcisTop_Loop.h>
#include <AcisTop_Shell.h>
#include <AcisTop_Wire.h>
#include <SanitizerTestTools.h>
#include <SatControl_Writer.h>

#include <STEPControl_Reader.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeFix_Face.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TransferBRep.hxx>
#include <Transfer_FinderProcess.hxx>
#include <XSControl_TransferWriter.hxx>
#include <XSControl_WorkSession.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

using namespace AcisTest;

namespace
{
  //! SAT text or SAB bytes of a model made of theShape at theVersion.
  std::string writeShape(const TopoDS_Shape& theShape, const int theVersion, const bool theIsText)
  {
    AcisData::Init();
    const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(theVersion);
    aModel->Header()->SetText(theIsText);
    NCollection_Sequence<TopoDS_Shape> aShapes;
    aShapes.Append(theShape);
    aModel->AddShapes(aShapes);
    std::ostringstream aStream;
    aModel->GetData(aStream, nullptr);
    return aStream.str();
  }

  //! A closed solid of one periodic face.
  TopoDS_Shape solidOf(const TopoDS_Face& theFace)
  {
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    aBuilder.Add(aShell, theFace);
    aShell.Closed(true);
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aBuilder.Add(aSolid, aShell);
    return aSolid;
  }

  TopoDS_Shape torus()
  {
    return solidOf(BRepBuilderAPI_MakeFace(new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(1.0, 2.0, 3.0), gp::DZ()), 20.0, 5.0), 1e-7));
  }

  //! A torus whose tube crosses its axis, cut at the two points where it
  //! meets itself: its inner part (the lemon) or its outer part (the apple).
  //! A horn torus, whose tube just reaches the axis, has both at its centre.
  TopoDS_Shape selfCrossingTorus(const double theMajor, const double theMinor, const bool isLemon)
  {
    const double anAlpha = std::acos(theMajor / theMinor);
    const quorvane::handle<Geom_ToroidalSurface> aSurface =
      new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(-2.0, 1.0, 4.0), gp_Dir(0.0, 1.0, 1.0)), theMajor, theMinor);
    // Inside the axis the torus's normal points inwards.
    return isLemon ? solidOf(TopoDS::Face(
                       BRepBuilderAPI_MakeFace(aSurface, 0.0, 2.0 * M_PI, M_PI - anAlpha, M_PI + anAlpha, 1e-7).Face().Reversed()))
                   : solidOf(BRepBuilderAPI_MakeFace(aSurface, 0.0, 2.0 * M_PI, anAlpha - M_PI, M_PI - anAlpha, 1e-7));
  }

  //! A bicubic patch over [0, 30] x [0, 30] with a bump in the middle.
  quorvane::handle<Geom_BSplineSurface> bicubic()
  {
    TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
    for (int aU = 1; aU <= 4; ++aU)
      for (int aV = 1; aV <= 4; ++aV)
        aPoles.SetValue(aU, aV, gp_Pnt(10.0 * (aU - 1), 10.0 * (aV - 1), (aU == 2 || aU == 3) && (aV == 2 || aV == 3) ? 8.0 : 0.0));
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots.SetValue(1, 0.0);
    aKnots.SetValue(2, 1.0);
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(4);
    return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
  }

  //! The bicubic patch with two round holes, their edges made from circles
  //! in its parameter plane.
  TopoDS_Shape bicubicWithHoles()
  {
    const quorvane::handle<Geom_BSplineSurface> aSurface = bicubic();
    BRep_Builder aBuilder;
    TopoDS_Face aFace;
    aBuilder.MakeFace(aFace, aSurface, 1e-7);
    for (TopExp_Explorer anOuter(BRepBuilderAPI_MakeFace(aSurface, 1e-7).Face(), TopAbs_WIRE); anOuter.More(); anOuter.Next())
      aBuilder.Add(aFace, anOuter.Current());
    for (const double aCentre : { 0.3, 0.7 })
    {
      const quorvane::handle<Geom2d_Circle> aCircle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(aCentre, 0.5), gp_Dir2d(1.0, 0.0)), 0.12);
      const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge(aCircle, aSurface);
      ShapeBuild_Edge::BuildCurve3d(anEdge);
      aBuilder.Add(aFace, BRepBuilderAPI_MakeWire(anEdge).Wire().Reversed());
    }
    return aFace;
  }

  //! A planar quadratic profile in the XZ plane, away from the Z axis.
  quorvane::handle<Geom_BSplineCurve> profile()
  {
    TColgp_Array1OfPnt aPoles(1, 3);
    aPoles.SetValue(1, gp_Pnt(10.0, 0.0, 0.0));
    aPoles.SetValue(2, gp_Pnt(15.0, 0.0, 5.0));
    aPoles.SetValue(3, gp_Pnt(10.0, 0.0, 10.0));
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots.SetValue(1, 0.0);
    aKnots.SetValue(2, 1.0);
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(3);
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 2);
  }

  TopoDS_Shape openShell()
  {
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(4.0, 5.0, 6.0).Shape();
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    int aCount = 0;
    for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More() && aCount < 2; anExp.Next(), ++aCount)
      aBuilder.Add(aShell, anExp.Current());
    return aShell;
  }

  //! A line, an arc and a B-spline joined end to end.
  TopoDS_Shape freeWire()
  {
    const quorvane::handle<Geom_BSplineCurve> aProfile = profile();
    const gp_Pnt aStart = aProfile->StartPoint(), anEnd = aProfile->EndPoint();
    const gp_Pnt aFar(20.0, 0.0, 10.0);
    return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(aProfile), BRepBuilderAPI_MakeEdge(anEnd, aFar),
                                   BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(20.0, 0.0, 0.0), gp::DY()), 10.0), aFar,
                                                           gp_Pnt(30.0, 0.0, 0.0)))
      .Wire();
  }

  //! A box with a box-shaped void inside it: one solid, two shells.
  TopoDS_Shape solidWithVoid()
  {
    const TopoDS_Shape anOuter = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
    const TopoDS_Shape anInner = BRepPrimAPI_MakeBox(gp_Pnt(3.0, 3.0, 3.0), 4.0, 4.0, 4.0).Shape();
    BRep_Builder aBuilder;
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    for (TopExp_Explorer anExp(anOuter, TopAbs_SHELL); anExp.More(); anExp.Next())
      aBuilder.Add(aSolid, anExp.Current());
    for (TopExp_Explorer anExp(anInner, TopAbs_SHELL); anExp.More(); anExp.Next())
      aBuilder.Add(aSolid, anExp.Current().Reversed());
    return aSolid;
  }

  struct RoundTripCase
  {
    const char* Name;
    std::function<TopoDS_Shape()> Make;
    //! Faces the file reads back as, where ACIS splits one (-1: as many as the source).
    int NbFaces;
    //! The exact area where the kernel's integration over the source is off
    //! (a face through a cone's apex); 0: the source's.
    double Area = 0.0;
    //! The versions and forms it is written at: the first this many of THE_FORMS.
    size_t NbForms = 8;
  };

  std::ostream& operator<<(std::ostream& theStream, const RoundTripCase& theCase) { return theStream << theCase.Name; }

  const RoundTripCase THE_CASES[] = {
    { "box", [] { return BRepPrimAPI_MakeBox(gp_Pnt(-1.0, 2.0, 3.0), 10.0, 20.0, 30.0).Shape(); }, -1 },
    { "cylinder", [] { return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1.0, 1.0, 1.0), gp_Dir(1.0, 1.0, 0.0)), 5.0, 12.0).Shape(); }, -1 },
    { "cone_frustum", [] { return BRepPrimAPI_MakeCone(10.0, 4.0, 8.0).Shape(); }, -1 },
    { "cone_with_apex", [] { return BRepPrimAPI_MakeCone(10.0, 0.0, 8.0).Shape(); }, -1 },
    { "sphere", [] { return BRepPrimAPI_MakeSphere(gp_Pnt(3.0, -2.0, 1.0), 7.0).Shape(); }, -1 },
    { "torus", torus, -1 },
    { "lemon_torus", [] { return selfCrossingTorus(6.0, 10.0, true); }, -1 },
    { "apple_torus", [] { return selfCrossingTorus(6.0, 10.0, false); }, -1 },
    { "horn_torus", [] { return selfCrossingTorus(8.0, 8.0, false); }, -1 },
    { "bicubic_with_two_holes", bicubicWithHoles, -1 },
    { "bspline_face", [] { return BRepBuilderAPI_MakeFace(bicubic(), 1e-7).Shape(); }, -1 },
    { "revolved_bspline",
      [] { return BRepBuilderAPI_MakeFace(new Geom_SurfaceOfRevolution(profile(), gp::OZ()), 0.0, 1.5 * M_PI, 0.0, 1.0, 1e-7).Shape(); },
      -1 },
    { "extruded_bspline",
      [] { return BRepBuilderAPI_MakeFace(new Geom_SurfaceOfLinearExtrusion(profile(), gp::DY()), 0.0, 1.0, 0.0, 7.0, 1e-7).Shape(); },
      -1 },
    { "open_shell", openShell, -1 },
    { "free_edge", [] { return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(5.0, 0.0, 1.0), gp::DY()), 3.0), 0.5, 2.0).Shape(); }, -1 },
    { "free_wire", freeWire, -1 },
    { "solid_with_void", solidWithVoid, -1 },
    { "offset_sphere",
      [] { return solidOf(BRepBuilderAPI_MakeFace(new Geom_OffsetSurface(new Geom_SphericalSurface(gp_Ax3(), 10.0), 2.0), 1e-7)); },
      -1 },
    { "offset_plane",
      [] { return BRepBuilderAPI_MakeFace(new Geom_OffsetSurface(new Geom_Plane(gp_Ax3()), 3.0), 0.0, 10.0, 0.0, 5.0, 1e-7).Shape(); },
      -1 },
    // A cone face on both sides of its apex is two ACIS faces, one per nappe.
    { "cone_across_apex",
      [] { return BRepBuilderAPI_MakeFace(new Geom_ConicalSurface(gp_Ax3(), M_PI / 6.0, 0.0), 0.0, 2.0 * M_PI, -5.0, 5.0, 1e-7).Shape(); },
      2, 2.0 * M_PI * 2.5 * 5.0 },
  };

  //! Every shape above but the cone across its apex, in one compound.
  TopoDS_Shape compoundOfAll()
  {
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    for (const RoundTripCase& aCase : THE_CASES)
      if (aCase.NbFaces < 0)
        aBuilder.Add(aCompound, aCase.Make());
    return aCompound;
  }

  // Each shape is written at every form on its own: the compound needs the
  // text and binary forms of one old and one new version, and under the
  // address sanitizer the text forms only.
  const RoundTripCase THE_COMPOUND_CASES[] = {
    { "compound_of_all", compoundOfAll, -1, 0.0, SanitizerTestTools::THE_ADDRESS_SANITIZER ? 2u : 4u }
  };

  struct VersionForm
  {
    int Version;
    bool IsText;
  };
  const VersionForm THE_FORMS[] = { { 700, true }, { 21500, true }, { 700, false }, { 21500, false },
                                    { 106, true }, { 400, true }, { 20800, false }, { 21200, true } };
}

class AcisData_QuorvaneToAcisRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

// Written and read back through our own reader, at several versions in both
// forms: the same solids and faces, a valid shape, the same volume and area,
// and points of every source face on the faces read back.
TEST_P(AcisData_QuorvaneToAcisRoundTrip, ReadsBackAsTheSameShape)
{
  const TopoDS_Shape aSource = GetParam().Make();
  ASSERT_FALSE(aSource.IsNull());
  Measures anExpected = Measure(aSource);
  if (GetParam().Area > 0.0)
    anExpected.Area = GetParam().Area;
  for (size_t aFormIndex = 0; aFormIndex < GetParam().NbForms && aFormIndex < std::size(THE_FORMS); ++aFormIndex)
  {
    const VersionForm& aForm = THE_FORMS[aFormIndex];
    SCOPED_TRACE(testing::Message() << "version " << aForm.Version << (aForm.IsText ? " SAT" : " SAB"));
    const std::string aBytes = writeShape(aSource, aForm.Version, aForm.IsText);
    const TopoDS_Shape aCopy = ReadShape(aBytes);
    ASSERT_FALSE(aCopy.IsNull()) << aBytes.substr(0, 2000);
    const Measures aMeasures = Measure(aCopy);
    EXPECT_EQ(anExpected.NbSolids, aMeasures.NbSolids);
    EXPECT_EQ(GetParam().NbFaces < 0 ? anExpected.NbFaces : GetParam().NbFaces, aMeasures.NbFaces);
    // A sheet reads back inside an open shell, which is no valid solid:
    // solids are checked, and every face.
    for (TopExp_Explorer aSolids(aCopy, TopAbs_SOLID); aSolids.More(); aSolids.Next())
      EXPECT_TRUE(BRepCheck_Analyzer(aSolids.Current()).IsValid());
    for (TopExp_Explorer aFaces(aCopy, TopAbs_FACE); aFaces.More(); aFaces.Next())
      EXPECT_TRUE(BRepCheck_Analyzer(aFaces.Current()).IsValid());
    if (anExpected.Area > 0.0)
      EXPECT_LT(Relative(aMeasures.Area, anExpected.Area), 1e-7) << aMeasures.Area << " against " << anExpected.Area;
    else
      EXPECT_EQ(0.0, aMeasures.Area);
    if (std::abs(anExpected.Volume) > 1e-6)
      EXPECT_LT(Relative(aMeasures.Volume, anExpected.Volume), 1e-7) << aMeasures.Volume << " against " << anExpected.Volume;
    // A point in the middle of every source face lies on the copy.
    for (TopExp_Explorer anExp(aSource, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face aFace = TopoDS::Face(anExp.Current());
      double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
      BRepTools::UVBounds(aFace, aUMin, aUMax, aVMin, aVMax);
      const gp_Pnt aPoint = BRep_Tool::Surface(aFace)->Value(0.5 * (aUMin + aUMax), 0.37 * aVMin + 0.63 * aVMax);
      BRepExtrema_DistShapeShape aDistance(BRepBuilderAPI_MakeVertex(aPoint).Shape(), aCopy);
      ASSERT_TRUE(aDistance.IsDone());
      EXPECT_LT(aDistance.Value(), 1e-7);
    }
    // A point in the middle of every source edge lies on an edge of the
    // copy; seams and degenerated edges have no ACIS counterpart.
    TopoDS_Compound aCopyEdges;
    BRep_Builder().MakeCompound(aCopyEdges);
    for (TopExp_Explorer anExp(aCopy, TopAbs_EDGE); anExp.More(); anExp.Next())
      BRep_Builder().Add(aCopyEdges, anExp.Current());
    TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
    TopExp::MapShapesAndAncestors(aSource, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
    for (int anIndex = 1; anIndex <= aFacesOfEdges.Extent(); ++anIndex)
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(aFacesOfEdges.FindKey(anIndex));
      bool isSeam = false;
      for (const TopoDS_Shape& aFace : aFacesOfEdges.FindFromIndex(anIndex))
        isSeam = isSeam || BRep_Tool::IsClosed(anEdge, TopoDS::Face(aFace));
      double aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
      if (isSeam || BRep_Tool::Degenerated(anEdge) || aCurve.IsNull())
        continue;
      const gp_Pnt aPoint = aCurve->Value(0.41 * aFirst + 0.59 * aLast);
      BRepExtrema_DistShapeShape aDistance(BRepBuilderAPI_MakeVertex(aPoint).Shape(), aCopyEdges);
      ASSERT_TRUE(aDistance.IsDone());
      EXPECT_LT(aDistance.Value(), 1e-7) << "edge " << anIndex;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AcisData_QuorvaneToAcisRoundTrip, testing::ValuesIn(THE_CASES),
                         [](const testing::TestParamInfo<RoundTripCase>& theInfo) { return std::string(theInfo.param.Name); });
INSTANTIATE_TEST_SUITE_P(Compound, AcisData_QuorvaneToAcisRoundTrip, testing::ValuesIn(THE_COMPOUND_CASES),
                         [](const testing::TestParamInfo<RoundTripCase>& theInfo) { return std::string(theInfo.param.Name); });

// Free edges and wires become wire bodies; a compound of everything one
// body with a lump per solid, shell and face and a wire per edge and wire.
TEST(AcisData_QuorvaneToAcis, CompoundGivesLumpsAndWiresInOrder)
{
  const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(50.0, 0.0, 0.0), gp::DZ()), 3.0));
  const TopoDS_Wire aWire = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Pnt(0.0, 0.0, 40.0), gp_Pnt(5.0, 0.0, 40.0)),
                                                    BRepBuilderAPI_MakeEdge(gp_Pnt(5.0, 0.0, 40.0), gp_Pnt(5.0, 5.0, 40.0)));
  BRep_Builder aBuilder;
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  aBuilder.Add(aCompound, BRepPrimAPI_MakeSphere(gp_Pnt(10.0, 0.0, 0.0), 2.0).Shape());
  aBuilder.Add(aCompound, openShell());
  aBuilder.Add(aCompound, BRepBuilderAPI_MakeFace(bicubic(), 1e-7).Shape());
  aBuilder.Add(aCompound, aCircle);
  aBuilder.Add(aCompound, aWire);

  AcisData::Init();
  const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(21500);
  const quorvane::handle<AcisTop_Body> aBody = quorvane::handle<AcisTop_Body>::DownCast(aModel->Translator().Shape(aCompound));
  ASSERT_FALSE(aBody.IsNull());
  int aLumps = 0;
  for (quorvane::handle<AcisTop_Lump> aLump = aBody->Lump(); !aLump.IsNull() && aLumps < 10; aLump = aLump->NextLump())
    ++aLumps;
  EXPECT_EQ(4, aLumps);
  int aWires = 0;
  for (quorvane::handle<AcisTop_Wire> aWireBody = aBody->Wire(); !aWireBody.IsNull() && aWires < 10; aWireBody = aWireBody->NextWire())
    ++aWires;
  EXPECT_EQ(2, aWires);
  EXPECT_TRUE(aModel->Translator().Fails().empty());

  std::ostringstream aStream;
  aModel->GetData(aStream, nullptr);
  const Measures aCopy = Measure(ReadShape(aStream.str()));
  EXPECT_EQ(2, aCopy.NbSolids);
  EXPECT_EQ(6 + 1 + 2 + 1, aCopy.NbFaces);
}

// A sub-shape of the wrong kind makes the kernel stop that solid only: the
// other solid is written, the fail names the solid, the body stays one.
TEST(AcisData_QuorvaneToAcis, KernelFailureLosesOnlyItsShape)
{
  BRep_Builder aBuilder;
  TopoDS_Solid aBad;
  aBuilder.MakeSolid(aBad);
  aBuilder.Add(aBad, BRepBuilderAPI_MakeEdge(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0)).Shape());
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, aBad);
  aBuilder.Add(aCompound, BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Shape());

  AcisData::Init();
  const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(700);
  const quorvane::handle<AcisTop_Body> aBody = quorvane::handle<AcisTop_Body>::DownCast(aModel->Translator().Shape(aCompound));
  ASSERT_FALSE(aBody.IsNull());
  ASSERT_FALSE(aBody->Lump().IsNull());
  EXPECT_TRUE(aBody->Lump()->NextLump().IsNull());
  ASSERT_EQ(1u, aModel->Translator().Fails().size());
  EXPECT_TRUE(aModel->Translator().Fails().front().first.IsSame(aBad));

  std::ostringstream aStream;
  aModel->GetData(aStream, nullptr);
  const Measures aCopy = Measure(ReadShape(aStream.str()));
  EXPECT_EQ(1, aCopy.NbSolids);
  EXPECT_LT(Relative(aCopy.Volume, 24.0), 1e-9);
}

// A shape that gives nothing still gives its (empty) body, and says so.
TEST(AcisData_QuorvaneToAcis, EmptyBodyIsKeptAndReported)
{
  AcisData::Init();
  AcisData_QuorvaneToAcis aTranslator;
  EXPECT_TRUE(aTranslator.Shape(TopoDS_Shape()).IsNull());
  EXPECT_EQ(0, aTranslator.Roots()->Length());

  const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex(gp_Pnt(1.0, 2.0, 3.0)).Shape();
  const quorvane::handle<AcisTop_Body> aBody = quorvane::handle<AcisTop_Body>::DownCast(aTranslator.Shape(aVertex));
  ASSERT_FALSE(aBody.IsNull());
  EXPECT_TRUE(aBody->Lump().IsNull());
  EXPECT_TRUE(aBody->Wire().IsNull());
  EXPECT_EQ(1, aTranslator.Roots()->Length());
  ASSERT_EQ(1u, aTranslator.Fails().size());

  TopoDS_Wire anEmpty;
  BRep_Builder().MakeWire(anEmpty);
  aTranslator.Shape(anEmpty);
  EXPECT_EQ(2, aTranslator.Roots()->Length());
  EXPECT_EQ(1u, aTranslator.Fails().size());
}

// Nested compounds thousands deep are walked without recursion.
TEST(AcisData_QuorvaneToAcis, DeeplyNestedCompound)
{
  BRep_Builder aBuilder;
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  for (int aLevel = 0; aLevel < 20000; ++aLevel)
  {
    TopoDS_Compound anOuter;
    aBuilder.MakeCompound(anOuter);
    aBuilder.Add(anOuter, aCompound);
    aCompound = anOuter;
  }
  const Measures aCopy = Measure(ReadShape(writeShape(aCompound, 700, true)));
  EXPECT_EQ(1, aCopy.NbSolids);
  EXPECT_EQ(6, aCopy.NbFaces);
}

// The topology of each call comes first, its geometry after what earlier
// calls listed; an edge on an intersection curve between two faces keeps
// both coedges in one ring.
TEST(AcisData_QuorvaneToAcis, ListsInWritingOrder)
{
  AcisData::Init();
  AcisData_QuorvaneToAcis aTranslator;
  aTranslator.Shape(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  aTranslator.Shape(BRepPrimAPI_MakeBox(2.0, 2.0, 2.0).Shape());
  const AcisEnt_HSequenceOfAcisObject& aList = *aTranslator.Entities();
  // Second call: 1 lump, 1 shell, 6 faces, 6 loops, 24 coedges, 12 edges, 8 vertices first.
  ASSERT_GT(aList.Length(), 2 * 58);
  EXPECT_TRUE(quorvane::handle<AcisTop_Lump>::DownCast(aList.Value(1)));
  EXPECT_TRUE(quorvane::handle<AcisTop_Shell>::DownCast(aList.Value(2)));
  EXPECT_TRUE(quorvane::handle<AcisTop_Face>::DownCast(aList.Value(3)));
  EXPECT_TRUE(quorvane::handle<AcisTop_Lump>::DownCast(aList.Value(59)));
  EXPECT_FALSE(quorvane::handle<AcisTop_TopObj>::DownCast(aList.Value(117)));
}

// ezdxf parses every file we write from version 400 on (every shape of the
// round trips among them), in both forms, with
// every pointer naming a record of the file; its mesh of a planar solid has
// our volume and area.
TEST(AcisData_QuorvaneToAcis, IndependentReaderParsesWhatIsWritten)
{
  if (!HasJudge())
    GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
  const std::string aFolder = std::string(ZELVORA_ACIS_TEST_OUT) + "/written";
  std::filesystem::create_directories(aFolder);
  struct Source
  {
    std::string Name;
    TopoDS_Shape Shape;
    bool IsPlanar;
  };
  std::vector<Source> THE_SOURCES = {
    { "box", BRepPrimAPI_MakeBox(gp_Pnt(1.0, 2.0, 3.0), 10.0, 20.0, 30.0).Shape(), true },
    { "prism", ReadShape(ReadFile(SamplePath("prism.sat"))), true },
    { "armblnk", ReadShape(ReadFile(SamplePath("armblnk.hh.sat"))), true },
  };
  // Every shape of the round trips, parsed only.
  for (const RoundTripCase& aCase : THE_CASES)
    THE_SOURCES.push_back({ std::string("round_trip_") + aCase.Name, aCase.Make(), false });
  // One run of the judge for all files: its start-up is the slow part.
  std::string aGraphFiles, aMeasureFiles;
  std::map<std::string, Measures> anOwn;
  for (const Source& aSource : THE_SOURCES)
  {
    ASSERT_FALSE(aSource.Shape.IsNull()) << aSource.Name;
    for (const VersionForm& aForm : { VersionForm{ 400, true }, VersionForm{ 700, true }, VersionForm{ 21500, true },
                                      VersionForm{ 21500, false }, VersionForm{ 20800, false }, VersionForm{ 21800, false } })
    {
      const std::string aPath = aFolder + "/" + aSource.Name + "_" + std::to_string(aForm.Version) + (aForm.IsText ? ".sat" : ".sab");
      std::ofstream(aPath, std::ios::binary) << writeShape(aSource.Shape, aForm.Version, aForm.IsText);
      aGraphFiles += " " + aPath;
      // ezdxf builds bodies of the versions it writes itself (SAT 700, SAB
      // 21800) and before; at others it reads the vertex differently.
      if (aSource.IsPlanar && (aForm.Version <= 700 || aForm.Version == 21800))
      {
        aMeasureFiles += " " + aPath;
        anOwn[aPath] = Measure(aSource.Shape);
      }
    }
  }
  std::string aGraph;
  ASSERT_EQ(0, Judge("graph" + aGraphFiles, aGraph)) << aGraph;
  EXPECT_EQ(std::string::npos, aGraph.find('?')) << "a pointer names no record";
  std::string aMeasured;
  ASSERT_EQ(0, Judge("measure" + aMeasureFiles, aMeasured)) << aMeasured;
  std::istringstream aLines(aMeasured);
  std::string aLine, aPath;
  int aChecked = 0;
  while (std::getline(aLines, aLine))
  {
    if (aLine.rfind("== ", 0) == 0)
    {
      aPath = aLine.substr(3);
      continue;
    }
    double aVolume = 0.0, anArea = 0.0;
    ASSERT_EQ(2, std::sscanf(aLine.c_str(), "faces %*d volume %lf area %lf", &aVolume, &anArea)) << aLine;
    ASSERT_EQ(1u, anOwn.count(aPath)) << aPath;
    EXPECT_LT(Relative(aVolume, anOwn[aPath].Volume), 1e-9) << aPath << ": " << aVolume << " against " << anOwn[aPath].Volume;
    EXPECT_LT(Relative(anArea, anOwn[aPath].Area), 1e-9) << aPath << ": " << anArea << " against " << anOwn[aPath].Area;
    ++aChecked;
  }
  EXPECT_EQ(static_cast<int>(anOwn.size()), aChecked);
}


// Through the write actor, a solid the kernel stops on is a fail on that
// solid in the finder process; the box beside it is written.
TEST(AcisData_QuorvaneToAcis, WriteActorRecordsTheFailOnItsShape)
{
  BRep_Builder aBuilder;
  TopoDS_Solid aBad;
  aBuilder.MakeSolid(aBad);
  aBuilder.Add(aBad, BRepBuilderAPI_MakeEdge(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0)).Shape());
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Shape();
  SatControl_Writer aWriter;
  aWriter.TransferShape(aBad);
  aWriter.TransferShape(aBox);
  const quorvane::handle<Transfer_FinderProcess>& aProcess = aWriter.WS()->TransferWriter()->FinderProcess();
  const quorvane::handle<Transfer_Binder> aBinder = aProcess->Find(TransferBRep::ShapeMapper(aProcess, aBad));
  ASSERT_FALSE(aBinder.IsNull());
  EXPECT_TRUE(aBinder->Check()->HasFailed());
  std::ostringstream aStream;
  ASSERT_EQ(IFSelect_RetDone, aWriter.WriteStream(aStream, true));
  const Measures aCopy = Measure(ReadShape(aStream.str()));
  EXPECT_EQ(1, aCopy.NbSolids);
  EXPECT_LT(Relative(aCopy.Volume, 24.0), 1e-9);
}

// The fuzz corpus of the writer: shapes of every kind, and hostile ones
// (a vertex at NaN or far out, a file cut short, a solid holding an edge),
// written and read back without fault.
TEST(AcisData_QuorvaneToAcis, CorpusWritesAndReadsBack)
{
  int aCount = 0;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::string(ZELVORA_TEST_DATA) + "/corpus/acis_write"))
  {
    const std::string aBytes = ReadFile(anEntry.path().string());
    EXPECT_TRUE(Fuzz_Acis::WriteShape(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size()))
      << anEntry.path();
    ++aCount;
  }
  EXPECT_GE(aCount, 10);
}

// Real inputs: the ACIS samples, two drawings' solids and a STEP part as
// our readers make them, written at two versions and read back.
TEST(AcisData_QuorvaneToAcis, RealFilesWrittenBack)
{
  struct Source
  {
    std::string Path;
    TopoDS_Shape Shape;
    //! The relative tolerance of the whole area and volume.
    double Tolerance;
  };
  std::vector<Source> aSources;
  for (const std::string& aPath : { SamplePath("prism.sat"), SamplePath("armblnk.hh.sat"),
                                    std::string(ZELVORA_ACIS_TEST_DATA) + "/torus_r2000.sat",
                                    std::string(ZELVORA_ACIS_TEST_DATA) + "/sphere_r2018.sab" })
    aSources.push_back({ aPath, ReadShape(ReadFile(aPath)), 1e-7 });
  // A STEP part of planes, cylinders and two torus fillets whose bounding
  // circles start at different angles. The STEP reader's two annular planes
  // integrate 1.4e-6 (relative) below their exact areas, which the copies
  // give: the whole is compared within 1e-5, every curved face within 1e-7.
  {
    const std::string aPath = std::string(ZELVORA_SAMPLES) + "/step/nist_ftc_11_asme1_rb.stp";
    STEPControl_Reader aReader;
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aPath.c_str()));
    aReader.TransferRoots();
    aSources.push_back({ aPath, aReader.OneShape(), 1e-5 });
  }
  for (const Source& aSource : aSources)
  {
    SCOPED_TRACE(aSource.Path);
    ASSERT_FALSE(aSource.Shape.IsNull());
    const Measures anExpected = Measure(aSource.Shape);
    for (const VersionForm& aForm : { VersionForm{ 700, true }, VersionForm{ 21500, false } })
    {
      SCOPED_TRACE(aForm.Version);
      const TopoDS_Shape aCopyShape = ReadShape(writeShape(aSource.Shape, aForm.Version, aForm.IsText));
      const Measures aCopy = Measure(aCopyShape);
      EXPECT_EQ(anExpected.NbSolids, aCopy.NbSolids);
      ASSERT_EQ(anExpected.NbFaces, aCopy.NbFaces);
      EXPECT_EQ(anExpected.IsValid, aCopy.IsValid);
      EXPECT_LT(Relative(aCopy.Area, anExpected.Area), aSource.Tolerance) << aCopy.Area << " against " << anExpected.Area;
      if (std::abs(anExpected.Volume) > 1e-6)
        EXPECT_LT(Relative(aCopy.Volume, anExpected.Volume), aSource.Tolerance) << aCopy.Volume << " against " << anExpected.Volume;
      // Faces come back in the order they were written.
      TopTools_IndexedMapOfShape aFaces, aCopyFaces;
      TopExp::MapShapes(aSource.Shape, TopAbs_FACE, aFaces);
      TopExp::MapShapes(aCopyShape, TopAbs_FACE, aCopyFaces);
      for (int anIndex = 1; anIndex <= aFaces.Extent(); ++anIndex)
        if (!BRep_Tool::Surface(TopoDS::Face(aFaces(anIndex)))->IsKind(QRV_TYPE(Geom_Plane)))
          EXPECT_LT(Relative(Measure(aCopyFaces(anIndex)).Area, Measure(aFaces(anIndex)).Area), 1e-7) << "face " << anIndex;
    }
  }
}
