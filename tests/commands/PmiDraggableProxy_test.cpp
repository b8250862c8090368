// Dragging PMI texts through the controller's proxy in the real view: the
// text follows the mouse in the plane facing the screen, and where a
// dimension's text ends up is written into its object in the document.

#include "CmdAppFixture.h"

#include <PmiController.h>
#include <PmiDraggableProxy.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_Info.h>
#include <Tavrix_LinearDimension.h>

#include <Graphic3d_Camera.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

namespace
{
  class PmiDragTest : public CmdAppFixture
  {
  public:
    quorvane::handle<PmiController> Pmi() { return Zel().ItemPmiController(); }
    quorvane::handle<PmiController::PmiDraggableProxy> Proxy() { return Pmi()->myDragProxy; }
    TDF_Label Main() { return Document()->Document()->Main(); }

    //! A dimension label of the document with its object, text point stored
    //! when theText is given; its presentation, named by its entry, shown.
    quorvane::handle<Tavrix_Dimension> Dimension(const gp_Pnt* theText, TDF_Label& theLabel)
    {
      theLabel = XCAFDoc_DocumentTool::DimTolTool(Main())->AddDimension();
      quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
      anObject->SetType(XCAFDimTolObjects_DimensionType_Location_LinearDistance);
      anObject->SetValue(10.0);
      if (theText != nullptr)
        anObject->SetPointTextAttach(*theText);
      XCAFDoc_Dimension::Set(theLabel)->SetObject(anObject);
      const quorvane::handle<Tavrix_Dimension> aPrs = new Tavrix_LinearDimension(
        TDF_Tool::Entry(theLabel), gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(10.0, 0.0, 0.0), Tavrix_TOD_Linear);
      Context()->Display(aPrs, false);
      return aPrs;
    }

    quorvane::handle<XCAFDimTolObjects_DimensionObject> Stored(const TDF_Label& theLabel)
    {
      quorvane::handle<XCAFDoc_Dimension> anAttr;
      return theLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttr) ? anAttr->GetObject() : nullptr;
    }

    //! The steps of one drag of thePrs through the proxy, as the item runs them.
    void Drag(const quorvane::handle<Tavrix_Presentation>& thePrs, const NCollection_Vec2<int>& theFrom,
              const NCollection_Vec2<int>& theTo, bool theToAbort = false)
    {
      Proxy()->myPresentation = thePrs;
      Proxy()->DragObject(Document(), Context(), View(), Proxy(), theFrom, theFrom, AIS_DragAction_Start);
      Proxy()->DragObject(Document(), Context(), View(), Proxy(), theFrom, theTo, AIS_DragAction_Update);
      if (theToAbort)
      {
        Proxy()->DragObject(Document(), Context(), View(), Proxy(), theFrom, theTo, AIS_DragAction_Abort);
        return;
      }
      Proxy()->DragObject(Document(), Context(), View(), Proxy(), theFrom, theTo, AIS_DragAction_Stop);
    }
  };
}

// A drag moves the text by the mouse's way in the plane facing the screen
// and stores the new place, marked set, in the dimension's object.
TEST_F(PmiDragTest, TheDraggedTextIsStoredInTheDocument)
{
  ASSERT_FALSE(Proxy().IsNull());
  View()->SetProj(V3d_Zpos);
  View()->SetSize(200.0);
  TDF_Label aLabel;
  const quorvane::handle<Tavrix_Dimension> aDim = Dimension(nullptr, aLabel);
  const gp_Pnt aStart = aDim->TextPosition();
  Drag(aDim, NCollection_Vec2<int>(100, 100), NCollection_Vec2<int>(132, 84));
  EXPECT_TRUE(Proxy()->myPresentation.IsNull()) << "let go at the end";
  const gp_Pnt aMoved = aDim->TextPosition();
  // 320 pixels across 200 units seen from +Z: 32 right, 16 up is 20 along X and 10 along Y
  EXPECT_NEAR(aMoved.X() - aStart.X(), 20.0, 0.5);
  EXPECT_NEAR(aMoved.Y() - aStart.Y(), 10.0, 0.5);
  EXPECT_NEAR(aMoved.Z() - aStart.Z(), 0.0, 1.0e-6);
  const quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = Stored(aLabel);
  ASSERT_FALSE(anObject.IsNull());
  EXPECT_TRUE(anObject->HasTextPoint());
  EXPECT_TRUE(anObject->GetPointTextAttach().IsEqual(aMoved, 1.0e-9));
}

