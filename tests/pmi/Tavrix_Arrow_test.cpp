// Line terminators: arrowheads, datum triangles and dots, as geometry, as
// shapes and drawn inside an OpenGL element with their selection triangles.
#include "Tavrix_TestXbf.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Geom_SphericalSurface.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_Workspace.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Standard_ConstructionError.hxx>
#include <Tavrix_DatumArrow.h>
#include <Tavrix_Dot.h>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

using namespace OpenGl_TestViewer;

namespace
{
  quorvane::handle<Tavrix_PrsBaseParameters> settings(double theLength = 1.0, double theAngle = 10.0 * M_PI / 180.0)
  {
    quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
    aSettings->myArrowLength = theLength;
    aSettings->myArrowAngle = theAngle;
    return aSettings;
  }

  int edgeCount(const TopoDS_Shape& theShape)
  {
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
      ++aCount;
    return aCount;
  }

  //! Length of a polygon of straight edges.
  double perimeter(const TopoDS_Shape& theShape)
  {
    double aLength = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      TopoDS_Vertex aFirst, aLast;
      TopExp::Vertices(TopoDS::Edge(anExp.Current()), aFirst, aLast);
      aLength += BRep_Tool::Pnt(aFirst).Distance(BRep_Tool::Pnt(aLast));
    }
    return aLength;
  }

  // Draws one terminator at the origin of the view, along +X, with the group's aspects.
  class TerminatorElement : public OpenGl_Element
  {
  public:
    TerminatorElement(const quorvane::handle<Tavrix_Arrow>& theArrow, const gp_Pnt& thePoint, const gp_Dir& theDirection,
                      const quorvane::handle<Tavrix_SelectionGeometry>& theSelection)
    : myArrow(theArrow),
      myPoint(thePoint),
      myDirection(theDirection),
      mySelection(theSelection)
    {
    }

    void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const override
    {
      if (ToReleaseFirst)
        myArrow->Release(theWorkspace->GetGlContext().get());
      NCollection_Mat4<float> aMatrix;
      aMatrix.SetValue(0, 3, 1000.0f); // the selection sees the terminator moved by 1000 along X
      myArrow->Render(theWorkspace, gp::XOY(), myPoint, myDirection, aMatrix, mySelection, false);
    }
    void Release(OpenGl_Context* theContext) override { myArrow->Release(theContext); }

    mutable bool ToReleaseFirst = false;

  private:
    quorvane::handle<Tavrix_Arrow> myArrow;
    gp_Pnt myPoint;
    gp_Dir myDirection;
    quorvane::handle<Tavrix_SelectionGeometry> mySelection;
  };

  int column(double theX) { return int(std::floor(theX + 160.0)); }
  int row(double theY) { return int(std::floor(120.0 - theY)); }
  bool isRed(const Rgba& thePixel) { return thePixel.R > 200 && thePixel.G < 60; }
}

