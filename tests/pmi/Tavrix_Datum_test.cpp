// Datums and datum targets: frame, leader and terminator from points,
// faces and vertices, the datum triangle sized without touching other
// objects' arrows, the cross of a target, reference segments over
// computations, what is drawn, and hostile texts and shapes.
#include "Tavrix_TestShapes.h"
#include "../ImportExport/ImportExportTestTools.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Standard_OutOfRange.hxx>
#include <Tavrix_Datum.h>
#include <Tavrix_DatumArrow.h>
#include <Tavrix_DatumTarget.h>
#include <Tavrix_Dot.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_RoundLabel.h>
#include <Tavrix_SingleSegments.h>
#include <Tavrix_ToleranceLabel.h>

#include <gtest/gtest.h>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

namespace
{
  quorvane::handle<Tavrix_SingleSegments> leaderOf(const quorvane::handle<Tavrix_Annotation>& theObject)
  {
    return quorvane::handle<Tavrix_SingleSegments>::DownCast(theObject->Segments());
  }

  //! Shared settings of their own, so that a test changing the drawer leaves the others alone.
  quorvane::handle<Tavrix_Parameters> ownShared()
  {
    quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
    aShared->SetFont("DejaVu Sans");
    aShared->SetFontHeight(24.0);
    return aShared;
  }

  void compute(const Viewer& theViewer, const quorvane::handle<Tavrix_Annotation>& theObject)
  {
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(theViewer.V3dViewer->StructureManager());
    theObject->Compute(nullptr, aPrs, 0);
  }
}

TEST(Tavrix_Datum, FrameLeaderAndTriangle)
{
  Viewer aViewer;
  quorvane::handle<Tavrix_Datum> aDatum = new Tavrix_Datum("0:1:4:1", gp_Pnt(3, 4, 5), "A");
  ASSERT_TRUE(aDatum->IsValid());
  EXPECT_EQ(Tavrix_TOLA_Sides, aDatum->TypeOfLineAttachment());
  EXPECT_LT(aDatum->TextPosition().Distance(gp_Pnt(3, 4 + 1e-7, 5)), 1e-12);
  const quorvane::handle<Tavrix_ToleranceLabel> aLabel = quorvane::handle<Tavrix_ToleranceLabel>::DownCast(aDatum->Label());
  ASSERT_FALSE(aLabel.IsNull());
  ASSERT_EQ(1, aLabel->NbItems());
  ASSERT_FALSE(aLabel->myRows.First().myParts.IsNull());
  EXPECT_EQ(1, aLabel->myRows.First().myParts->Length());
  EXPECT_STREQ("A", aLabel->myRows.First().myParts->First().ToCString());
  EXPECT_TRUE(leaderOf(aDatum)->AttachmentPoint().IsEqual(gp_Pnt(3, 4, 5), 0.0));
  EXPECT_TRUE(aDatum->ArrowDirection().IsEqual(gp::DY(), 0.0));
  // The triangle is 10 long through the datum's own arrow aspect; the shared drawer keeps its 30.
  EXPECT_DOUBLE_EQ(10.0, aDatum->Settings()->ArrowLength());
  EXPECT_DOUBLE_EQ(30.0, aDatum->Attributes()->ArrowAspect()->Length());

  // Two letters with a bar between them: one cell of two parts.
  quorvane::handle<Tavrix_Datum> aPair = new Tavrix_Datum("p", gp::Origin(), "A|B");
  const quorvane::handle<Tavrix_StringArray>& aParts =
    quorvane::handle<Tavrix_ToleranceLabel>::DownCast(aPair->Label())->myRows.First().myParts;
  ASSERT_EQ(2, aParts->Length());
  EXPECT_STREQ("A", aParts->Value(aParts->Lower()).ToCString());
  EXPECT_STREQ("B", aParts->Value(aParts->Upper()).ToCString());

  // The first computation makes the triangle along +Y, the reference segment
  // the text height; later ones replace it by the triangle's length.
  compute(aViewer, aDatum);
  const quorvane::handle<Tavrix_DatumArrow> aTriangle = quorvane::handle<Tavrix_DatumArrow>::DownCast(leaderOf(aDatum)->Arrow());
  ASSERT_FALSE(aTriangle.IsNull());
  EXPECT_TRUE(aTriangle->getDirection(aDatum->Plane(), gp::DY()).IsParallel(gp::DY(), 1e-12));
  EXPECT_DOUBLE_EQ(aDatum->Attributes()->TextAspect()->Height(), leaderOf(aDatum)->ReferenceSegmentLength());
  compute(aViewer, aDatum);
  EXPECT_DOUBLE_EQ(10.0, leaderOf(aDatum)->ReferenceSegmentLength());
  EXPECT_EQ(aDatum->Attributes()->LineAspect()->Aspect(), aDatum->Settings()->ArrowAspect()->Aspect());

  // On a face: the triangle along its normal at the first sample inside.
  const TopoDS_Face aFace = Tavrix_TestShapes::PlaneFace(gp_Pln(gp_Pnt(0, 0, 2), gp::DX()), -1.0, 1.0, -1.0, 1.0);
  quorvane::handle<Tavrix_Datum> anOnFace = new Tavrix_Datum("f", aFace, "B", gp::YOZ());
  EXPECT_TRUE(anOnFace->IsValid());
  EXPECT_TRUE(anOnFace->ArrowDirection().IsParallel(gp::DX(), 1e-12));
  EXPECT_LT(std::abs(leaderOf(anOnFace)->AttachmentPoint().X()), 1e-12);
  // On a vertex: the point moves, direction and frame stay.
  const gp_Pnt aFrame = anOnFace->TextPosition();
  const gp_Dir aDirection = anOnFace->ArrowDirection();
  EXPECT_TRUE(anOnFace->SetPosition(BRepBuilderAPI_MakeVertex(gp_Pnt(7, 8, 9)).Vertex()));
  EXPECT_TRUE(leaderOf(anOnFace)->AttachmentPoint().IsEqual(gp_Pnt(7, 8, 9), 0.0));
  EXPECT_TRUE(anOnFace->ArrowDirection().IsEqual(aDirection, 0.0));
  EXPECT_TRUE(anOnFace->TextPosition().IsEqual(aFrame, 0.0));

  // Two points and a plane: the frame at the second, the plane holding both.
  quorvane::handle<Tavrix_Datum> aBetween =
    new Tavrix_Datum("b", gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 10), "C", gp::XOY());
  EXPECT_TRUE(aBetween->IsValid());
  EXPECT_TRUE(aBetween->TextPosition().IsEqual(gp_Pnt(0, 0, 10), 0.0));
  EXPECT_NEAR(M_PI / 2.0, aBetween->Plane().Direction().Angle(gp::DZ()), 1e-12);

  aDatum->SetFixedArrowDirection(gp::DX());
  EXPECT_TRUE(aDatum->ArrowDirection().IsEqual(gp::DX(), 0.0));
}

