#include <ManipulatorPrs.h>

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <VelkContext.h>
#include <ZelDocumentExplorer.h>

#include "../ImportExport/ImportExportTestTools.h"
#include "../document/ZelDocTestTools.h"

#include <AIS_ViewController.hxx>
#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <V3d_Viewer.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace ZelDocTest;

namespace
{
  //! The two-level assembly displayed label by label in a context, seen
  //! from +Z by an orthographic camera of 400 units over 400 pixels.
  struct ManipulatorTest : public ::testing::Test
  {
    TwoLevelAssembly myAsm;
    quorvane::handle<V3d_Viewer> myViewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<V3d_View> myView;
    quorvane::handle<VelkContext> myCtx;
    quorvane::handle<ManipulatorPrs> myManip = new ManipulatorPrs();
    std::map<std::string, quorvane::handle<CafShapeOwner>> myOwners; //!< by path id

    ManipulatorTest()
    {
      myView = myViewer->CreateView();
      myView->SetWindow(new Aspect_NeutralWindow(400, 400));
      const quorvane::handle<Graphic3d_Camera>& aCam = myView->Camera();
      aCam->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
      aCam->SetEyeAndCenter(gp_Pnt(0.0, 0.0, 500.0), gp_Pnt(0.0, 0.0, 0.0));
      aCam->SetUp(gp_Dir(0.0, 1.0, 0.0));
      aCam->SetScale(400.0);
      aCam->SetZRange(1.0, 1000.0);
      myCtx = new VelkContext(myViewer);

      TDF_LabelSequence aRoots;
      myAsm.Tool()->GetFreeShapes(aRoots);
      for (ZelDocumentExplorer anExp(myAsm.Doc->Document(), aRoots, 0); anExp.More(); anExp.Next())
      {
        const ZelDocumentNode& aNode = anExp.Current();
        if (aNode.IsAssembly)
          continue;
        quorvane::handle<CafLabel> aLabel = new CafLabel();
        aLabel->Id = new TCollection_HAsciiString(aNode.Id);
        aLabel->Label = aNode.Label;
        aLabel->RefLabel = aNode.RefLabel;
        aLabel->Location = aNode.Location;
        aLabel->Style = aNode.Style;
        quorvane::handle<CafShapeOwner> anOwner = new CafShapeOwner(aLabel, TopoDS_Shape(), 5);
        anOwner->UpdateShape(*myAsm.Doc);
        myOwners[aNode.Id.ToCString()] = anOwner;
        myCtx->EntityDisplay(anOwner);
      }
      myCtx->PendingUpdatePerform();
    }

    quorvane::handle<CafShapeOwner> owner(std::initializer_list<TDF_Label> thePath) const
    {
      return myOwners.at(TwoLevelAssembly::PathId(thePath).ToCString());
    }

    static quorvane::handle<TCollection_HAsciiString> id(std::initializer_list<TDF_Label> thePath)
    {
      return new TCollection_HAsciiString(TwoLevelAssembly::PathId(thePath));
    }

    static NCollection_Sequence<quorvane::handle<CafShapeOwner>> seq(
      std::initializer_list<quorvane::handle<CafShapeOwner>> theOwners)
    {
      NCollection_Sequence<quorvane::handle<CafShapeOwner>> aSeq;
      for (const quorvane::handle<CafShapeOwner>& anOwner : theOwners)
        aSeq.Append(anOwner);
      return aSeq;
    }

    NCollection_Vec2<int> pixel(const gp_Pnt& thePnt) const
    {
      int aX = 0, aY = 0;
      myView->Convert(thePnt.X(), thePnt.Y(), thePnt.Z(), aX, aY);
      return NCollection_Vec2<int>(aX, aY);
    }

    //! One drag of a part of the handle from theFrom to theTo (world points
    //! at z 0), ended by theEnd.
    void drag(int theAxis, AIS_ManipulatorMode theMode, const gp_Pnt& theFrom, const gp_Pnt& theTo,
              AIS_DragAction theEnd = AIS_DragAction_Stop)
    {
      myManip->SetActiveMode(theAxis, theMode);
      const NCollection_Vec2<int> aFrom = pixel(theFrom), aTo = pixel(theTo);
      myManip->DragObject(myAsm.Doc, myCtx, myView, myManip, aFrom, aFrom, AIS_DragAction_Start);
      myManip->DragObject(myAsm.Doc, myCtx, myView, myManip, aFrom, aTo, AIS_DragAction_Update);
      myManip->DragObject(myAsm.Doc, myCtx, myView, myManip, aFrom, aTo, theEnd);
    }