// The edge cases of the proxy, each on a fresh presentation.
TEST_F(PmiDragTest, StillDragsAbortsAndOthers)
{
  const gp_Pnt aStored(3.0, 4.0, 5.0);
  const NCollection_Vec2<int> aPixel(120, 90), anOther(160, 60);

  // equal pixels on a dimension with a stored text point: the text goes there and is written back
  TDF_Label aLabel;
  const quorvane::handle<Tavrix_Dimension> aDim = Dimension(&aStored, aLabel);
  Drag(aDim, aPixel, aPixel);
  EXPECT_TRUE(aDim->TextPosition().IsEqual(aStored, 1.0e-6));
  EXPECT_TRUE(Stored(aLabel)->GetPointTextAttach().IsEqual(aStored, 1.0e-6));

  // abort: back where it started, and the stop that follows writes that place
  TDF_Label anAborted;
  const quorvane::handle<Tavrix_Dimension> aDim2 = Dimension(nullptr, anAborted);
  const gp_Pnt aStart = aDim2->TextPosition();
  Proxy()->myPresentation = aDim2;
  Proxy()->DragObject(Document(), Context(), View(), Proxy(), aPixel, aPixel, AIS_DragAction_Start);
  Proxy()->DragObject(Document(), Context(), View(), Proxy(), aPixel, anOther, AIS_DragAction_Update);
  EXPECT_FALSE(aDim2->TextPosition().IsEqual(aStart, 1.0e-6));
  Proxy()->DragObject(Document(), Context(), View(), Proxy(), aPixel, aPixel, AIS_DragAction_Update);
  Proxy()->DragObject(Document(), Context(), View(), Proxy(), aPixel, aPixel, AIS_DragAction_Stop);
  EXPECT_TRUE(aDim2->TextPosition().IsEqual(aStart, 1.0e-6));
  EXPECT_TRUE(Stored(anAborted)->HasTextPoint());
  EXPECT_TRUE(Stored(anAborted)->GetPointTextAttach().IsEqual(aStart, 1.0e-6));

  // another dragged object: the presentation is let go, nothing moves
  Proxy()->myPresentation = aDim2;
  Proxy()->DragObject(Document(), Context(), View(), new AIS_Shape(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape()), aPixel,
                      anOther, AIS_DragAction_Update);
  EXPECT_TRUE(Proxy()->myPresentation.IsNull());
  EXPECT_TRUE(aDim2->TextPosition().IsEqual(aStart, 1.0e-6));

  // a note: a still drag leaves it, a stop writes nothing
  const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(Main());
  const TDF_Label aNoteLabel = aNotes->CreateComment("", "", "note")->Label();
  const quorvane::handle<Tavrix_Info> aNote = new Tavrix_Info();
  aNote->SetName(TDF_Tool::Entry(aNoteLabel));
  aNote->SetText("note");
  aNote->SetTextPosition(gp_Pnt(1.0, 1.0, 1.0), false);
  Context()->Display(aNote, false);
  const gp_Pnt aNoteStart = aNote->TextPosition();
  Drag(aNote, aPixel, aPixel);
  EXPECT_TRUE(aNote->TextPosition().IsEqual(aNoteStart, 1.0e-6));
  EXPECT_TRUE(XCAFDoc_Note::Get(aNoteLabel)->GetObject().IsNull() || !XCAFDoc_Note::Get(aNoteLabel)->GetObject()->HasPointText());
}