TEST(Tavrix_Datum, TargetWithCross)
{
  Viewer aViewer;
  quorvane::handle<Tavrix_Parameters> aShared = ownShared();
  quorvane::handle<Tavrix_DatumTarget> aTarget = new Tavrix_DatumTarget("t", gp_Pnt(1, 1, 0), "A1");
  aTarget->SetParameters(aShared);
  ASSERT_TRUE(aTarget->IsValid());
  EXPECT_EQ(Tavrix_TOLA_Corners, aTarget->TypeOfLineAttachment());
  const quorvane::handle<Tavrix_RoundLabel> aLabel = quorvane::handle<Tavrix_RoundLabel>::DownCast(aTarget->Label());
  ASSERT_FALSE(aLabel.IsNull());
  EXPECT_TRUE(aLabel->myLowerText.IsEqual("A1"));
  // The cross of its own; dots of other objects stay as the drawer has them.
  const quorvane::handle<Prs3d_PointAspect> aCross = aTarget->Settings()->PointAspect();
  EXPECT_EQ(Aspect_TOM_X, aCross->Aspect()->Type());
  EXPECT_FLOAT_EQ(3.0f, aCross->Aspect()->Scale());
  EXPECT_EQ(Aspect_TOM_BALL, aShared->Drawer()->PointAspect()->Aspect()->Type());

  compute(aViewer, aTarget);
  const quorvane::handle<Tavrix_SingleSegments> aLeader = leaderOf(aTarget);
  EXPECT_TRUE(aLeader->Arrow()->IsKind(QRV_TYPE(Tavrix_Dot)));
  EXPECT_TRUE(aLeader->AttachmentPoint().IsEqual(gp_Pnt(1, 1, 0), 0.0));
  EXPECT_DOUBLE_EQ(aShared->Drawer()->TextAspect()->Height(), aLeader->ReferenceSegmentLength());
  compute(aViewer, aTarget);
  EXPECT_DOUBLE_EQ(aShared->Drawer()->ArrowAspect()->Length(), aLeader->ReferenceSegmentLength());
}

