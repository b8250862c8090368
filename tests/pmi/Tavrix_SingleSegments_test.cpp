// Single leaders: the choice of terminator and reference segment, the
// shapes they build, and the renderer element drawing them in model units
// or at a constant screen size with their selection and matrices restored.
#include "Tavrix_TestXbf.h"
#include "Tavrix_TestObject.h"
#include "../ImportExport/ImportExportTestTools.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestLabel.h"
#include "Tavrix_TestPictures.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_Workspace.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Standard_OutOfRange.hxx>
#include <Tavrix_DatumArrow.h>
#include <Tavrix_Dot.h>
#include <Tavrix_SingleSegments.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

using namespace OpenGl_TestViewer;

namespace
{
  //! A label frame 30 x 10 from the origin: its left and right middles are (0, 0) and (30, 0).
  struct Leader
  {
    quorvane::handle<Tavrix_PrsBaseParameters> Settings = new Tavrix_PrsBaseParameters(false);
    quorvane::handle<FixedLabel> Label;
    quorvane::handle<Tavrix_SingleSegments> Segments;

    explicit Leader(bool theIsShapeMode, bool theIsZoomable = true)
    {
      Settings->SetZoomable(theIsZoomable);
      Settings->myArrowLength = 7.0;
      Settings->myFontHeight = 20.0;
      Label = new FixedLabel(Settings, theIsShapeMode, 30.0, 10.0);
      Label->BoundingRect();
      Segments = new Tavrix_SingleSegments(Settings, Label, theIsShapeMode);
      Segments->SetAttachmentPoint(gp_Pnt(100, -60, 0));
    }
  };

  int count(const TopoDS_Shape& theShape, TopAbs_ShapeEnum theKind)
  {
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, theKind); anExp.More(); anExp.Next())
      ++aCount;
    return aCount;
  }

  //! Radii of the circles among the compound's wires (a dot is a sphere, no wire).
  std::vector<double> circleRadii(const TopoDS_Shape& theShape)
  {
    std::vector<double> aRadii;
    for (TopoDS_Iterator aChild(theShape); aChild.More(); aChild.Next())
    {
      if (aChild.Value().ShapeType() != TopAbs_WIRE)
        continue;
      for (TopExp_Explorer anExp(aChild.Value(), TopAbs_EDGE); anExp.More(); anExp.Next())
      {
        const BRepAdaptor_Curve aCurve(TopoDS::Edge(anExp.Current()));
        if (aCurve.GetType() == GeomAbs_Circle)
          aRadii.push_back(aCurve.Circle().Radius());
      }
    }
    std::sort(aRadii.begin(), aRadii.end());
    return aRadii;
  }

  int childWires(const TopoDS_Shape& theShape)
  {
    int aCount = 0;
    for (TopoDS_Iterator aChild(theShape); aChild.More(); aChild.Next())
      aCount += aChild.Value().ShapeType() == TopAbs_WIRE ? 1 : 0;
    return aCount;
  }
}

