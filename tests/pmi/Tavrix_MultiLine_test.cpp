// Leader lines: edges and vertices as added, shapes trimmed by their
// terminators, and the renderer element drawing in model space or at a
// constant screen size, refilling the selection and restoring the matrices.
#include "Tavrix_TestXbf.h"
#include "Tavrix_TestObject.h"
#include "../ImportExport/ImportExportTestTools.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_Workspace.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Standard_OutOfRange.hxx>
#include <Tavrix_DatumArrow.h>
#include <Tavrix_MultiLine.h>
#include <Tavrix_Segments.h>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>


using namespace OpenGl_TestViewer;

namespace
{
  // Segments whose only business here is to own a multi-line.
  class LineSegments : public Tavrix_Segments
  {
  public:
    explicit LineSegments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings)
    : Tavrix_Segments(theSettings, quorvane::handle<Tavrix_Label>(), false)
    {
      myLine = new Tavrix_MultiLine(myLabel, this);
    }
    bool IsValid() override { return true; }
    void Compute(const quorvane::handle<AIS_InteractiveObject>&, const quorvane::handle<PrsMgr_PresentationManager>&,
                 const quorvane::handle<Graphic3d_Structure>&, int) override
    {
    }
    TopoDS_Shape BuildShape(const quorvane::handle<AIS_InteractiveObject>&) override { return TopoDS_Shape(); }
    void RecalculateParams() override {}
    quorvane::handle<Tavrix_MultiLine> MultiLine() const { return quorvane::handle<Tavrix_MultiLine>::DownCast(myLine); }
  };

  // Records the matrices the next element of the group sees.
  class MatrixProbe : public OpenGl_Element
  {
  public:
    void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const override
    {
      ModelWorld = theWorkspace->GetGlContext()->ModelWorldState.Current();
      WorldView = theWorkspace->GetGlContext()->WorldViewState.Current();
      Depth = theWorkspace->GetGlContext()->WorldViewState.StackSize();
    }
    void Release(OpenGl_Context*) override {}
    mutable NCollection_Mat4<float> ModelWorld, WorldView;
    mutable int Depth = -1;
  };

  double length(const TopoDS_Edge& theEdge)
  {
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices(theEdge, aFirst, aLast);
    return BRep_Tool::Pnt(aFirst).Distance(BRep_Tool::Pnt(aLast));
  }

  int column(double theX) { return int(std::floor(theX + 160.0)); }
  int row(double theY) { return int(std::floor(120.0 - theY)); }
  bool isLit(const Rgba& thePixel) { return thePixel.R > 100 || thePixel.G > 100 || thePixel.B > 100; }

  //! Columns (as model X at one unit a pixel) lit in the row of theY or the rows beside it.
  std::vector<double> litAlong(const Image_PixMap& theImage, double theY)
  {
    std::vector<double> aXs;
    for (int aCol = 0; aCol < 320; ++aCol)
    {
      bool isAny = false;
      for (int aRow = row(theY) - 1; aRow <= row(theY) + 1 && !isAny; ++aRow)
        isAny = aRow >= 0 && aRow < 240 && isLit(PixelAt(theImage, aCol, aRow));
      if (isAny)
        aXs.push_back(aCol - 160.0 + 0.5);
    }
    return aXs;
  }

  //! A viewer with one structure holding a multi-line of theSegments (arrows
  //! 20 long), the structure zoom-persistent at theAnchor when given.
  struct Scene
  {
    Viewer View;
    quorvane::handle<Tavrix_PrsBaseParameters> Settings = new Tavrix_PrsBaseParameters(false);
    quorvane::handle<LineSegments> Segments;
    quorvane::handle<EmptyObject> Object = new EmptyObject();
    quorvane::handle<Graphic3d_Structure> Structure;
    quorvane::handle<Prs3d_Drawer> Drawer = new Prs3d_Drawer();
    MatrixProbe* Probe = new MatrixProbe();

    Scene()
    {
      LookDownZ(View);
      Drawer->SetLineAspect(new Prs3d_LineAspect(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0));
      Drawer->SetArrowAspect(new Prs3d_ArrowAspect(20.0 * M_PI / 180.0, 20.0));
      Settings->myDrawer = Drawer;
      Segments = new LineSegments(Settings);
    }

    void Show(bool theIsPersistent, const gp_Pnt* theAnchor = nullptr)
    {
      Structure = new Graphic3d_Structure(View.V3dViewer->StructureManager());
      if (theAnchor != nullptr)
        Structure->SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, *theAnchor));
      Structure->NewGroup();
      Segments->MultiLine()->Compute(Object, Structure, 0, Drawer, gp::XOY(), theIsPersistent);
      quorvane::handle<OpenGl_Group>::DownCast(Structure->CurrentGroup())->AddElement(Probe);
      Structure->Display();
      View.Structures.push_back(Structure);
    }
  };
}

