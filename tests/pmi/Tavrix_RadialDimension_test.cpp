// Radial dimensions: the circle and point found on each kind of shape, the
// types refused, text next to the point, anchors, a plane turned towards
// the viewer from 26 directions, shapes without circle, and the leader drawn.
#include "../ImportExport/ImportExportTestTools.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_RadialDimension.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Elips.hxx>

#include <gtest/gtest.h>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

namespace
{
  TopoDS_Face faceOf(const TopoDS_Shape& theShape, GeomAbs_SurfaceType theType)
  {
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      if (BRepAdaptor_Surface(TopoDS::Face(anExp.Current())).GetType() == theType)
        return TopoDS::Face(anExp.Current());
    return TopoDS_Face();
  }

  //! A disc of radius 10 with, when asked, a hole of radius 4 (the ring).
  TopoDS_Face disc(bool theWithHole)
  {
    const TopoDS_Wire anOuter = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 10.0)).Edge()).Wire();
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace(anOuter, true).Face();
    if (theWithHole)
    {
      TopoDS_Wire anInner = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 4.0)).Edge()).Wire();
      anInner.Reverse();
      BRep_Builder().Add(aFace, anInner);
    }
    return aFace;
  }

  const gp_Pnt& attachmentOf(const quorvane::handle<Tavrix_RadialDimension>& theDim)
  {
    return quorvane::handle<Tavrix_SingleSegments>::DownCast(theDim->Segments())->AttachmentPoint();
  }
}

TEST(Tavrix_RadialDimension, CircleAndPointOfEachShape)
{
  const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 2), gp::DZ()), 5.0, 10.0).Shape();
  const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 6.0).Shape();
  struct Row
  {
    const char* Name;
    TopoDS_Shape Shape;
    bool IsFound;
    double Radius;
    gp_Pnt Centre;
  };
  const Row aRows[] = {
    {"circular edge", BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 7.0)).Edge(), true, 7.0, gp::Origin()},
    {"almost circular ellipse",
     BRepBuilderAPI_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Ellipse(gp_Elips(gp::XOY(), 7.0 + 5e-8, 7.0)))).Edge(),
     true, 7.0, gp::Origin()},
    {"ellipse", BRepBuilderAPI_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Ellipse(gp_Elips(gp::XOY(), 7.0, 5.0)))).Edge(),
     false, 0.0, gp::Origin()},
    {"wire of one circle", BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 3.0)).Edge()).Wire(), true,
     3.0, gp::Origin()},
    {"disc", disc(false), true, 10.0, gp::Origin()},
    {"ring: the last edge visited", disc(true), true, 4.0, gp::Origin()},
    {"planar face with straight edges", faceOf(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), GeomAbs_Plane), false, 0.0,
     gp::Origin()},
    {"cylinder: mid height", faceOf(aCylinder, GeomAbs_Cylinder), true, 5.0, gp_Pnt(0, 0, 7)},
    {"sphere: its equator", faceOf(aSphere, GeomAbs_Sphere), true, 6.0, gp_Pnt(1, 2, 3)},
    {"cone", faceOf(BRepPrimAPI_MakeCone(5.0, 2.0, 10.0).Shape(), GeomAbs_Cone), false, 0.0, gp::Origin()},
    {"torus", BRepBuilderAPI_MakeFace(quorvane::handle<Geom_Surface>(new Geom_ToroidalSurface(gp_Ax3(), 10.0, 2.0)), 1e-7).Face(), false, 0.0, gp::Origin()},
    {"solid", aCylinder, false, 0.0, gp::Origin()},
    {"null shape", TopoDS_Shape(), false, 0.0, gp::Origin()},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    gp_Pnt aPoint;
    gp_Circ aCircle;
    ASSERT_EQ(aRow.IsFound, Tavrix_RadialDimension::CalculateAttachPoint(aRow.Shape, aPoint, aCircle));
    if (!aRow.IsFound)
      continue;
    EXPECT_NEAR(aRow.Radius, aCircle.Radius(), 1e-9);
    EXPECT_LT(aCircle.Location().Distance(aRow.Centre), 1e-9);
    EXPECT_LT(aCircle.Distance(aPoint), 1e-9);

    // The dimension on the shape: its plane the circle's, the text at the point.
    quorvane::handle<Tavrix_RadialDimension> aDim = new Tavrix_RadialDimension("r", Tavrix_TOD_Radius);
    ASSERT_TRUE(aDim->SetPosition(aRow.Shape));
    EXPECT_TRUE(aDim->Plane().Direction().IsParallel(aCircle.Axis().Direction(), 1e-12));
    EXPECT_LT(aDim->TextPosition().Distance(aPoint), 1e-9);
    EXPECT_LT(attachmentOf(aDim).Distance(aPoint), 1e-9);
    EXPECT_TRUE(aDim->IsValid());
  }
  // The cylinder's point is the circle's at parameter 0.
  gp_Pnt aPoint;
  gp_Circ aCircle;
  ASSERT_TRUE(Tavrix_RadialDimension::CalculateAttachPoint(faceOf(aCylinder, GeomAbs_Cylinder), aPoint, aCircle));
  EXPECT_LT(aPoint.Distance(gp_Pnt(5, 0, 7)), 1e-9);
}