TEST(Tavrix_SingleSegments, TerminatorAndReferenceSegment)
{
  // A datum: the text height set before the triangle is made stays; a
  // second call of the same kind takes the arrow length.
  Leader aDatum(false);
  aDatum.Segments->SetReferenceSegmentLength(12.0);
  aDatum.Segments->SetArrow(Tavrix_TOA_DatumArrow, gp::DY(), true);
  ASSERT_FALSE(quorvane::handle<Tavrix_DatumArrow>::DownCast(aDatum.Segments->Arrow()).IsNull());
  EXPECT_EQ(12.0, aDatum.Segments->ReferenceSegmentLength());
  const quorvane::handle<Tavrix_Arrow> aTriangle = aDatum.Segments->Arrow();
  aDatum.Segments->SetArrow(Tavrix_TOA_DatumArrow, gp::DX(), true);
  EXPECT_EQ(aTriangle, aDatum.Segments->Arrow());
  EXPECT_EQ(7.0, aDatum.Segments->ReferenceSegmentLength());

  // A tolerance sets the text height after its dot: it keeps it.
  Leader aTolerance(false);
  aTolerance.Segments->SetArrow(Tavrix_TOA_Dot, gp::DX(), true);
  aTolerance.Segments->SetReferenceSegmentLength(12.0);
  EXPECT_EQ(12.0, aTolerance.Segments->ReferenceSegmentLength());
  // A dot passes for an arrow; none drops it.
  const quorvane::handle<Tavrix_Arrow> aDot = aTolerance.Segments->Arrow();
  aTolerance.Segments->SetArrow(Tavrix_TOA_Arrow, gp::DX(), false);
  EXPECT_EQ(aDot, aTolerance.Segments->Arrow());
  EXPECT_EQ(12.0, aTolerance.Segments->ReferenceSegmentLength());
  aTolerance.Segments->SetArrow(Tavrix_TOA_None, gp::DX(), true);
  EXPECT_TRUE(aTolerance.Segments->Arrow().IsNull());
  EXPECT_EQ(12.0, aTolerance.Segments->ReferenceSegmentLength());

  // Negative lengths are refused and not stored, set directly or through the arrow length.
  EXPECT_THROW(aTolerance.Segments->SetReferenceSegmentLength(-1.0), Standard_OutOfRange);
  EXPECT_EQ(12.0, aTolerance.Segments->ReferenceSegmentLength());
  aTolerance.Segments->SetArrow(Tavrix_TOA_Arrow, gp::DX(), false);
  aTolerance.Settings->myArrowLength = -3.0;
  EXPECT_THROW(aTolerance.Segments->SetArrow(Tavrix_TOA_Arrow, gp::DX(), true), Standard_OutOfRange);
  EXPECT_EQ(12.0, aTolerance.Segments->ReferenceSegmentLength());

  // Shape mode: a dot of a tenth of the font height.
  Leader aShaped(true);
  aShaped.Segments->SetArrow(Tavrix_TOA_Dot, gp::DX(), true);
  const quorvane::handle<Tavrix_Dot> aShapeDot = quorvane::handle<Tavrix_Dot>::DownCast(aShaped.Segments->Arrow());
  ASSERT_FALSE(aShapeDot.IsNull());
  EXPECT_NEAR(2.0, aShapeDot->Radius(), 1e-12);
}

TEST(Tavrix_SingleSegments, ShapesOfTheLeaders)
{
  struct Row
  {
    const char* Name;
    Tavrix_TypeOfArrow Arrow;
    double Reference;
    Tavrix_TypeOfMarker Marker;
    Tavrix_TypeOfLineAttachment Attachment;
    gp_Pnt Attachment_Point;
    int Vertices;             //!< of the leader polygon; 0: nothing built
    gp_Pnt Bend;              //!< the polygon's second vertex when it has three
    std::vector<double> Radii;
  };
  const Row aRows[] = {
    {"radial dimension: just L and A", Tavrix_TOA_Arrow, 0.0, Tavrix_TOM_None, Tavrix_TOLA_LeftRight,
     gp_Pnt(100, -60, 0), 2, gp::Origin(), {}},
    {"two label points: along first to second", Tavrix_TOA_Dot, 12.0, Tavrix_TOM_None, Tavrix_TOLA_LeftRight,
     gp_Pnt(100, -60, 0), 3, gp_Pnt(42, 0, 0), {}},
    {"four label points: from the middle of first and third", Tavrix_TOA_Dot, 12.0, Tavrix_TOM_None,
     Tavrix_TOLA_Sides, gp_Pnt(15, -60, 0), 3, gp_Pnt(15, -17, 0), {}},
    {"all around: one circle", Tavrix_TOA_Dot, 12.0, Tavrix_TOM_AllAround, Tavrix_TOLA_LeftRight,
     gp_Pnt(100, -60, 0), 3, gp_Pnt(42, 0, 0), {3.0}},
    {"all over: two circles, nothing joining them", Tavrix_TOA_DatumArrow, 12.0, Tavrix_TOM_AllOver,
     Tavrix_TOLA_LeftRight, gp_Pnt(100, -60, 0), 3, gp_Pnt(42, 0, 0), {3.0, 5.0}},
    {"a marker without reference segment draws no circle", Tavrix_TOA_Dot, 0.0, Tavrix_TOM_AllOver,
     Tavrix_TOLA_LeftRight, gp_Pnt(100, -60, 0), 2, gp::Origin(), {}},
    {"the attachment point on the label's point", Tavrix_TOA_Dot, 12.0, Tavrix_TOM_None, Tavrix_TOLA_LeftRight,
     gp_Pnt(30, 0, 0), 0, gp::Origin(), {}},
    {"far, but where the kernel's tolerance still holds", Tavrix_TOA_Dot, 0.0, Tavrix_TOM_None,
     Tavrix_TOLA_LeftRight, gp_Pnt(6e7, 0, 0), 2, gp::Origin(), {}},
    {"too far out for the kernel's tolerance: nothing", Tavrix_TOA_Dot, 0.0, Tavrix_TOM_None,
     Tavrix_TOLA_LeftRight, gp_Pnt(1e9, 0, 0), 0, gp::Origin(), {}},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Leader aLeader(true);
    aLeader.Segments->SetArrow(aRow.Arrow, gp::DY(), false);
    aLeader.Segments->SetReferenceSegmentLength(aRow.Reference);
    aLeader.Segments->SetTypeOfMarker(aRow.Marker);
    aLeader.Segments->SetTypeOfLineAttachment(aRow.Attachment);
    aLeader.Segments->SetAttachmentPoint(aRow.Attachment_Point);
    const TopoDS_Shape aShape = aLeader.Segments->BuildShape(nullptr);
    if (aRow.Vertices == 0)
    {
      EXPECT_TRUE(aShape.IsNull());
      continue;
    }
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
    Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);
    // The leader polygon is the compound's last wire, from the label to the attachment point.
    TopoDS_Shape aPolygon;
    for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
      aPolygon = anIter.Value();
    ASSERT_EQ(TopAbs_WIRE, aPolygon.ShapeType());
    std::vector<gp_Pnt> aPoints;
    for (TopExp_Explorer anExp(aPolygon, TopAbs_VERTEX); anExp.More(); anExp.Next())
    {
      const gp_Pnt aPoint = BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current()));
      if (aPoints.empty() || !aPoints.back().IsEqual(aPoint, 1e-9))
        aPoints.push_back(aPoint);
    }
    EXPECT_EQ(aRow.Vertices, count(aPolygon, TopAbs_EDGE) + 1);
    EXPECT_TRUE(aPoints.back().IsEqual(aRow.Attachment_Point, 1e-9));
    if (aRow.Vertices == 3)
    {
      bool hasBend = false;
      for (const gp_Pnt& aPoint : aPoints)
        hasBend = hasBend || aPoint.IsEqual(aRow.Bend, 1e-9);
      EXPECT_TRUE(hasBend);
    }
    EXPECT_EQ(aRow.Radii, circleRadii(aShape));
    // Circles stand alone: one wire each, beside the leader's and the terminator's.
    EXPECT_EQ(int(aRow.Radii.size()), childWires(aShape) - 1 - (aRow.Arrow == Tavrix_TOA_Dot ? 0 : 1));
  }

  // No label points: nothing, and no message.
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
  quorvane::handle<Tavrix_SingleSegments> aBare = new Tavrix_SingleSegments(aSettings, nullptr, true);
  IETest::MessageRecorder aRecorder;
  EXPECT_FALSE(aBare->IsValid());
  EXPECT_TRUE(aBare->BuildShape(nullptr).IsNull());
  EXPECT_TRUE(aRecorder.Texts().empty());
}