TEST(Tavrix_MultiLine, EdgesAndVertices)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
  quorvane::handle<Tavrix_Arrow> anArrow = new Tavrix_Arrow(gp::Origin(), aSettings);
  quorvane::handle<Tavrix_MultiLine> aLine = new Tavrix_MultiLine(quorvane::handle<Tavrix_Label>(), nullptr);
  const quorvane::handle<Tavrix_Arrow> aNone;
  EXPECT_TRUE(aLine->IsEmpty());
  EXPECT_EQ(-1, aLine->AddEdge(gp_Pnt(1, 0, 0), aNone, aNone));
  EXPECT_EQ(0, aLine->Vertices().Length());

  EXPECT_EQ(1, aLine->AddEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), anArrow, aNone));
  EXPECT_EQ(2, aLine->AddEdge(gp_Pnt(0, 1, 0), gp_Pnt(1, 1, 0), aNone, aNone));
  EXPECT_EQ(4, aLine->Vertices().Length());
  EXPECT_EQ(3, aLine->AddEdge(gp_Pnt(2, 2, 0), true, gp_Pnt(1, 1, 1), aNone, aNone));
  EXPECT_EQ(5, aLine->Vertices().Length());
  EXPECT_EQ(1, aLine->Edges().Value(1)->myFirstVertex);
  EXPECT_EQ(3, aLine->Edges().Value(2)->myFirstVertex);
  EXPECT_EQ(4, aLine->Edges().Value(3)->myFirstVertex);
  EXPECT_EQ(anArrow, aLine->Edges().Value(1)->myFirstArrow);
  EXPECT_TRUE(aLine->Vertices().Value(5)->myIsAnchored);
  EXPECT_TRUE(aLine->Vertices().Value(5)->myAnchor.IsEqual(gp_Pnt(1, 1, 1), 0.0));
  EXPECT_FALSE(aLine->Vertices().Value(4)->myIsAnchored);

  aLine->AddSecondArrow(3, anArrow);
  EXPECT_EQ(anArrow, aLine->Edges().Value(3)->mySecondArrow);
  aLine->AddSecondArrow(4, anArrow); // beyond the edges: nothing
  aLine->AddFirstArrow(2, anArrow);
  EXPECT_EQ(anArrow, aLine->Edges().Value(2)->myFirstArrow);
  EXPECT_THROW(aLine->AddFirstArrow(0, anArrow), Standard_OutOfRange);

  EXPECT_EQ(4, aLine->AddEdge(gp::Origin(), false, gp::Origin(), gp_Pnt(3, 0, 0), true, gp_Pnt(3, 3, 0), aNone, aNone));
  EXPECT_EQ(7, aLine->Vertices().Length());
  EXPECT_TRUE(aLine->Vertices().Value(7)->myIsAnchored);
  aLine->Clear();
  EXPECT_TRUE(aLine->IsEmpty());
  EXPECT_EQ(0, aLine->Vertices().Length());
}