TEST(Tavrix_RadialDimension, TypesTextAndAnchors)
{
  const std::string aMessage = "Type of radial dimension can not be linear, square or angle.";
  for (Tavrix_TypeOfDimension aType : {Tavrix_TOD_Linear, Tavrix_TOD_Angle, Tavrix_TOD_Square})
  {
    std::string aThrown;
    try
    {
      new Tavrix_RadialDimension("t", aType);
    }
    catch (const Standard_ConstructionError& theError)
    {
      aThrown = theError.GetMessageString();
    }
    EXPECT_EQ(aMessage, aThrown) << aType;
  }
  for (Tavrix_TypeOfDimension aType : {Tavrix_TOD_Thickness, Tavrix_TOD_Unused, Tavrix_TOD_SphereDiameter})
    EXPECT_NO_THROW(quorvane::handle<Tavrix_RadialDimension>(new Tavrix_RadialDimension("t", aType))) << aType;

  // The text 1e-7 off the point along the plane's Y direction.
  quorvane::handle<Tavrix_RadialDimension> aDim =
    new Tavrix_RadialDimension("p", gp_Pnt(3, 4, 5), gp::YOZ(), Tavrix_TOD_Diameter);
  const gp_Vec anOffset(gp_Pnt(3, 4, 5), aDim->TextPosition());
  EXPECT_NEAR(1e-7, anOffset.Magnitude(), 1e-12);
  EXPECT_TRUE(anOffset.IsParallel(gp::YOZ().YDirection(), 1e-6));

  // Placement 3 leaves the anchor; a second recalculation without change does nothing.
  aDim->Settings()->myVerticalTextPlacement = 3;
  aDim->Settings()->myVerticalTextAlignment = 2;
  ASSERT_TRUE(aDim->IsValid());
  EXPECT_EQ(2, aDim->Settings()->myVerticalTextAlignment);
  EXPECT_EQ(1, aDim->Settings()->myHorizontalTextAlignment);
  aDim->Label()->BoundingRect();
  aDim->Settings()->myHorizontalTextAlignment = 0;
  ASSERT_TRUE(aDim->IsValid());
  EXPECT_EQ(0, aDim->Settings()->myHorizontalTextAlignment);
  EXPECT_FALSE(aDim->Label()->ToUpdate());
  aDim->Settings()->myVerticalTextPlacement = 0;
  aDim->Settings()->myIsChanged = true;
  ASSERT_TRUE(aDim->IsValid());
  EXPECT_EQ(2, aDim->Settings()->myVerticalTextAlignment);

  // A shape without circle: a message and an invalid dimension, not a leader at the origin.
  IETest::MessageRecorder aRecorder;
  quorvane::handle<Tavrix_RadialDimension> aNone =
    new Tavrix_RadialDimension("none", BRepPrimAPI_MakeBox(1, 1, 1).Shape(), gp::XOY(), Tavrix_TOD_Radius);
  EXPECT_FALSE(aNone->IsValid());
  EXPECT_EQ(1, aRecorder.Count("PMI create radial dimension -> object 'none' : the shape has no circle.", Message_Warning));
  // A later attachment makes it whole.
  EXPECT_TRUE(aNone->SetPosition(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 2.0)).Edge()));
  EXPECT_TRUE(aNone->IsValid());
}

