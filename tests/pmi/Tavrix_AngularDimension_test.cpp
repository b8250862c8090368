// Angular dimensions: the vertex-first constructor, the working plane that
// follows the points, the lazy layout and label anchor, shapes refused
// without exception, hostile points, and what they draw.
#include "../ImportExport/ImportExportTestTools.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Tavrix_AngularDimension.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Parameters.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <limits>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

namespace
{
  bool isSame(const gp_Pnt& theA, const gp_Pnt& theB) { return theA.Distance(theB) < 1e-9; }

  quorvane::handle<Tavrix_AngularSegments> segmentsOf(const quorvane::handle<Tavrix_AngularDimension>& theDim)
  {
    return quorvane::handle<Tavrix_AngularSegments>::DownCast(theDim->Segments());
  }

  TopoDS_Face faceOf(const TopoDS_Shape& theShape, GeomAbs_SurfaceType theType)
  {
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      if (BRepAdaptor_Surface(TopoDS::Face(anExp.Current())).GetType() == theType)
        return TopoDS::Face(anExp.Current());
    return TopoDS_Face();
  }
}

TEST(Tavrix_AngularDimension, VertexFirstAndThePlaneOfThePoints)
{
  // The angle at V between VA and VB.
  quorvane::handle<Tavrix_AngularDimension> aDim =
    new Tavrix_AngularDimension("a", gp_Pnt(1, 1, 0), gp_Pnt(11, 1, 0), gp_Pnt(1, 11, 0));
  ASSERT_TRUE(aDim->IsValid());
  EXPECT_TRUE(isSame(gp_Pnt(1, 1, 0), segmentsOf(aDim)->Center()));
  EXPECT_NEAR(M_PI / 2.0, segmentsOf(aDim)->FirstDir().Angle(segmentsOf(aDim)->SecondDir()), 1e-12);
  EXPECT_TRUE(aDim->Plane().Direction().IsParallel(gp::DZ(), 1e-12));
  EXPECT_EQ(Tavrix_TOD_Angle, aDim->TypeOfDimension());

  // Collinear points: nothing stored, never valid.
  quorvane::handle<Tavrix_AngularDimension> aLine =
    new Tavrix_AngularDimension("line", gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0));
  EXPECT_TRUE(isSame(gp::Origin(), segmentsOf(aLine)->FirstPoint()));
  EXPECT_TRUE(isSame(gp::Origin(), segmentsOf(aLine)->SecondPoint()));
  EXPECT_FALSE(aLine->IsValid());

  // Directions within 1e-6 rad of the current plane keep it, the vertex 5 above;
  // 2e-6 rad out of it, the plane goes through the three points.
  struct Row
  {
    double Tilt;
    bool IsKept;
  };
  for (const Row& aRow : {Row{5e-7, true}, Row{2e-6, false}})
  {
    quorvane::handle<Tavrix_AngularDimension> aTilted = new Tavrix_AngularDimension("tilt");
    aTilted->SetAnglePoint(gp_Pnt(0, 0, 5));
    aTilted->SetFirstPoint(gp_Pnt(10, 0, 5 + 10 * std::tan(aRow.Tilt)));
    aTilted->SetSecondPoint(gp_Pnt(0, 10, 5));
    ASSERT_TRUE(aTilted->IsValid()) << aRow.Tilt;
    const gp_Ax2& aPlane = aTilted->Plane();
    EXPECT_EQ(aRow.IsKept, aPlane.Direction().IsEqual(gp::DZ(), 0.0)) << aRow.Tilt;
    if (!aRow.IsKept)
    {
      const gp_Pnt& aVertex = segmentsOf(aTilted)->Center();
      for (const gp_Pnt& aPoint : {segmentsOf(aTilted)->FirstPoint(), segmentsOf(aTilted)->SecondPoint()})
        EXPECT_NEAR(0.0, aPlane.Direction().XYZ().Dot(aPoint.XYZ() - aVertex.XYZ()), 1e-9);
    }
  }
}