TEST(Tavrix_MultiLine, ShapesTrimmedByTheirTerminators)
{
  quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
  aSettings->myArrowLength = 2.0;
  quorvane::handle<Tavrix_Arrow> anArrow = new Tavrix_Arrow(gp::Origin(), aSettings);
  quorvane::handle<Tavrix_MultiLine> aLine = new Tavrix_MultiLine(quorvane::handle<Tavrix_Label>(), nullptr);
  EXPECT_TRUE(aLine->BuildShape(gp::XOY()).IsNull());

  aLine->AddEdge(gp::Origin(), gp::Origin(), anArrow, anArrow);
  TopoDS_Shape aShape = aLine->BuildShape(gp::XOY());
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_FALSE(TopoDS_Iterator(aShape).More()); // coincident ends: an empty compound

  aLine->Clear();
  aLine->AddEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), anArrow, anArrow);
  aLine->AddEdge(gp_Pnt(10, 5, 0), true, gp_Pnt(100, 100, 0), quorvane::handle<Tavrix_Arrow>(),
                 quorvane::handle<Tavrix_Arrow>());
  aShape = aLine->BuildShape(gp::XOY());
  std::vector<TopAbs_ShapeEnum> aKinds;
  std::vector<double> anEdgeLengths;
  for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
  {
    aKinds.push_back(anIter.Value().ShapeType());
    if (anIter.Value().ShapeType() == TopAbs_EDGE)
      anEdgeLengths.push_back(length(TopoDS::Edge(anIter.Value())));
  }
  ASSERT_EQ(4u, aKinds.size());
  EXPECT_EQ(TopAbs_WIRE, aKinds[0]);
  EXPECT_EQ(TopAbs_WIRE, aKinds[1]);
  ASSERT_EQ(2u, anEdgeLengths.size());
  EXPECT_NEAR(6.0, anEdgeLengths[0], 1e-12);
  EXPECT_NEAR(5.0, anEdgeLengths[1], 1e-12); // the anchor does not move the point
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  Tavrix_TestXbf::ExpectSameAfterRoundTrip(aShape);
}

TEST(Tavrix_MultiLine, DrawnInModelUnitsWithoutPersistence)
{
  Scene aScene;
  ASSERT_TRUE(aScene.View.IsValid());
  quorvane::handle<Tavrix_Arrow> anArrow = new Tavrix_Arrow(gp::Origin(), aScene.Settings);
  aScene.Segments->MultiLine()->AddEdge(gp_Pnt(-100, 0, 0), gp_Pnt(100, 0, 0), anArrow, quorvane::handle<Tavrix_Arrow>());
  aScene.Segments->MultiLine()->AddEdge(gp_Pnt(0, 50, 0), gp_Pnt(0, 50, 1e-8), anArrow, anArrow); // too short
  aScene.Show(false);
  Image_PixMap anImage;
  ASSERT_TRUE(aScene.View.Dump(anImage));
  Tavrix_TestPictures::KeepPicture(anImage, "leader-model-units.png");

  // Line and arrowhead together cover the edge; the head is the filled part.
  const std::vector<double> aLit = litAlong(anImage, 0.5);
  ASSERT_FALSE(aLit.empty());
  EXPECT_NEAR(-100.0, aLit.front(), 2.0);
  EXPECT_NEAR(100.0, aLit.back(), 2.0);
  EXPECT_TRUE(isLit(PixelAt(anImage, column(-85.5), row(4.5))));  // inside the head
  EXPECT_FALSE(isLit(PixelAt(anImage, column(-60.5), row(4.5)))); // beside the line
  // Selection: the trimmed edge and the head, in model units.
  const Tavrix_SelectionGeometry& aGeometry = *aScene.Segments->SelectionGeometry();
  ASSERT_EQ(1, aGeometry.mySegments.Length());
  EXPECT_TRUE(aGeometry.mySegments.First().First.IsEqual(gp_Pnt(-80, 0, 0), 1e-9));
  EXPECT_TRUE(aGeometry.mySegments.First().Second.IsEqual(gp_Pnt(100, 0, 0), 1e-9));
  EXPECT_EQ(1, aGeometry.myTriangles.Length());
  // The element left the matrices as it found them.
  EXPECT_EQ(NCollection_Mat4<float>(), aScene.Probe->ModelWorld);
}

