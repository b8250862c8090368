// The annotation base: leaders and two-shape lines, moving the attachment
// and the frame, the plane turned towards the viewer, what is drawn, and
// hostile points and shapes leaving an invalid object with one message.
#include "Tavrix_TestShapes.h"
#include "../ImportExport/ImportExportTestTools.h"
#include "OpenGl_TestViewer.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Graphic3d_Camera.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_LinearSegments.h>
#include <Tavrix_PositionTool.h>
#include <Tavrix_SingleSegments.h>
#include <Tavrix_ToleranceLabel.h>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

#include <gtest/gtest.h>

#include <limits>

namespace
{
  //! The smallest annotation: a one-letter frame and a leader with a dot.
  class Letter : public Tavrix_Annotation
  {
  public:
    explicit Letter(bool theWithContent) : Tavrix_Annotation("letter")
    {
      if (theWithContent)
        initAt(gp_Pnt(1, 2, 3));
    }
    using Tavrix_Annotation::initAt;
    using Tavrix_Annotation::initBetween;
    using Tavrix_Annotation::initOn;
    using Tavrix_Annotation::leader;

  protected:
    void init(const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint) override
    {
      quorvane::handle<Tavrix_ToleranceLabel> aLabel = new Tavrix_ToleranceLabel(mySettings, theLabelPoint, false);
      aLabel->AddNewItem(Tavrix_LabelItem(TCollection_ExtendedString("A"), '.', '|'));
      myLabel = aLabel;
      mySegments = new Tavrix_SingleSegments(mySettings, myLabel, false);
      mySegments->SetAttachmentPoint(thePoint);
    }
    void initLineSegment() override { finishLeader(Tavrix_TOA_Dot, gp::DX(), true); }
  };

  const gp_Pnt& labelOrigin(const quorvane::handle<Tavrix_Annotation>& theObject)
  {
    return theObject->Label()->Settings()->myPlane.Location();
  }

  TopoDS_Face squareFace(double theZ)
  {
    return Tavrix_TestShapes::PlaneFace(gp_Pln(gp_Pnt(0, 0, theZ), gp::DZ()), 0.0, 4.0, 0.0, 4.0);
  }
}

TEST(Tavrix_Annotation, LeaderAndTwoShapePlacement)
{
  // Without a frame: invalid, nothing drawn.
  OpenGl_TestViewer::Viewer aViewer;
  quorvane::handle<Letter> anEmpty = new Letter(false);
  EXPECT_FALSE(anEmpty->IsValid());
  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  anEmpty->Compute(nullptr, aPrs, 0);
  EXPECT_TRUE(aPrs->IsEmpty());

  // The frame 1e-7 above the point; moving the point moves the frame by as much.
  quorvane::handle<Letter> anObject = new Letter(true);
  ASSERT_TRUE(anObject->IsValid());
  EXPECT_TRUE(anObject->Settings()->myIsTextPositionSet);
  EXPECT_LT(labelOrigin(anObject).Distance(gp_Pnt(1, 2 + 1e-7, 3)), 1e-12);
  const gp_Pnt aLabel = labelOrigin(anObject);
  anObject->SetPosition(gp_Pnt(4, 6, 3));
  EXPECT_LT(anObject->Position().Distance(gp_Pnt(4, 6, 3)), 1e-12);
  EXPECT_LT(labelOrigin(anObject).Distance(gp_Pnt(aLabel.X() + 3, aLabel.Y() + 4, 3)), 1e-12);

  // On an edge: its middle; the frame stays.
  const gp_Pnt aBefore = labelOrigin(anObject);
  EXPECT_TRUE(anObject->SetPosition(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge()));
  EXPECT_LT(anObject->Position().Distance(gp_Pnt(5, 0, 0)), 1e-9);
  EXPECT_LT(labelOrigin(anObject).Distance(aBefore), 1e-12);

  // Between two faces: linear lines, two attachments, no leader end.
  EXPECT_TRUE(anObject->SetPosition(squareFace(0.0), squareFace(5.0)));
  EXPECT_TRUE(anObject->Segments()->IsKind(QRV_TYPE(Tavrix_LinearSegments)));
  EXPECT_TRUE(anObject->Settings()->myIsTwoAttachment);
  EXPECT_TRUE(anObject->Position().IsEqual(gp::Origin(), 0.0));
  // A point makes a leader again; the frame stays where it was.
  const gp_Pnt aBetween = labelOrigin(anObject);
  anObject->SetPosition(gp_Pnt(7, 7, 7));
  EXPECT_FALSE(anObject->Settings()->myIsTwoAttachment);
  ASSERT_FALSE(anObject->leader().IsNull());
  EXPECT_LT(anObject->Position().Distance(gp_Pnt(7, 7, 7)), 1e-12);
  EXPECT_LT(labelOrigin(anObject).Distance(aBetween), 1e-12);

  // A plane reaches the lines too.
  const gp_Ax2 aPlane(gp_Pnt(1, 1, 1), gp::DX(), gp::DY());
  anObject->SetPlane(aPlane);
  EXPECT_TRUE(anObject->Segments()->Plane().Direction().IsEqual(gp::DX(), 1e-12));
}