    //! The world placement the document gives a node.
    gp_Trsf placed(std::initializer_list<TDF_Label> thePath) const
    {
      return myAsm.Doc->FindShapeFromPathId(TwoLevelAssembly::PathId(thePath)).Location().Transformation();
    }
  };

  //! The same transformation within 1e-6 (pixels turned into world units are not exact).
  ::testing::AssertionResult sameTrsf(const gp_Trsf& theExpected, const gp_Trsf& theGot)
  {
    for (int aRow = 1; aRow <= 3; ++aRow)
      for (int aCol = 1; aCol <= 4; ++aCol)
        if (std::abs(theExpected.Value(aRow, aCol) - theGot.Value(aRow, aCol)) > 1e-6)
          return ::testing::AssertionFailure() << "element (" << aRow << ", " << aCol << "): expected "
                                               << theExpected.Value(aRow, aCol) << ", got " << theGot.Value(aRow, aCol);
    return ::testing::AssertionSuccess();
  }

  gp_Trsf translation(double theX, double theY, double theZ)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theX, theY, theZ));
    return aTrsf;
  }

  gp_Trsf rotationZ(const gp_Pnt& theCentre, double theAngle)
  {
    gp_Trsf aTrsf;
    aTrsf.SetRotation(gp_Ax1(theCentre, gp_Dir(0.0, 0.0, 1.0)), theAngle);
    return aTrsf;
  }
} // namespace

TEST_F(ManipulatorTest, ConstructionAndHandleSize)
{
  EXPECT_EQ(myManip->HandleSize(), 100);
  EXPECT_FLOAT_EQ(myManip->Size(), 100.0f);
  EXPECT_TRUE(myManip->IsModeActivationOnDetection());
  for (int anAxis = 0; anAxis < 3; ++anAxis)
  {
    EXPECT_TRUE(myManip->IsPartEnabled(anAxis, AIS_MM_Translation));
    EXPECT_TRUE(myManip->IsPartEnabled(anAxis, AIS_MM_Rotation));
    EXPECT_FALSE(myManip->IsPartEnabled(anAxis, AIS_MM_Scaling));
  }
  EXPECT_EQ(myManip->Attributes()->ShadingAspect()->Aspect()->ShadingModel(), Graphic3d_TOSM_VERTEX);
  EXPECT_FALSE(myManip->IsAttachedToOwners());
  EXPECT_TRUE(myManip->GlobalSelOwner().IsNull());

  struct Case
  {
    double Scale;
    int Size;
  };
  for (const Case& aCase : {Case{1.5, 150}, Case{1.504, 150}, Case{0.994, 99}, Case{2.0, 200}})
  {
    myManip->Update(aCase.Scale);
    EXPECT_EQ(myManip->HandleSize(), aCase.Size) << aCase.Scale;
    EXPECT_FLOAT_EQ(myManip->Size(), float(aCase.Size)) << aCase.Scale;
  }
}