TEST(Tavrix_RadialDimension, PlaneTurnsTowardsTheViewer)
{
  // From 26 directions, planes of every main direction end facing the viewer
  // and running along the screen's horizontal, within 1.1 rad.
  int aNbTurned = 0;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      for (int k = -1; k <= 1; ++k)
      {
        if (i == 0 && j == 0 && k == 0)
          continue;
        const gp_Dir aToViewer(i, j, k);
        const gp_Dir anUp = aToViewer.IsParallel(gp::DZ(), 1e-9) ? gp::DY() : gp_Dir(aToViewer.Crossed(gp::DZ()).Crossed(aToViewer));
        const gp_Dir aScreenX = anUp.Crossed(aToViewer);
        for (const gp_Ax2& aStart : {gp::XOY(), gp::YOZ(), gp::ZOX(), gp_Ax2(gp::Origin(), gp::DX(), gp::DY())})
        {
          gp_Ax2 aPlane = aStart;
          aNbTurned += Tavrix_RadialDimension::OrientedPlane(aToViewer, anUp, aPlane) ? 1 : 0;
          EXPECT_LE(aPlane.Direction().Angle(aToViewer), 1.1) << i << j << k;
          const double anAngle = aPlane.XDirection().Angle(aScreenX);
          EXPECT_TRUE(anAngle <= 1.1 || anAngle >= M_PI - 1.1) << i << j << k << " " << anAngle;
        }
      }
  EXPECT_GT(aNbTurned, 26);

  // Facing and along the horizontal: untouched. Edge-on: the world axis nearest the viewer.
  gp_Ax2 aFacing = gp::XOY();
  EXPECT_FALSE(Tavrix_RadialDimension::OrientedPlane(gp::DZ(), gp::DY(), aFacing));
  gp_Ax2 aLeft(gp::Origin(), gp::DZ(), -gp::DX());
  EXPECT_FALSE(Tavrix_RadialDimension::OrientedPlane(gp::DZ(), gp::DY(), aLeft));
  gp_Ax2 anEdgeOn = gp::ZOX();
  EXPECT_TRUE(Tavrix_RadialDimension::OrientedPlane(gp_Dir(0.1, 0.2, 1.0), gp::DY(), anEdgeOn));
  EXPECT_TRUE(anEdgeOn.Direction().IsEqual(gp::DZ(), 1e-12));
  // The up direction along the view: no horizontal, no change.
  gp_Ax2 aNoScreen = gp::ZOX();
  EXPECT_FALSE(Tavrix_RadialDimension::OrientedPlane(gp::DZ(), gp::DZ(), aNoScreen));
}

TEST(Tavrix_RadialDimension, LeaderEndsOnTheCircle)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  aShared->SetFontHeight(24.0);
  aShared->Drawer()->ArrowAspect()->SetLength(16.0);
  const gp_Circ aCircle(gp_Ax2(gp_Pnt(-60, -40, 0), gp::DZ()), 120.0);
  quorvane::handle<Tavrix_RadialDimension> aDim = new Tavrix_RadialDimension(
    "r", BRepBuilderAPI_MakeEdge(aCircle).Edge(), gp::XOY(), Tavrix_TOD_Radius);
  aDim->SetParameters(aShared);
  aDim->SetZoomable(true);
  quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDim->Label())->myValue = 120.0;
  // The text up and right of the point on the circle.
  aDim->SetTextPosition(gp_Pnt(150, 120, 0), false);
  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  aDim->Compute(nullptr, aPrs, 0);
  ASSERT_FALSE(aPrs->IsEmpty());
  aPrs->Display();
  aViewer.Structures.push_back(aPrs);
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "radial.png");
  const auto isLit = [](const Rgba& thePixel) { return thePixel.R > 100 && thePixel.G > 100 && thePixel.B > 100; };
  const gp_Pnt& anEnd = attachmentOf(aDim);
  EXPECT_LT(aCircle.Distance(anEnd), 1e-9);
  // The arrow's body just off its tip, towards the label, is drawn; the circle's centre is not.
  const gp_Dir aToLabel(aDim->TextPosition().XYZ() - anEnd.XYZ());
  const gp_Pnt aBody(anEnd.XYZ() + aToLabel.XYZ() * 6.0);
  EXPECT_TRUE(Near(anImage, Column(aBody.X()), Row(aBody.Y()), 3, isLit)) << aBody.X() << " " << aBody.Y();
  EXPECT_FALSE(Near(anImage, Column(-60), Row(-40), 5, isLit));
}