TEST(Tavrix_Annotation, PlaneTurnsTowardsTheViewer)
{
  struct Row
  {
    const char* Name;
    gp_Dir Normal, X;
    gp_Dir Up;
    bool IsTurned;
    gp_Dir NewNormal, NewX;
  };
  // The camera looks along -Z; up +Y unless the row says otherwise.
  const Row aRows[] = {
    {"facing, along the screen", gp::DZ(), gp::DX(), gp::DY(), false, gp::DZ(), gp::DX()},
    {"facing away: turned round", -gp::DZ(), gp::DX(), gp::DY(), true, gp::DZ(), gp::DX()},
    {"across the screen: a quarter turn", gp::DZ(), gp::DY(), gp::DY(), true, gp::DZ(), -gp::DX()},
    {"reading leftwards stays", gp::DZ(), -gp::DX(), gp::DY(), false, gp::DZ(), -gp::DX()},
    {"up along the view: no screen", -gp::DZ(), gp::DX(), gp::DZ(), false, -gp::DZ(), gp::DX()},
  };
  OpenGl_TestViewer::Viewer aViewer;
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<Letter> anObject = new Letter(true);
    anObject->SetPlane(gp_Ax2(gp::Origin(), aRow.Normal, aRow.X));
    aViewer.View->Camera()->SetDirection(-gp::DZ());
    aViewer.View->Camera()->SetUp(aRow.Up);
    EXPECT_EQ(aRow.IsTurned, anObject->SetOrientation(aViewer.View));
    EXPECT_TRUE(anObject->Plane().Direction().IsEqual(aRow.NewNormal, 1e-12));
    EXPECT_TRUE(anObject->Plane().XDirection().IsEqual(aRow.NewX, 1e-12));
    EXPECT_TRUE(anObject->Segments()->Plane().Direction().IsEqual(aRow.NewNormal, 1e-12));
  }

  // From 26 directions, planes of every main direction end facing the
  // viewer and running along the screen's horizontal, within 1.1 rad.
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      for (int k = -1; k <= 1; ++k)
      {
        if (i == 0 && j == 0 && k == 0)
          continue;
        const gp_Dir aToViewer(i, j, k);
        const gp_Dir anUp =
          aToViewer.IsParallel(gp::DZ(), 1e-9) ? gp::DY() : gp_Dir(aToViewer.Crossed(gp::DZ()).Crossed(aToViewer));
        const gp_Dir aScreenX = anUp.Crossed(aToViewer);
        for (const gp_Ax2& aStart : {gp::XOY(), gp::YOZ(), gp::ZOX(), gp_Ax2(gp::Origin(), gp::DX(), gp::DY())})
        {
          gp_Ax2 aPlane = aStart;
          Tavrix_PositionTool::TurnToViewer(aToViewer, anUp, true, aPlane);
          EXPECT_LE(aPlane.Direction().Angle(aToViewer), 1.1) << i << j << k;
          const double anAngle = aPlane.XDirection().Angle(aScreenX);
          EXPECT_TRUE(anAngle <= 1.1 || anAngle >= M_PI - 1.1) << i << j << k << " " << anAngle;
        }
      }
}

TEST(Tavrix_Annotation, ComputedWithItsLeaderAndAlignment)
{
  OpenGl_TestViewer::Viewer aViewer;
  quorvane::handle<Letter> anObject = new Letter(true);
  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  anObject->Compute(nullptr, aPrs, 0);
  EXPECT_FALSE(aPrs->IsEmpty());
  EXPECT_EQ(Tavrix_TOLA_LeftRight, anObject->leader()->TypeOfLineAttachment());
  EXPECT_TRUE(anObject->leader()->Arrow()->IsKind(QRV_TYPE(Tavrix_Arrow)));
  // The first computation makes the dot, the reference segment the text height.
  EXPECT_DOUBLE_EQ(anObject->Attributes()->TextAspect()->Height(), anObject->leader()->ReferenceSegmentLength());

  // A text direction in the plane turns the frame; one along the normal leaves its axes.
  anObject->SetTextAligned(gp::DY());
  aPrs->Clear();
  anObject->Compute(nullptr, aPrs, 0);
  EXPECT_TRUE(anObject->Plane().XDirection().IsEqual(gp::DY(), 1e-12));
  anObject->Settings()->myTextAlignment = gp::DZ();
  IETest::MessageRecorder aRecorder;
  aPrs->Clear();
  anObject->Compute(nullptr, aPrs, 0);
  EXPECT_FALSE(aPrs->IsEmpty());
  EXPECT_TRUE(anObject->Plane().XDirection().IsEqual(gp::DY(), 1e-12));
  EXPECT_TRUE(aRecorder.Texts().empty());

  // Between two shapes the lines place the frame.
  ASSERT_TRUE(anObject->SetPosition(squareFace(0.0), squareFace(5.0)));
  anObject->Settings()->myIsTextAligned = false;
  aPrs->Clear();
  anObject->Compute(nullptr, aPrs, 0);
  EXPECT_FALSE(aPrs->IsEmpty());
}