TEST_F(ManipulatorTest, AttachMovesTheOwnersIntoPresentationsOfTheirOwn)
{
  const quorvane::handle<CafShapeOwner> anA = owner({myAsm.Top, myAsm.TopSub1, myAsm.SubA});
  const quorvane::handle<CafShapeOwner> aB = owner({myAsm.Top, myAsm.TopSub1, myAsm.SubB});
  myManip->Attach(myAsm.Doc, myCtx, seq({anA, aB}), quorvane::handle<TCollection_HAsciiString>(), false);
  myCtx->PendingUpdatePerform();

  ASSERT_TRUE(myManip->IsAttachedToOwners());
  EXPECT_EQ(myManip->MovedOwners().Length(), 2);
  EXPECT_EQ(myManip->GlobalSelOwner(), anA);
  EXPECT_TRUE(myCtx->IsDisplayed(myManip));
  for (const quorvane::handle<CafShapeOwner>& anOwner : {anA, aB})
  {
    EXPECT_TRUE(anOwner->IsDynamic());
    const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(anOwner->Selectable());
    ASSERT_FALSE(aPrs.IsNull());
    EXPECT_EQ(aPrs->Owners().Length(), 1);
    EXPECT_EQ(myCtx->DisplayStatus(aPrs), AIS_DS_Displayed);
  }
  // drawn lit per vertex, whatever the kernel's parts asked for
  int aNbAspects = 0;
  for (PrsMgr_Presentations::Iterator aPrsIter(myManip->Presentations()); aPrsIter.More(); aPrsIter.Next())
  {
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aPrsIter.Value()->Groups()); aGroupIter.More();
         aGroupIter.Next())
    {
      ASSERT_FALSE(aGroupIter.Value()->Aspects().IsNull());
      EXPECT_EQ(aGroupIter.Value()->Aspects()->ShadingModel(), Graphic3d_TOSM_VERTEX);
      ++aNbAspects;
    }
  }
  EXPECT_GE(aNbAspects, 4) << "the centre and one group per axis";
  // the handle sits at the first owner's node, in its frame
  EXPECT_TRUE(myManip->Position().Location().IsEqual(gp_Pnt(11.0, 0.0, 0.0), 1e-12));
  EXPECT_TRUE(myManip->Position().XDirection().IsEqual(gp_Dir(1.0, 0.0, 0.0), 1e-12));

  // nothing selected, nothing given: the manipulator stays detached
  myManip->Detach(myAsm.Doc, myCtx);
  myManip->Attach(myAsm.Doc, myCtx, false);
  EXPECT_FALSE(myManip->IsAttachedToOwners());
  EXPECT_FALSE(myCtx->IsDisplayed(myManip));
}

TEST_F(ManipulatorTest, HandlePlacement)
{
  struct Case
  {
    const char* Name;
    bool WithPathId;
    bool ToFit;
    gp_Pnt Location;
    gp_Dir XDirection;
  };
  // PartB is a triangle (0, 0) (1, 0) (0, 1), a quarter turn about Z in Sub, Sub 10 along X
  const Case aCases[] = {
    {"OwnerNode", false, false, gp_Pnt(10.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0)},
    {"PathNode", true, false, gp_Pnt(10.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0)},
    {"BoxCentre", true, true, gp_Pnt(9.5, 0.5, 0.0), gp_Dir(1.0, 0.0, 0.0)},
    {"BoxCentreOwnFrame", false, true, gp_Pnt(9.5, 0.5, 0.0), gp_Dir(0.0, 1.0, 0.0)},
  };
  const quorvane::handle<CafShapeOwner> aB = owner({myAsm.Top, myAsm.TopSub1, myAsm.SubB});
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    myManip->Attach(myAsm.Doc, myCtx, seq({aB}),
                    aCase.WithPathId ? id({myAsm.Top, myAsm.TopSub1}) : quorvane::handle<TCollection_HAsciiString>(),
                    aCase.ToFit);
    EXPECT_EQ(myManip->ToFitOwners(), aCase.ToFit);
    EXPECT_TRUE(myManip->Position().Location().IsEqual(aCase.Location, 1e-6));
    EXPECT_TRUE(myManip->Position().XDirection().IsEqual(aCase.XDirection, 1e-12));
    EXPECT_TRUE(myManip->Position().Direction().IsEqual(gp_Dir(0.0, 0.0, 1.0), 1e-12));
    myManip->Detach(myAsm.Doc, myCtx);
  }
}