TEST(Tavrix_AngularDimension, LazyLayoutAndLabelAnchor)
{
  quorvane::handle<Tavrix_AngularDimension> aDim =
    new Tavrix_AngularDimension("lazy", gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0));
  ASSERT_TRUE(aDim->IsValid());
  aDim->Label()->BoundingRect();
  ASSERT_FALSE(aDim->Label()->ToUpdate());
  // Nothing changed: the second validation does no work.
  EXPECT_TRUE(aDim->IsValid());
  EXPECT_FALSE(aDim->Label()->ToUpdate());

  // A vertex making the points collinear: plane, lines and label untouched, the flag kept.
  const gp_Ax2 aPlane = aDim->Plane();
  aDim->SetAnglePoint(gp_Pnt(20, -10, 0));
  EXPECT_FALSE(aDim->IsValid());
  EXPECT_TRUE(aDim->Settings()->myIsChanged);
  EXPECT_FALSE(aDim->Label()->ToUpdate());
  EXPECT_TRUE(aPlane.Location().IsEqual(aDim->Plane().Location(), 0.0));

  // Text placement 3: the label sits below its origin (anchor 0), whatever the lines chose.
  aDim->SetAnglePoint(gp_Pnt(0, 0, 0));
  aDim->Settings()->myVerticalTextPlacement = 3;
  ASSERT_TRUE(aDim->IsValid());
  EXPECT_EQ(0, aDim->Settings()->myVerticalTextAlignment);
  EXPECT_TRUE(aDim->Label()->ToUpdate());

  // Text positions: kept, or projected onto the working plane when asked.
  aDim->SetTextPosition(gp_Pnt(8, 8, 3), false);
  EXPECT_TRUE(isSame(gp_Pnt(8, 8, 3), aDim->TextPosition()));
  aDim->SetTextPosition(gp_Pnt(8, 8, 3), true);
  EXPECT_NEAR(0.0, gp_Pln(aDim->Plane()).Distance(aDim->TextPosition()), 1e-9);
}

TEST(Tavrix_AngularDimension, ShapesAndHostileInput)
{
  // A cone of half-angle atan(5 / 10) at its apex: twice that.
  const TopoDS_Shape aCone = BRepPrimAPI_MakeCone(5.0, 0.0, 10.0).Shape();
  quorvane::handle<Tavrix_AngularDimension> aConical =
    new Tavrix_AngularDimension("cone", faceOf(aCone, GeomAbs_Cone));
  ASSERT_TRUE(aConical->IsValid());
  EXPECT_NEAR(2.0 * std::atan(0.5), segmentsOf(aConical)->FirstDir().Angle(segmentsOf(aConical)->SecondDir()), 1e-9);

  // Not conical: false, points unchanged, invalid; nothing thrown.
  IETest::MessageRecorder aRecorder;
  const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape();
  quorvane::handle<Tavrix_AngularDimension> aRound;
  EXPECT_NO_THROW(aRound = new Tavrix_AngularDimension("cylinder", faceOf(aCylinder, GeomAbs_Cylinder)));
  EXPECT_FALSE(aRound->IsValid());
  EXPECT_FALSE(aRound->SetPosition(faceOf(aCylinder, GeomAbs_Plane)));
  EXPECT_FALSE(aRound->SetPosition(TopoDS_Shape()));

  // An edge and a face: false, the points as they were.
  const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge();
  const TopoDS_Shape aFace = faceOf(aCylinder, GeomAbs_Plane);
  quorvane::handle<Tavrix_AngularDimension> aMixed =
    new Tavrix_AngularDimension("mixed", gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0));
  EXPECT_FALSE(aMixed->SetPosition(anEdge, aFace));
  EXPECT_TRUE(isSame(gp_Pnt(10, 0, 0), segmentsOf(aMixed)->FirstPoint()));
  EXPECT_TRUE(isSame(gp_Pnt(0, 10, 0), segmentsOf(aMixed)->SecondPoint()));
  // Two straight edges at 30 degrees.
  const TopoDS_Shape aTurned = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10 * std::cos(M_PI / 6), 10 * std::sin(M_PI / 6), 0)).Edge();
  quorvane::handle<Tavrix_AngularDimension> anEdges = new Tavrix_AngularDimension("edges", anEdge, aTurned);
  ASSERT_TRUE(anEdges->IsValid());
  EXPECT_NEAR(M_PI / 6, segmentsOf(anEdges)->FirstDir().Angle(segmentsOf(anEdges)->SecondDir()), 1e-9);

  // Points that are not numbers, infinite or coincident: invalid, nothing thrown.
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const double anInf = std::numeric_limits<double>::infinity();
  const gp_Pnt aBad[][3] = {
    {gp_Pnt(aNaN, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)},
    {gp_Pnt(0, 0, 0), gp_Pnt(anInf, 0, 0), gp_Pnt(0, 1, 0)},
    {gp_Pnt(0, 0, 0), gp_Pnt(1e300, 0, 0), gp_Pnt(0, -1e300, 0)},
    {gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), gp_Pnt(0, 1, 0)},
  };
  for (const auto& aPoints : aBad)
  {
    EXPECT_NO_THROW({
      quorvane::handle<Tavrix_AngularDimension> aDim = new Tavrix_AngularDimension("bad");
      aDim->SetAnglePoint(aPoints[0]);
      aDim->SetFirstPoint(aPoints[1]);
      aDim->SetSecondPoint(aPoints[2]);
      aDim->IsValid();
      quorvane::handle<Tavrix_AngularDimension> aMade = new Tavrix_AngularDimension("bad", aPoints[0], aPoints[1], aPoints[2]);
      aMade->IsValid();
    });
  }
}