namespace
{
  // Records the matrices the next element of the group sees.
  class MatrixProbe : public OpenGl_Element
  {
  public:
    void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const override
    {
      ModelWorld = theWorkspace->GetGlContext()->ModelWorldState.Current();
      Depth = theWorkspace->GetGlContext()->WorldViewState.StackSize();
    }
    void Release(OpenGl_Context*) override {}
    mutable NCollection_Mat4<float> ModelWorld;
    mutable int Depth = -1;
  };

  bool isLit(const Rgba& thePixel) { return thePixel.R > 100 || thePixel.G > 100 || thePixel.B > 100; }
  int column(double theX) { return int(std::floor(theX + 160.0)); }
  int row(double theY) { return int(std::floor(120.0 - theY)); }

  //! A leader with an arrow, a reference segment of 12 and the all-over
  //! marker in a 320 x 240 view, its structure zoom-persistent at the label
  //! when the object is not zoomable.
  struct LeaderScene
  {
    Viewer View;
    Leader Dim;
    quorvane::handle<EmptyObject> Object = new EmptyObject();
    quorvane::handle<Graphic3d_Structure> Structure;
    MatrixProbe* Probe = new MatrixProbe();

    explicit LeaderScene(bool theIsZoomable)
    : Dim(false, theIsZoomable)
    {
      LookDownZ(View);
      quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
      aDrawer->SetLineAspect(new Prs3d_LineAspect(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0));
      aDrawer->SetArrowAspect(new Prs3d_ArrowAspect(20.0 * M_PI / 180.0, 20.0));
      Dim.Settings->myDrawer = aDrawer;
      Dim.Segments->SetArrow(Tavrix_TOA_Arrow, gp::DX(), false);
      Dim.Segments->SetReferenceSegmentLength(12.0);
      Dim.Segments->SetTypeOfMarker(Tavrix_TOM_AllOver);
      Structure = new Graphic3d_Structure(View.V3dViewer->StructureManager());
      if (!theIsZoomable)
        Structure->SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, gp::Origin()));
      Structure->NewGroup();
      Dim.Segments->Compute(Object, nullptr, Structure, 0);
      quorvane::handle<OpenGl_Group>::DownCast(Structure->CurrentGroup())->AddElement(Probe);
      Structure->Display();
      View.Structures.push_back(Structure);
      Dim.Segments->FillSensitive(new SelectMgr_Selection(0), new SelectMgr_EntityOwner());
    }
  };
}