TEST_F(ManipulatorTest, DragsAccumulateAndDetachWritesThemInWorldCoordinates)
{
  const std::initializer_list<TDF_Label> aPath = {myAsm.Top, myAsm.TopSub1, myAsm.SubA};
  const std::initializer_list<TDF_Label> aTwin = {myAsm.Top, myAsm.TopSub2, myAsm.SubA};
  const gp_Trsf aBefore = placed(aPath), aTwinBefore = placed(aTwin);
  const quorvane::handle<CafShapeOwner> anA = owner(aPath);
  myManip->Attach(myAsm.Doc, myCtx, seq({anA}), quorvane::handle<TCollection_HAsciiString>(), false);
  myCtx->PendingUpdatePerform();

  drag(0, AIS_MM_Translation, gp_Pnt(11, 0, 0), gp_Pnt(21, 0, 0));
  drag(0, AIS_MM_Translation, gp_Pnt(21, 0, 0), gp_Pnt(31, 0, 0));
  // an aborted drag leaves the parts where the earlier ones put them
  drag(1, AIS_MM_Translation, gp_Pnt(31, 0, 0), gp_Pnt(31, 50, 0), AIS_DragAction_Abort);
  EXPECT_TRUE(myManip->Position().Location().IsEqual(gp_Pnt(31, 0, 0), 1e-6));
  // a quarter turn about Z, about the handle where the drags left it
  drag(2, AIS_MM_Rotation, gp_Pnt(81, 0, 0), gp_Pnt(31, 50, 0));
  const gp_Trsf aMove = rotationZ(gp_Pnt(31, 0, 0), M_PI / 2.0) * translation(20, 0, 0);
  EXPECT_TRUE(sameTrsf(aMove, myManip->DragTransformation() * myManip->Transformation()));
  EXPECT_TRUE(sameTrsf(aBefore, placed(aPath))) << "nothing is written while attached";

  myManip->Detach(myAsm.Doc, myCtx);
  myCtx->PendingUpdatePerform();
  EXPECT_FALSE(myManip->IsAttachedToOwners());
  EXPECT_TRUE(sameTrsf(aMove * aBefore, placed(aPath)));
  // the node is a component of the shared sub-assembly: P^-1 T P L, with P
  // the placement of the path above it, moves its other instance too
  const gp_Trsf aP = translation(10, 0, 0);
  EXPECT_TRUE(sameTrsf(aP.Inverted() * aMove * aP * translation(1, 0, 0),
                       XCAFDoc_ShapeTool::GetLocation(myAsm.SubA).Transformation()));
  EXPECT_TRUE(sameTrsf(translation(0, 20, 0) * aP.Inverted() * aMove * aBefore, placed(aTwin)));
  EXPECT_FALSE(sameTrsf(aTwinBefore, placed(aTwin)));

  // every displayed owner of the moved shape follows the document, back in a shared presentation
  for (const quorvane::handle<CafShapeOwner>& anOwner : {anA, owner(aTwin)})
  {
    EXPECT_FALSE(anOwner->IsDynamic());
    EXPECT_TRUE(sameTrsf(myAsm.Doc->FindShapeFromPathId(anOwner->Label()->Id->String()).Location().Transformation(),
                         anOwner->Label()->Location.Transformation()));
    const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(anOwner->Selectable());
    ASSERT_FALSE(aPrs.IsNull());
    EXPECT_TRUE(aPrs->LocalTransformation().Form() == gp_Identity);
    EXPECT_EQ(myCtx->DisplayStatus(aPrs), AIS_DS_Displayed);
  }
  EXPECT_FALSE(myCtx->IsDisplayed(myManip));
}

TEST_F(ManipulatorTest, PathIdMovesTheNodeAsAWholeInItsOwnFrame)
{
  // Sub below Top at P = 10 along X; the node SubB is a quarter turn L in Sub
  const std::initializer_list<TDF_Label> aPath = {myAsm.Top, myAsm.TopSub1, myAsm.SubB};
  const gp_Trsf aBefore = placed(aPath);
  myManip->Attach(myAsm.Doc, myCtx, seq({owner(aPath)}), id(aPath), false);
  // the node's frame is turned: its X axis runs along the world's Y
  drag(0, AIS_MM_Translation, gp_Pnt(10, 0, 0), gp_Pnt(10, 7, 0));
  drag(2, AIS_MM_Rotation, gp_Pnt(60, 7, 0), gp_Pnt(10, 57, 0));
  myManip->Detach(myAsm.Doc, myCtx);

  const gp_Trsf aT = rotationZ(gp_Pnt(10, 7, 0), M_PI / 2.0) * translation(0, 7, 0);
  const gp_Trsf aP = translation(10, 0, 0);
  gp_Trsf aL;
  aL.SetRotation(gp_Ax1(gp::Origin(), gp::DZ()), M_PI / 2.0);
  EXPECT_TRUE(sameTrsf(aP.Inverted() * aT * aP * aL, XCAFDoc_ShapeTool::GetLocation(myAsm.SubB).Transformation()));
  EXPECT_TRUE(sameTrsf(aT * aBefore, placed(aPath)));
}