TEST(Tavrix_MultiLine, ScreenConstantTerminatorsAndAnchors)
{
  Scene aScene;
  ASSERT_TRUE(aScene.View.IsValid());
  quorvane::handle<Tavrix_Arrow> anArrow = new Tavrix_Arrow(gp::Origin(), aScene.Settings);
  // An edge with an arrow at its start, and an edge whose end is 50 pixels right of its anchor.
  aScene.Segments->MultiLine()->AddEdge(gp_Pnt(-100, 0, 0), gp_Pnt(100, 0, 0), anArrow, quorvane::handle<Tavrix_Arrow>());
  aScene.Segments->MultiLine()->AddEdge(gp_Pnt(0, -30, 0), false, gp::Origin(), gp_Pnt(50, -30, 0), true,
                                        gp_Pnt(0, -30, 0), quorvane::handle<Tavrix_Arrow>(),
                                        quorvane::handle<Tavrix_Arrow>());
  const gp_Pnt anAnchor(0, 0, 0);
  aScene.Show(true, &anAnchor);

  // A sensitive group to refresh, as after the object's selection.
  quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner();
  aScene.Segments->FillSensitive(new SelectMgr_Selection(0), anOwner);

  for (double aZoom : {1.0, 2.0, 0.5})
  {
    SCOPED_TRACE(aZoom);
    aScene.View.View->Camera()->SetScale(240.0 / aZoom); // aZoom pixels a unit
    Image_PixMap anImage;
    ASSERT_TRUE(aScene.View.Dump(anImage));
    if (aZoom == 1.0)
      Tavrix_TestPictures::KeepPicture(anImage, "leader-screen-constant-zoom1.png");
    if (aZoom == 0.5)
      Tavrix_TestPictures::KeepPicture(anImage, "leader-screen-constant-zoom0.5.png");
    // The edge stays in model space: from -100 to 100 units.
    const std::vector<double> aLit = litAlong(anImage, 0.5);
    ASSERT_FALSE(aLit.empty());
    EXPECT_NEAR(std::max(-100.0 * aZoom, -160.0), aLit.front(), 2.0);
    EXPECT_NEAR(std::min(100.0 * aZoom, 160.0), aLit.back(), 2.0);
    // The head is 20 pixels long at every zoom: filled 18 pixels after the tip, not 23.
    const double aTip = -100.0 * aZoom;
    if (aTip > -150.0)
    {
      EXPECT_TRUE(isLit(PixelAt(anImage, column(aTip + 15.5), row(3.5))));
      EXPECT_FALSE(isLit(PixelAt(anImage, column(aTip + 25.5), row(3.5))));
    }
    // The anchored end is 50 pixels from its anchor.
    const std::vector<double> anAnchored = litAlong(anImage, -30.0 * aZoom + 0.5);
    ASSERT_FALSE(anAnchored.empty());
    EXPECT_NEAR(0.0, anAnchored.front(), 2.0);
    EXPECT_NEAR(50.0, anAnchored.back(), 2.0);
    // The selection is in the persistent frame: one unit a pixel at the anchor.
    const Tavrix_SelectionGeometry& aGeometry = *aScene.Segments->SelectionGeometry();
    ASSERT_EQ(2, aGeometry.mySegments.Length());
    EXPECT_EQ(0, aGeometry.myTriangles.Length());
    EXPECT_NEAR(-100.0 * aZoom + 20.0, aGeometry.mySegments.First().First.X(), 0.5);
    EXPECT_NEAR(100.0 * aZoom, aGeometry.mySegments.First().Second.X(), 0.5);
    EXPECT_NEAR(50.0, aGeometry.mySegments.Last().Second.X(), 0.5);
    EXPECT_EQ(2, aScene.Segments->SensitiveGroup()->Entities().Extent());
    // The matrices are back for the next element: the structure's persistence, one level pushed.
    EXPECT_EQ(1, aScene.Probe->Depth);
    EXPECT_EQ(NCollection_Mat4<float>(), aScene.Probe->ModelWorld);
  }
}

TEST(Tavrix_MultiLine, FailureDrawsNothingAndIsReportedOnce)
{
  Scene aScene;
  ASSERT_TRUE(aScene.View.IsValid());
  // An edge along the plane's normal gives the arrowhead no side.
  quorvane::handle<Tavrix_Arrow> anArrow = new Tavrix_Arrow(gp::Origin(), aScene.Settings);
  aScene.Segments->MultiLine()->AddEdge(gp_Pnt(0, 0, -50), gp_Pnt(0, 0, 50), anArrow, quorvane::handle<Tavrix_Arrow>());
  aScene.Segments->SelectionGeometry()->mySegments.Append({gp::Origin(), gp_Pnt(1, 1, 1)});
  const gp_Pnt anAnchor(0, 0, 0);
  aScene.Show(true, &anAnchor);
  IETest::MessageRecorder aRecorder;
  Image_PixMap anImage;
  ASSERT_TRUE(aScene.View.Dump(anImage));
  ASSERT_TRUE(aScene.View.Dump(anImage));
  ASSERT_EQ(1u, aRecorder.Texts().size());
  EXPECT_NE(std::string::npos, aRecorder.Texts()[0].find("Tavrix_MultiLine::Render"));
  EXPECT_TRUE(aScene.Segments->SelectionGeometry()->IsEmpty());
  EXPECT_EQ(1, aScene.Probe->Depth);
  EXPECT_EQ(NCollection_Mat4<float>(), aScene.Probe->ModelWorld);
}