TEST(Tavrix_SingleSegments, DrawnInModelUnitsWhenZoomable)
{
  LeaderScene aScene(true);
  ASSERT_TRUE(aScene.View.IsValid());
  Image_PixMap anImage;
  ASSERT_TRUE(aScene.View.Dump(anImage));
  Tavrix_TestPictures::KeepPicture(anImage, "single-leader-model-units.png");
  // The arrow's tip on the attachment point; the marker's circles about the bend at (42, 0).
  EXPECT_TRUE(Tavrix_TestPictures::Near(anImage, column(100.0), row(-60.0), 2, isLit));
  EXPECT_TRUE(Tavrix_TestPictures::Near(anImage, column(42.0), row(5.0), 1, isLit));
  EXPECT_TRUE(Tavrix_TestPictures::Near(anImage, column(42.0), row(3.0), 1, isLit));
  EXPECT_FALSE(Tavrix_TestPictures::Near(anImage, column(42.0), row(9.0), 1, isLit));
  // The selection: exactly the leader's two segments, in model units.
  const Tavrix_SelectionGeometry& aGeometry = *aScene.Dim.Segments->SelectionGeometry();
  ASSERT_EQ(2, aGeometry.mySegments.Length());
  EXPECT_EQ(0, aGeometry.myTriangles.Length());
  EXPECT_TRUE(aGeometry.mySegments.First().First.IsEqual(gp_Pnt(42, 0, 0), 1e-4));
  EXPECT_TRUE(aGeometry.mySegments.First().Second.IsEqual(gp_Pnt(100, -60, 0), 1e-4));
  EXPECT_TRUE(aGeometry.mySegments.Last().First.IsEqual(gp_Pnt(30, 0, 0), 1e-4));
  EXPECT_EQ(2, aScene.Dim.Segments->SensitiveGroup()->Entities().Extent());
  EXPECT_EQ(NCollection_Mat4<float>(), aScene.Probe->ModelWorld);
}

TEST(Tavrix_SingleSegments, ScreenConstantLeaderEndsOnItsPoint)
{
  LeaderScene aScene(false);
  ASSERT_TRUE(aScene.View.IsValid());
  for (double aZoom : {1.0, 0.25, 1.5})
  {
    SCOPED_TRACE(aZoom);
    aScene.View.View->Camera()->SetScale(240.0 / aZoom); // aZoom pixels a unit
    Image_PixMap anImage;
    ASSERT_TRUE(aScene.View.Dump(anImage));
    if (aZoom == 0.25)
      Tavrix_TestPictures::KeepPicture(anImage, "single-leader-screen-constant-zoom0.25.png");
    // The tip follows the model; the label, its landing and marker keep their pixels.
    EXPECT_TRUE(Tavrix_TestPictures::Near(anImage, column(100.0 * aZoom), row(-60.0 * aZoom), 2, isLit));
    EXPECT_TRUE(Tavrix_TestPictures::Near(anImage, column(42.0), row(5.0), 1, isLit));
    EXPECT_TRUE(Tavrix_TestPictures::Near(anImage, column(42.0), row(3.0), 1, isLit));
    EXPECT_FALSE(Tavrix_TestPictures::Near(anImage, column(42.0), row(9.0), 1, isLit));
    // The selection is in the persistent frame: one unit a pixel at the label.
    const Tavrix_SelectionGeometry& aGeometry = *aScene.Dim.Segments->SelectionGeometry();
    ASSERT_EQ(2, aGeometry.mySegments.Length());
    EXPECT_NEAR(42.0, aGeometry.mySegments.First().First.X(), 0.5);
    EXPECT_NEAR(100.0 * aZoom, aGeometry.mySegments.First().Second.X(), 0.5);
    EXPECT_NEAR(-60.0 * aZoom, aGeometry.mySegments.First().Second.Y(), 0.5);
    // The matrices are back for the next element: the structure's persistence, one level pushed.
    EXPECT_EQ(1, aScene.Probe->Depth);
    EXPECT_EQ(NCollection_Mat4<float>(), aScene.Probe->ModelWorld);
  }
}