TEST_F(ManipulatorTest, DetachWithoutMovementWritesNothingAndGivesBackTheMovingFlags)
{
  const quorvane::handle<CafShapeOwner> anA = owner({myAsm.Top, myAsm.TopSub1, myAsm.SubA});
  const quorvane::handle<CafShapeOwner> aPart = owner({myAsm.Top, myAsm.TopPart});
  // a part marked as a physics body keeps moving after the manipulator leaves it
  aPart->SetDynamic(true);
  myCtx->EntityDisplay(aPart);
  myCtx->PendingUpdatePerform();
  const TopLoc_Location aSubA = XCAFDoc_ShapeTool::GetLocation(myAsm.SubA);
  const TopLoc_Location aTopPart = XCAFDoc_ShapeTool::GetLocation(myAsm.TopPart);

  myManip->Attach(myAsm.Doc, myCtx, seq({anA, aPart}), quorvane::handle<TCollection_HAsciiString>(), false);
  ASSERT_EQ(myManip->MovedOwners().Length(), 2);
  EXPECT_FALSE(myManip->MovedOwners().First().IsMoving);
  EXPECT_TRUE(myManip->MovedOwners().Last().IsMoving);
  // a drag without a part of the handle under the pointer moves nothing
  myManip->DeactivateCurrentMode();
  myManip->DragObject(myAsm.Doc, myCtx, myView, myManip, NCollection_Vec2<int>(200, 200),
                      NCollection_Vec2<int>(200, 200), AIS_DragAction_Start);
  myManip->DragObject(myAsm.Doc, myCtx, myView, myManip, NCollection_Vec2<int>(200, 200),
                      NCollection_Vec2<int>(250, 260), AIS_DragAction_Update);
  myManip->Detach(myAsm.Doc, myCtx);
  myCtx->PendingUpdatePerform();

  EXPECT_TRUE(XCAFDoc_ShapeTool::GetLocation(myAsm.SubA).IsEqual(aSubA)) << "the same location, not a new one";
  EXPECT_TRUE(XCAFDoc_ShapeTool::GetLocation(myAsm.TopPart).IsEqual(aTopPart));
  EXPECT_FALSE(anA->IsDynamic());
  EXPECT_TRUE(aPart->IsDynamic());
  for (const quorvane::handle<CafShapeOwner>& anOwner : {anA, aPart})
  {
    const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(anOwner->Selectable());
    ASSERT_FALSE(aPrs.IsNull());
    EXPECT_EQ(myCtx->DisplayStatus(aPrs), AIS_DS_Displayed);
  }
}

TEST_F(ManipulatorTest, AttachWhileAttachedWritesTheMovementSoFar)
{
  const std::initializer_list<TDF_Label> aPathA = {myAsm.Top, myAsm.TopPart};
  const std::initializer_list<TDF_Label> aPathB = {myAsm.Top, myAsm.TopSub2, myAsm.SubB};
  const gp_Trsf aBeforeA = placed(aPathA), aBeforeB = placed(aPathB);
  const quorvane::handle<CafShapeOwner> anA = owner(aPathA), aB = owner(aPathB);

  myManip->Attach(myAsm.Doc, myCtx, seq({anA}), id(aPathA), false);
  drag(0, AIS_MM_Translation, gp_Pnt(0, 0, 30), gp_Pnt(-15, 0, 30));
  // switching to another part (or to the box centre) first finishes the first attachment
  myManip->Attach(myAsm.Doc, myCtx, seq({aB}), id(aPathB), true);
  EXPECT_TRUE(sameTrsf(translation(-15, 0, 0) * aBeforeA, placed(aPathA)));
  EXPECT_FALSE(anA->IsDynamic());
  ASSERT_EQ(myManip->MovedOwners().Length(), 1);
  EXPECT_EQ(myManip->GlobalSelOwner(), aB);
  EXPECT_TRUE(myManip->Transformation().Form() == gp_Identity);

  // the next detach writes only what followed
  myManip->Detach(myAsm.Doc, myCtx);
  EXPECT_TRUE(sameTrsf(aBeforeB, placed(aPathB)));
  EXPECT_TRUE(sameTrsf(translation(-15, 0, 0) * aBeforeA, placed(aPathA)));
}