TEST(Tavrix_AngularDimension, DrawsItsArc)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  aShared->SetFontHeight(24.0);
  aShared->Drawer()->ArrowAspect()->SetLength(16.0);
  quorvane::handle<Tavrix_AngularDimension> aDim =
    new Tavrix_AngularDimension("angle", gp_Pnt(-150, -150, 0), gp_Pnt(150, -150, 0), gp_Pnt(-150, 150, 0));
  aDim->SetParameters(aShared);
  aDim->SetZoomable(true);
  quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDim->Label())->myValue = 90.0;
  aDim->Label()->SetToUpdate();
  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  aDim->Compute(nullptr, aPrs, 0);
  ASSERT_FALSE(aPrs->IsEmpty());
  aPrs->Display();
  aViewer.Structures.push_back(aPrs);
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "angular.png");
  const auto isLit = [](const Rgba& thePixel) { return thePixel.R > 100 && thePixel.G > 100 && thePixel.B > 100; };
  // The arc's ends and its middle lie on drawn pixels, at the same distance from the vertex.
  const quorvane::handle<Tavrix_AngularSegments> aSegments = segmentsOf(aDim);
  const gp_Pnt& aFirst = aSegments->FirstDimensionPoint();
  const gp_Pnt& aSecond = aSegments->SecondDimensionPoint();
  const gp_Pnt& aVertex = aSegments->Center();
  EXPECT_NEAR(aVertex.Distance(aFirst), aVertex.Distance(aSecond), 1e-9);
  const double aRadius = aVertex.Distance(aFirst);
  const gp_Pnt aQuarter(aVertex.X() + aRadius * std::cos(M_PI / 8), aVertex.Y() + aRadius * std::sin(M_PI / 8), 0);
  for (const gp_Pnt& aPoint : {aFirst, aSecond, aQuarter})
    EXPECT_TRUE(Near(anImage, Column(aPoint.X()), Row(aPoint.Y()), 3, isLit)) << aPoint.X() << " " << aPoint.Y();
  // Inside the angle, away from the arc and the label, nothing is drawn.
  EXPECT_FALSE(Near(anImage, Column(aVertex.X() + aRadius / 3), Row(aVertex.Y() + aRadius / 4), 3, isLit));
}