TEST(Tavrix_Annotation, HostileInputMakesAnInvalidObject)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN(), anInf = std::numeric_limits<double>::infinity();
  TopoDS_Compound aSolids;
  BRep_Builder().MakeCompound(aSolids);
  BRep_Builder().Add(aSolids, BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  TopoDS_Face aBare;
  BRep_Builder().MakeFace(aBare);
  TopoDS_Edge aCurveless;
  BRep_Builder().MakeEdge(aCurveless);
  struct Row
  {
    const char* Name;
    TopoDS_Shape Shape;
  };
  const Row aShapes[] = {
    {"null shape", TopoDS_Shape()},
    {"compound of solids", aSolids},
    {"face without surface", aBare},
    {"edge without curve", aCurveless},
  };
  for (const Row& aRow : aShapes)
  {
    SCOPED_TRACE(aRow.Name);
    IETest::MessageRecorder aRecorder;
    quorvane::handle<Letter> anObject = new Letter(true);
    EXPECT_FALSE(anObject->SetPosition(aRow.Shape));
    EXPECT_FALSE(anObject->IsValid());
    EXPECT_LT(anObject->Position().Distance(gp_Pnt(1, 2, 3)), 1e-12);
    EXPECT_EQ(1, aRecorder.Count("PMI place annotation -> object 'letter' : the shape has no point to attach to.",
                                 Message_Fail));
    // A usable shape afterwards makes it whole.
    EXPECT_TRUE(anObject->SetPosition(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 1, 1)).Vertex()));
    EXPECT_TRUE(anObject->IsValid());
    // The shape forms of the constructors say the same once.
    quorvane::handle<Letter> aMade = new Letter(false);
    aMade->initOn(aRow.Shape, gp::XOY(), true);
    EXPECT_FALSE(aMade->IsValid());
    EXPECT_EQ(2, aRecorder.Count("the shape has no point to attach to.", Message_Fail));
  }
  // Two shapes giving no two points.
  {
    IETest::MessageRecorder aRecorder;
    quorvane::handle<Letter> anObject = new Letter(true);
    EXPECT_FALSE(anObject->SetPosition(TopoDS_Shape(), squareFace(0.0)));
    EXPECT_FALSE(anObject->IsValid());
    EXPECT_EQ(1, aRecorder.Count("the shapes give no two distinct points.", Message_Fail));
  }
  // Points that are not finite, and coincident points of the two-point form.
  for (const gp_Pnt& aPoint : {gp_Pnt(aNaN, 0, 0), gp_Pnt(0, anInf, 0), gp_Pnt(0, 0, -anInf)})
  {
    IETest::MessageRecorder aRecorder;
    quorvane::handle<Letter> anObject = new Letter(true);
    anObject->SetPosition(aPoint);
    EXPECT_FALSE(anObject->IsValid());
    EXPECT_LT(anObject->Position().Distance(gp_Pnt(1, 2, 3)), 1e-12);
    quorvane::handle<Letter> aMade = new Letter(false);
    aMade->initAt(aPoint);
    EXPECT_FALSE(aMade->IsValid());
    EXPECT_EQ(2, aRecorder.Count("the point is not finite.", Message_Fail));
  }
  {
    IETest::MessageRecorder aRecorder;
    quorvane::handle<Letter> aMade = new Letter(false);
    aMade->initBetween(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), gp::XOY());
    EXPECT_FALSE(aMade->IsValid());
    EXPECT_EQ(1, aRecorder.Count("PMI place annotation -> object 'letter'", Message_Fail));
  }
  // Far points: whatever the frame makes of them stays inside the computation.
  {
    OpenGl_TestViewer::Viewer aViewer;
    quorvane::handle<Letter> aFar = new Letter(false);
    aFar->initAt(gp_Pnt(1e300, -1e300, 0));
    EXPECT_TRUE(aFar->IsValid());
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
    EXPECT_NO_THROW(aFar->Compute(nullptr, aPrs, 0));
  }
}