TEST_F(ManipulatorTest, APathThatNoLongerResolvesIsWarnedAbout)
{
  IETest::MessageRecorder aMessages;
  const std::initializer_list<TDF_Label> aPath = {myAsm.Top, myAsm.TopPart};
  const gp_Trsf aBefore = placed(aPath);
  const quorvane::handle<TCollection_HAsciiString> aGone = new TCollection_HAsciiString("0:1:1:99./0:1:1:99:7.");
  myManip->Attach(myAsm.Doc, myCtx, seq({owner(aPath)}), aGone, false);
  EXPECT_TRUE(myManip->Position().Location().IsEqual(gp::Origin(), 0.0)) << "no node: the world frame";
  drag(0, AIS_MM_Translation, gp_Pnt(0, 0, 0), gp_Pnt(12, 0, 0));
  myManip->Detach(myAsm.Doc, myCtx);
  EXPECT_EQ(aMessages.Count("0:1:1:99./0:1:1:99:7.", Message_Warning), 1);
  EXPECT_TRUE(sameTrsf(aBefore, placed(aPath)));
  EXPECT_FALSE(myManip->IsAttachedToOwners());
}

namespace
{
  //! Hands drags of the detected object to it, as the application does.
  class DragController : public AIS_ViewController
  {
  public:
    quorvane::handle<ZelDocument> Doc;

    void OnObjectDragged(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView,
                         AIS_DragAction theAction) override
    {
      if (theAction == AIS_DragAction_Start)
      {
        myDragObject.Nullify();
        if (theCtx->HasDetected()
            && dynamic_cast<VelkDraggablePresentation*>(theCtx->DetectedInteractive().get()) != nullptr)
          myDragObject = theCtx->DetectedInteractive();
      }
      VelkDraggablePresentation* aDraggable = dynamic_cast<VelkDraggablePresentation*>(myDragObject.get());
      if (aDraggable == nullptr)
        return;
      aDraggable->DragObject(Doc, quorvane::handle<VelkContext>::DownCast(theCtx), theView, myDragObject,
                             myGL.Dragging.PointStart, myGL.Dragging.PointTo, theAction);
    }

    void Frame(const quorvane::handle<VelkContext>& theCtx, const quorvane::handle<V3d_View>& theView)
    {
      FlushViewEvents(theCtx, theView, true);
      ChangeInputBuffer(AIS_ViewInputBufferType_GL).Reset();
    }
  };
} // namespace

TEST_F(ManipulatorTest, MouseDragThenDetachWritesTheDocument)
{
  const std::initializer_list<TDF_Label> aPath = {myAsm.Top, myAsm.TopPart};
  const gp_Trsf aBefore = placed(aPath);
  myManip->Attach(myAsm.Doc, myCtx, seq({owner(aPath)}), id(aPath), false);
  myCtx->PendingUpdatePerform();

  DragController aCtrl;
  aCtrl.Doc = myAsm.Doc;
  // 95 pixels along the X arrow: past the rings, on the arrow's cone
  const NCollection_Vec2<int> aCentre = pixel(gp_Pnt(0, 0, 30));
  const Graphic3d_Vec2i aFrom(aCentre.x() + 95, aCentre.y()), aTo(aCentre.x() + 135, aCentre.y() + 20);
  aCtrl.UpdateMousePosition(aFrom, Aspect_VKeyMouse_NONE, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(myCtx, myView);
  ASSERT_EQ(myCtx->DetectedInteractive(), myManip);
  EXPECT_EQ(myManip->ActiveMode(), AIS_MM_Translation);
  EXPECT_EQ(myManip->ActiveAxisIndex(), 0);

  aCtrl.PressMouseButton(aFrom, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(myCtx, myView);
  for (int aStep = 1; aStep <= 4; ++aStep)
  {
    aCtrl.UpdateMousePosition(aFrom + (aTo - aFrom) * aStep / 4, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE,
                              false);
    aCtrl.Frame(myCtx, myView);
  }
  aCtrl.ReleaseMouseButton(aTo, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(myCtx, myView);
  EXPECT_TRUE(sameTrsf(translation(40, 0, 0), myManip->DragTransformation()));
  EXPECT_TRUE(sameTrsf(aBefore, placed(aPath))) << "nothing is written before the detach";

  myManip->Detach(myAsm.Doc, myCtx);
  EXPECT_TRUE(sameTrsf(translation(40, 0, 0) * aBefore, placed(aPath)));
}