TEST(Tavrix_Arrow, ArrowheadGeometry)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = settings();
  quorvane::handle<Tavrix_Arrow> anArrow = new Tavrix_Arrow(gp_Pnt(5, 5, 5), aSettings);
  EXPECT_TRUE(anArrow->Point().IsEqual(gp_Pnt(5, 5, 5), 0.0));
  gp_Pnt aFirst, aSecond;
  anArrow->computeArrowProp(gp::XOY(), gp::Origin(), gp::DX(), aFirst, aSecond);
  EXPECT_NEAR(0.35265396141692995, aFirst.Distance(aSecond), 1e-15);
  EXPECT_NEAR(1.0, aFirst.X(), 1e-15);
  EXPECT_LT(aFirst.Y(), 0.0); // X x Z = -Y
  EXPECT_TRUE(anArrow->LineAttachPoint(gp::XOY(), gp::Origin(), gp::DX()).IsEqual(gp_Pnt(1, 0, 0), 1e-15));

  // A negative angle swaps the corners; the triangle stays.
  aSettings->myArrowAngle = -aSettings->myArrowAngle;
  gp_Pnt aSwappedFirst, aSwappedSecond;
  anArrow->computeArrowProp(gp::XOY(), gp::Origin(), gp::DX(), aSwappedFirst, aSwappedSecond);
  EXPECT_TRUE(aSwappedFirst.IsEqual(aSecond, 1e-15));
  EXPECT_TRUE(aSwappedSecond.IsEqual(aFirst, 1e-15));

  // Length 0: everything collapses onto the point.
  aSettings->myArrowLength = 0.0;
  anArrow->computeArrowProp(gp::XOY(), gp::Origin(), gp::DX(), aFirst, aSecond);
  EXPECT_TRUE(aFirst.IsEqual(gp::Origin(), 0.0));
  EXPECT_TRUE(anArrow->LineAttachPoint(gp::XOY(), gp_Pnt(1, 2, 3), gp::DX()).IsEqual(gp_Pnt(1, 2, 3), 0.0));

  // The drawer's arrow aspect wins, and is read at each use.
  aSettings->myDrawer = new Prs3d_Drawer();
  aSettings->myDrawer->SetArrowAspect(new Prs3d_ArrowAspect(M_PI / 4.0, 2.0));
  EXPECT_EQ(2.0, anArrow->ArrowLength());
  anArrow->computeArrowProp(gp::XOY(), gp::Origin(), gp::DY(), aFirst, aSecond);
  EXPECT_NEAR(4.0, aFirst.Distance(aSecond), 1e-12);
  aSettings->myDrawer->ArrowAspect()->SetLength(3.0);
  EXPECT_TRUE(anArrow->LineAttachPoint(gp::XOY(), gp::Origin(), gp::DY()).IsEqual(gp_Pnt(0, 3, 0), 1e-15));

  // A direction along the normal has no side: the kernel's error, nothing built.
  EXPECT_THROW(anArrow->BuildShape(gp::XOY(), gp::Origin(), gp::DZ()), Standard_ConstructionError);
}

TEST(Tavrix_Arrow, ShapesOfTheTerminators)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = settings(2.0);
  quorvane::handle<Tavrix_Arrow> anArrow = new Tavrix_Arrow(gp::Origin(), aSettings);
  const TopoDS_Shape anOutline = anArrow->BuildShape(gp::XOY(), gp::Origin(), gp::DX());
  ASSERT_FALSE(anOutline.IsNull());
  EXPECT_EQ(TopAbs_WIRE, anOutline.ShapeType());
  EXPECT_TRUE(BRepCheck_Analyzer(anOutline).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(anOutline);
  EXPECT_EQ(3, edgeCount(anOutline));
  const double aSide = 2.0 / std::cos(10.0 * M_PI / 180.0);
  EXPECT_NEAR(2.0 * aSide + 2.0 * 2.0 * std::tan(10.0 * M_PI / 180.0), perimeter(anOutline), 1e-9);

  quorvane::handle<Tavrix_DatumArrow> aDatum = new Tavrix_DatumArrow(gp::Origin(), aSettings, gp::DY());
  const TopoDS_Shape aTriangle = aDatum->BuildShape(gp::XOY(), gp::Origin(), gp::DY());
  ASSERT_FALSE(aTriangle.IsNull());
  EXPECT_NEAR(3.0 * 4.0 / std::sqrt(3.0), perimeter(aTriangle), 1e-9); // equilateral, height 2

  quorvane::handle<Tavrix_Dot> aDot = new Tavrix_Dot(gp::Origin(), aSettings);
  EXPECT_EQ(3.0, aDot->Radius());
  aDot->SetRadius(0.5);
  const TopoDS_Shape aSphere = aDot->BuildShape(gp::XOY(), gp_Pnt(1, 1, 1), gp::DX());
  ASSERT_FALSE(aSphere.IsNull());
  EXPECT_EQ(TopAbs_SOLID, aSphere.ShapeType());
  TopExp_Explorer aFace(aSphere, TopAbs_FACE);
  ASSERT_TRUE(aFace.More());
  quorvane::handle<Geom_SphericalSurface> aSurface =
    quorvane::handle<Geom_SphericalSurface>::DownCast(BRep_Tool::Surface(TopoDS::Face(aFace.Current())));
  ASSERT_FALSE(aSurface.IsNull());
  EXPECT_NEAR(0.5, aSurface->Radius(), 1e-12);
  EXPECT_TRUE(aSurface->Location().IsEqual(gp_Pnt(1, 1, 1), 1e-12));
  EXPECT_TRUE(aDot->LineAttachPoint(gp::XOY(), gp_Pnt(1, 1, 1), gp::DX()).IsEqual(gp_Pnt(1, 1, 1), 0.0));
  for (double aRadius : {0.0, -1.0, std::nan("")})
  {
    aDot->SetRadius(aRadius);
    EXPECT_TRUE(aDot->BuildShape(gp::XOY(), gp::Origin(), gp::DX()).IsNull()) << aRadius;
  }
}