TEST(Tavrix_Datum, NegativeTextHeightIsRefused)
{
  Viewer aViewer;
  quorvane::handle<Tavrix_Parameters> aShared = ownShared();
  aShared->Drawer()->TextAspect()->SetHeight(-1.0);
  const quorvane::handle<Tavrix_Annotation> anObjects[] = {new Tavrix_Datum("d", gp::Origin(), "A"),
                                                           new Tavrix_DatumTarget("t", gp::Origin(), "A1")};
  for (const quorvane::handle<Tavrix_Annotation>& anObject : anObjects)
  {
    anObject->SetParameters(aShared);
    std::string aThrown;
    try
    {
      compute(aViewer, anObject);
    }
    catch (const Standard_OutOfRange& theError)
    {
      aThrown = theError.GetMessageString();
    }
    EXPECT_EQ("Tavrix_SingleSegments: Length of reference segment cannot be negative", aThrown);
  }
}

TEST(Tavrix_Datum, DrawnWithTriangleAndCross)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<Tavrix_Parameters> aShared = ownShared();
  // A datum on the face y = -100 facing down, its frame below; a target to the right.
  quorvane::handle<Tavrix_Datum> aDatum =
    new Tavrix_Datum("d", gp_Pnt(-120, -60, 0), gp_Pnt(-120, -160, 0), "A", gp::XOY());
  aDatum->SetFixedArrowDirection(-gp::DY());
  quorvane::handle<Tavrix_DatumTarget> aTarget =
    new Tavrix_DatumTarget("t", gp_Pnt(150, -100, 0), gp_Pnt(150, 60, 0), "A1", gp::XOY());
  for (const quorvane::handle<Tavrix_Annotation>& anObject : {quorvane::handle<Tavrix_Annotation>(aDatum),
                                                              quorvane::handle<Tavrix_Annotation>(aTarget)})
  {
    anObject->SetParameters(aShared);
    anObject->SetZoomable(true);
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
    anObject->Compute(nullptr, aPrs, 0);
    ASSERT_FALSE(aPrs->IsEmpty());
    aPrs->Display();
    aViewer.Structures.push_back(aPrs);
  }
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "datum.png");
  // The filled triangle just below its base on the face, the frame around A.
  EXPECT_TRUE(Near(anImage, Column(-120), Row(-63), 1, IsLit));
  EXPECT_TRUE(Near(anImage, Column(-120), Row(-160), 30, IsLit));
  // The cross at the target point, the circle above.
  EXPECT_TRUE(Near(anImage, Column(150), Row(-100), 2, IsLit));
  EXPECT_TRUE(Near(anImage, Column(150), Row(60), 40, IsLit));
  EXPECT_FALSE(Near(anImage, Column(0), Row(150), 20, IsLit));
}

TEST(Tavrix_Datum, HostileTextsAndShapes)
{
  Viewer aViewer;
  // A megabyte of text and 100,000 bars: laid out and drawn or refused, nothing escapes.
  for (const std::string& aText : {std::string(1 << 20, 'A'), std::string(100000, '|')})
  {
    quorvane::handle<Tavrix_Datum> aDatum = new Tavrix_Datum("big", gp::Origin(), aText.c_str());
    EXPECT_NO_THROW(compute(aViewer, aDatum));
    quorvane::handle<Tavrix_DatumTarget> aTarget = new Tavrix_DatumTarget("big", gp::Origin(), aText.c_str());
    EXPECT_NO_THROW(compute(aViewer, aTarget));
  }
  IETest::MessageRecorder aRecorder;
  quorvane::handle<Tavrix_Datum> aNull = new Tavrix_Datum("n", TopoDS_Shape(), "A", gp::XOY());
  EXPECT_FALSE(aNull->IsValid());
  quorvane::handle<Tavrix_DatumTarget> aNullTarget = new Tavrix_DatumTarget("n", TopoDS_Shape(), "A", gp::XOY());
  EXPECT_FALSE(aNullTarget->IsValid());
  EXPECT_EQ(2, aRecorder.Count("PMI place annotation -> object 'n' : the shape has no point to attach to.", Message_Fail));
}