TEST(Tavrix_MultiLine, ScreenConstantSizesFromZoomQuarterToEight)
{
  Scene aScene;
  ASSERT_TRUE(aScene.View.IsValid());
  quorvane::handle<Tavrix_Arrow> anArrow = new Tavrix_Arrow(gp::Origin(), aScene.Settings);
  // An arrow at a model point, and an edge ending 50 pixels right of its anchor.
  const gp_Pnt aTip(-100, 0, 0), anEndAnchor(0, -60, 0);
  aScene.Segments->MultiLine()->AddEdge(aTip, gp_Pnt(100, 0, 0), anArrow, quorvane::handle<Tavrix_Arrow>());
  aScene.Segments->MultiLine()->AddEdge(anEndAnchor, false, gp::Origin(), gp_Pnt(50, -60, 0), true, anEndAnchor,
                                        quorvane::handle<Tavrix_Arrow>(), quorvane::handle<Tavrix_Arrow>());
  const gp_Pnt anAnchor(0, 0, 0);
  aScene.Show(true, &anAnchor);

  // The camera looks at theTarget (at the view's centre) at theZoom pixels a unit.
  const auto lookAt = [&](const gp_Pnt& theTarget, double theZoom) {
    aScene.View.View->Camera()->SetEyeAndCenter(theTarget.Translated(gp_Vec(0, 0, 500)), theTarget);
    aScene.View.View->Camera()->SetScale(240.0 / theZoom);
  };
  int aHeadLength1 = -1, aHeadHeight1 = -1;
  for (double aZoom : {1.0, 0.25, 0.5, 2.0, 8.0})
  {
    SCOPED_TRACE(aZoom);
    // The arrowhead: the columns right of the tip where more than the line is lit.
    lookAt(aTip, aZoom);
    Image_PixMap anImage;
    ASSERT_TRUE(aScene.View.Dump(anImage));
    if (aZoom == 8.0)
      Tavrix_TestPictures::KeepPicture(anImage, "leader-screen-constant-zoom8-tip.png");
    // (columns short of the anchored edge at zoom 0.25)
    int aFirstLit = -1, aHeadEnd = -1, aHeadHeight = 0;
    for (int aCol = 140; aCol < 184; ++aCol)
    {
      int aLit = 0;
      for (int aRow = 100; aRow < 140; ++aRow)
        aLit += isLit(PixelAt(anImage, aCol, aRow)) ? 1 : 0;
      if (aLit > 0 && aFirstLit < 0)
        aFirstLit = aCol;
      if (aLit >= 3)
        aHeadEnd = aCol;
      aHeadHeight = std::max(aHeadHeight, aLit);
    }
    // The tip on its point, the head as long and wide at every zoom.
    EXPECT_NEAR(160, aFirstLit, 2);
    const int aHeadLength = aHeadEnd - aFirstLit + 1;
    EXPECT_NEAR(20, aHeadLength, 2);
    if (aZoom == 1.0)
    {
      aHeadLength1 = aHeadLength;
      aHeadHeight1 = aHeadHeight;
    }
    EXPECT_NEAR(aHeadLength1, aHeadLength, 1);
    EXPECT_NEAR(aHeadHeight1, aHeadHeight, 1);

    // The anchored edge: from its anchor, 50 pixels long at every zoom.
    lookAt(anEndAnchor, aZoom);
    ASSERT_TRUE(aScene.View.Dump(anImage));
    if (aZoom == 0.25)
      Tavrix_TestPictures::KeepPicture(anImage, "leader-screen-constant-zoom0.25-anchor.png");
    const std::vector<double> anAnchored = litAlong(anImage, 0.5);
    ASSERT_FALSE(anAnchored.empty());
    EXPECT_NEAR(0.0, anAnchored.front(), 1.5);
    EXPECT_NEAR(50.0, anAnchored.back(), 1.5);
  }
}