TEST(Tavrix_Arrow, DatumTriangleAxis)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = settings(3.0);
  struct Row
  {
    const char* Name;
    gp_Dir Own, Leader;
    gp_Dir Axis;  // before orientation
    gp_Pnt Apex;  // for the point at the origin
  };
  const Row aRows[] = {
    {"own direction, towards the leader", gp::DY(), gp_Dir(0.2, 1, 0), gp::DY(), gp_Pnt(0, 3, 0)},
    {"own direction, turned to the leader", gp::DY(), gp_Dir(0.2, -1, 0), gp::DY(), gp_Pnt(0, -3, 0)},
    {"perpendicular to the leader is turned", gp::DY(), gp::DX(), gp::DY(), gp_Pnt(0, -3, 0)},
    {"tilted out of the plane: X nearest", gp_Dir(1, 0, 1e-9), gp_Dir(1, 0.5, 0), gp::DX(), gp_Pnt(3, 0, 0)},
    {"tilted out of the plane: Y nearest", gp_Dir(1, 0, 1e-9), gp_Dir(-0.5, -1, 0), gp::DY(), gp_Pnt(0, -3, 0)},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<Tavrix_DatumArrow> aDatum = new Tavrix_DatumArrow(gp::Origin(), aSettings, aRow.Own);
    EXPECT_TRUE(aDatum->getDirection(gp::XOY(), aRow.Leader).IsEqual(aRow.Axis, 1e-12));
    const gp_Pnt anApex = aDatum->LineAttachPoint(gp::XOY(), gp::Origin(), aRow.Leader);
    EXPECT_TRUE(anApex.IsEqual(aRow.Apex, 1e-12)) << anApex.X() << " " << anApex.Y();
    gp_Pnt aFirst, aSecond, anApexToo;
    aDatum->computeDatumArrowProp(gp::XOY(), gp::Origin(), aRow.Leader, aFirst, aSecond, anApexToo);
    EXPECT_TRUE(anApexToo.IsEqual(anApex, 0.0));
    EXPECT_NEAR(aFirst.Distance(aSecond), aFirst.Distance(anApex), 1e-12);
    EXPECT_NEAR(aFirst.Distance(aSecond), aSecond.Distance(anApex), 1e-12);
  }
}

TEST(Tavrix_Arrow, DrawnWithTheirSelectionTriangles)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);

  // An arrow 40 long, opening 20 degrees each side, pointing at the origin from +X.
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = settings(40.0, 20.0 * M_PI / 180.0);
  quorvane::handle<Tavrix_Arrow> anArrow = new Tavrix_Arrow(gp::Origin(), aSettings);
  quorvane::handle<Tavrix_SelectionGeometry> aSelection = new Tavrix_SelectionGeometry();
  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  quorvane::handle<OpenGl_Group> aGroup = quorvane::handle<OpenGl_Group>::DownCast(aPrs->NewGroup());
  ASSERT_FALSE(aGroup.IsNull());
  aGroup->SetGroupPrimitivesAspect(UnlitAspect(Quantity_NOC_RED));
  TerminatorElement* anElement = new TerminatorElement(anArrow, gp::Origin(), gp::DX(), aSelection);
  aGroup->AddElement(anElement);
  aPrs->Display();
  aViewer.Structures.push_back(aPrs);

  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_TRUE(isRed(PixelAt(anImage, column(30.5), row(0.5))));
  EXPECT_TRUE(isRed(PixelAt(anImage, column(38.5), row(12.5))));
  EXPECT_FALSE(isRed(PixelAt(anImage, column(-3.5), row(0.5))));
  EXPECT_FALSE(isRed(PixelAt(anImage, column(30.5), row(13.5))));
  EXPECT_FALSE(isRed(PixelAt(anImage, column(42.5), row(0.5))));
  ASSERT_EQ(1, aSelection->myTriangles.Length());
  EXPECT_TRUE(aSelection->myTriangles.First().Second.IsEqual(gp_Pnt(1000, 0, 0), 1e-3));
  const OpenGl_PrimitiveArray* anArray = anArrow->PrimitiveArray();
  ASSERT_NE(nullptr, anArray);

  // Drawn again: the same array; after a release, refilled and drawn.
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_EQ(anArray, anArrow->PrimitiveArray());
  anElement->ToReleaseFirst = true;
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_EQ(anArray, anArrow->PrimitiveArray());
  EXPECT_TRUE(isRed(PixelAt(anImage, column(30.5), row(0.5))));
  EXPECT_EQ(3, aSelection->myTriangles.Length());
}

TEST(Tavrix_Arrow, DatumTriangleAndDotDrawn)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = settings(30.0);
  aSettings->myDrawer = new Prs3d_Drawer();
  aSettings->myDrawer->SetArrowAspect(new Prs3d_ArrowAspect(10.0 * M_PI / 180.0, 30.0));
  aSettings->myDrawer->SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_BALL, Quantity_NOC_GREEN, 3.0));
  quorvane::handle<Tavrix_SelectionGeometry> aSelection = new Tavrix_SelectionGeometry();

  // A datum triangle on the feature at (-60, 0), the leader going up; a dot at (60, 0).
  quorvane::handle<Tavrix_DatumArrow> aDatum = new Tavrix_DatumArrow(gp::Origin(), aSettings, gp::DZ());
  quorvane::handle<Tavrix_Dot> aDot = new Tavrix_Dot(gp::Origin(), aSettings);
  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  quorvane::handle<OpenGl_Group> aGroup = quorvane::handle<OpenGl_Group>::DownCast(aPrs->NewGroup());
  aGroup->SetGroupPrimitivesAspect(UnlitAspect(Quantity_NOC_RED));
  aGroup->AddElement(new TerminatorElement(aDatum, gp_Pnt(-60, 0, 0), gp::DY(), aSelection));
  aGroup->AddElement(new TerminatorElement(aDot, gp_Pnt(60, 0, 0), gp::DY(), aSelection));
  aPrs->Display();
  aViewer.Structures.push_back(aPrs);

  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  Tavrix_TestPictures::KeepPicture(anImage, "terminators-datum-and-dot.png");
  // The datum's own direction leaves the plane: the plane axis nearest the
  // leader (Y) makes the triangle, apex up at (-60, 30).
  EXPECT_TRUE(isRed(PixelAt(anImage, column(-60.5), row(5.5))));
  EXPECT_TRUE(isRed(PixelAt(anImage, column(-60.5), row(27.5))));
  EXPECT_FALSE(isRed(PixelAt(anImage, column(-60.5), row(-3.5))));
  EXPECT_FALSE(isRed(PixelAt(anImage, column(-60.5), row(33.5))));
  // The dot is the drawer's green marker; it adds no selection triangle.
  bool isDotDrawn = false;
  for (int aDx = -2; aDx <= 2; ++aDx)
    for (int aDy = -2; aDy <= 2; ++aDy)
    {
      const Rgba aPixel = PixelAt(anImage, column(60.0) + aDx, row(0.0) + aDy);
      isDotDrawn = isDotDrawn || (aPixel.G > 100 && aPixel.R < 60);
    }
  EXPECT_TRUE(isDotDrawn);
  EXPECT_EQ(1, aSelection->myTriangles.Length());
  EXPECT_NE(nullptr, aDot->PrimitiveArray());
}
