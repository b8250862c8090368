#ifndef Fuzz_PmiDocument_HeaderFile
#define Fuzz_PmiDocument_HeaderFile

// The body of the PMI document fuzz target, shared with the test that
// replays its corpus: bytes build an XCAF document (shapes; dimensions,
// datums, datum targets and tolerances with any numbers, types and
// references; notes; saved views), then the GD&T importer brings in every
// kind twice, the viewer's PMI controller imports it as the import task
// does, the show command shows every kind and then the kinds the input
// picks, each saved view is applied, one text is dragged through the drag
// proxy, and the PMI shape builder stores every item it can build as a
// shape in the document, which is saved and read back. A kernel exception
// out of an import or a build is a finding, and so are a map entry that is
// not named after its key, a command that fails, a valid presentation left
// hidden by the show command, a view showing other PMI than it refers to,
// a dragged text stored elsewhere than shown or not read back, a stored
// shape that is not valid and a stored shape the reader of the saved
// document does not find again.

#include "Fuzz_ApplyView.hxx"
#include "Fuzz_Tools.hxx"

#include <CmdApplyView.h>
#include <CmdShowHidePmi.h>
#include <PmiController.h>
#include <PmiDraggableProxy.h>
#include <ZelDocument.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_Info.h>
#include <Tavrix_ShapeBuilder.h>
#include <Tavrix_Tessellated.h>
#include <TDF_Tool.hxx>
#include <Graphic3d_Camera.hxx>
#include <NCollection_Map.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <vector>

namespace Fuzz_PmiDocument
{
  //! Reads the input front to back; past its end every read gives 0.
  class Bytes
  {
  public:
    Bytes(const std::uint8_t* theData, std::size_t theSize) : myData(theData), mySize(theSize) {}
    bool More() const { return myPos < mySize; }
    int Byte() { return More() ? myData[myPos++] : 0; }
    //! A raw double (any bit pattern: NaN, infinities, 1e308) when the flag byte is odd, else a small number.
    double Real()
    {
      if ((Byte() & 1) == 0)
        return double(Byte()) - 64.0;
      double aValue = 0.0;
      unsigned char aRaw[sizeof(double)] = {};
      for (unsigned char& aByte : aRaw)
        aByte = std::uint8_t(Byte());
      std::memcpy(&aValue, aRaw, sizeof(double));
      return aValue;
    }
    gp_Pnt Point() { return gp_Pnt(Real(), Real(), Real()); }

  private:
    const std::uint8_t* myData;
    std::size_t mySize;
    std::size_t myPos = 0;
  };

  inline TopoDS_Shape shapeOf(int theKind, double theX)
  {
    switch (theKind % 3)
    {
      case 0: return BRepPrimAPI_MakeBox(gp_Pnt(theX, 0, 0), 2.0, 3.0, 4.0).Shape();
      case 1: return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(theX, 0, 0), gp::DZ()), 2.0, 5.0).Shape();
      default: return BRepBuilderAPI_MakeVertex(gp_Pnt(theX, 1.0, 0.0)).Vertex();
    }
  }

  //! Some of the given labels, picked by the input.
  inline TDF_LabelSequence pick(Bytes& theIn, const TDF_LabelSequence& theFrom)
  {
    TDF_LabelSequence aPicked;
    const int aNb = theIn.Byte() % 4;
    for (int anIndex = 0; anIndex < aNb && !theFrom.IsEmpty(); ++anIndex)
      aPicked.Append(theFrom.Value(1 + theIn.Byte() % theFrom.Length()));
    return aPicked;
  }

  template <class TheObject>
  void placement(Bytes& theIn, const quorvane::handle<TheObject>& theObject)
  {
    const int aFlags = theIn.Byte();
    if (aFlags & 1)
      theObject->SetPoint(theIn.Point());
    if (aFlags & 2)
      theObject->SetPointTextAttach(theIn.Point());
    if (aFlags & 4)
      theObject->SetPlane(gp_Ax2(theIn.Point(), (aFlags & 8) ? gp::DX() : gp::DZ()));
  }

  //! Builds the document the bytes describe.
  inline void Build(Bytes& theIn, const quorvane::handle<TDocStd_Document>& theDocument)
  {
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
    const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(theDocument->Main());
    const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(theDocument->Main());
    const quorvane::handle<XCAFDoc_ViewTool> aViews = XCAFDoc_DocumentTool::ViewTool(theDocument->Main());
    TDF_LabelSequence aShapeLabels, aGdt;
    const int aNbShapes = 1 + theIn.Byte() % 4;
    for (int anIndex = 0; anIndex < aNbShapes; ++anIndex)
    {
      const TDF_Label aLabel = aShapes->AddShape(shapeOf(theIn.Byte(), 10.0 * anIndex), false);
      aShapeLabels.Append(aLabel);
      TDF_LabelSequence aSubs;
      // faces and edges of the part as sub-shapes, so that items refer to them
      for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aLabel), TopAbs_FACE); anExp.More(); anExp.Next())
        aShapeLabels.Append(aShapes->AddSubShape(aLabel, anExp.Current()));
    }
    // at most 64 items, each of a kind the next byte says
    for (int anItem = 0; anItem < 64 && theIn.More(); ++anItem)
    {
      switch (theIn.Byte() % 6)
      {
        case 0:
        {
          const TDF_Label aLabel = aTool->AddDimension();
          aTool->SetDimension(pick(theIn, aShapeLabels), pick(theIn, aShapeLabels), aLabel);
          quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
          anObject->SetType(XCAFDimTolObjects_DimensionType(theIn.Byte() % 33));
          anObject->SetValue(theIn.Real());
          if (theIn.Byte() & 1)
          {
            anObject->SetLowerTolValue(theIn.Real());
            anObject->SetUpperTolValue(theIn.Real());
          }
          if (theIn.Byte() & 1)
            anObject->SetPoint2(theIn.Point());
          placement(theIn, anObject);
          quorvane::handle<XCAFDoc_Dimension> anAttribute;
          if (aLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttribute))
            anAttribute->SetObject(anObject);
          aGdt.Append(aLabel);
          break;
        }
        case 1:
        case 2:
        {
          const TDF_Label aLabel = aTool->AddDatum();
          aTool->SetDatum(pick(theIn, aShapeLabels), aLabel);
          quorvane::handle<XCAFDimTolObjects_DatumObject> anObject = new XCAFDimTolObjects_DatumObject();
          const char aName[2] = {char('A' + theIn.Byte() % 4), 0};
          anObject->SetName(new TCollection_HAsciiString(aName));
          if (theIn.Byte() & 1)
          {
            anObject->IsDatumTarget(true);
            anObject->SetDatumTargetType(XCAFDimTolObjects_DatumTargetType(theIn.Byte() % 7));
            anObject->SetDatumTargetNumber(theIn.Byte() - 8);
            anObject->SetDatumTargetLength(theIn.Real());
            anObject->SetDatumTargetWidth(theIn.Real());
          }
          placement(theIn, anObject);
          quorvane::handle<XCAFDoc_Datum> anAttribute;
          if (aLabel.FindAttribute(XCAFDoc_Datum::GetID(), anAttribute))
            anAttribute->SetObject(anObject);
          aGdt.Append(aLabel);
          break;
        }
        case 3:
        {
          const TDF_Label aLabel = aTool->AddGeomTolerance();
          aTool->SetGeomTolerance(pick(theIn, aShapeLabels), aLabel);
          quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> anObject =
            new XCAFDimTolObjects_GeomToleranceObject();
          anObject->SetType(XCAFDimTolObjects_GeomToleranceType(theIn.Byte() % 17));
          anObject->SetTypeOfValue(XCAFDimTolObjects_GeomToleranceTypeValue(theIn.Byte() % 3));
          anObject->SetValue(theIn.Real());
          anObject->SetZoneModifier(XCAFDimTolObjects_GeomToleranceZoneModif(theIn.Byte() % 4));
          for (int aNb = theIn.Byte() % 5; aNb > 0; --aNb)
            anObject->AddModifier(XCAFDimTolObjects_GeomToleranceModif(theIn.Byte() % 17));
          placement(theIn, anObject);
          quorvane::handle<XCAFDoc_GeomTolerance> anAttribute;
          if (aLabel.FindAttribute(XCAFDoc_GeomTolerance::GetID(), anAttribute))
            anAttribute->SetObject(anObject);
          TDF_LabelSequence aDatums;
          aTool->GetDatumLabels(aDatums);
          const TDF_LabelSequence aUsed = pick(theIn, aDatums);
          for (TDF_LabelSequence::Iterator anIter(aUsed); anIter.More(); anIter.Next())
            aTool->SetDatumToGeomTol(anIter.Value(), aLabel);
          aGdt.Append(aLabel);
          break;
        }
        case 4:
        {
          const quorvane::handle<XCAFDoc_Note> aNote =
            (theIn.Byte() & 1) ? aNotes->CreateBalloon("fuzz", "", "n") : aNotes->CreateComment("fuzz", "", "n");
          TDF_LabelSequence anAll = aShapeLabels;
          anAll.Append(aGdt);
          const TDF_LabelSequence aItems = pick(theIn, anAll);
          for (TDF_LabelSequence::Iterator anIter(aItems); anIter.More(); anIter.Next())
            aNotes->AddNote(aNote->Label(), anIter.Value());
          break;
        }
        default:
        {
          const TDF_Label aLabel = aViews->AddView();
          quorvane::handle<XCAFView_Object> aView = new XCAFView_Object();
          aView->SetType(XCAFView_ProjectionType(theIn.Byte() % 4));
          aView->SetZoomFactor(theIn.Real());
          aView->SetProjectionPoint(theIn.Point());
          quorvane::handle<XCAFDoc_View> anAttribute;
          if (aLabel.FindAttribute(XCAFDoc_View::GetID(), anAttribute))
            anAttribute->SetObject(aView);
          aViews->SetView(pick(theIn, aShapeLabels), pick(theIn, aGdt), aLabel);
          break;
        }
      }
    }
  }

  template <class TheMap>
  int checkNames(const TheMap& theMap)
  {
    for (typename TheMap::Iterator anIter(theMap); anIter.More(); anIter.Next())
    {
      // A tolerance merged into another frame is found under its own entry
      // too, naming the frame's first entry, which maps to the same object.
      if (anIter.Value().IsNull() || !theMap.Contains(anIter.Value()->Name())
          || theMap.FindFromKey(anIter.Value()->Name()) != anIter.Value())
        Fuzz_Tools::Fail("every imported object is named after its entry");
    }
    return theMap.Extent();
  }

  //! What the input asks of the viewer: read backwards from its last bytes,
  //! so that the document it describes stays the same.
  class Controls
  {
  public:
    Controls(const std::uint8_t* theData, std::size_t theSize) : myData(theData), myLeft(theSize) {}
    int Byte() { return myLeft > 0 ? myData[--myLeft] : 0; }
    //! -1 (leave), 0 (hide) or 1 (show).
    int Flag() { return Byte() % 3 - 1; }

  private:
    const std::uint8_t* myData;
    std::size_t myLeft;
  };

  //! The object in the document behind a presentation named by its entry;
  //! false when the label holds no dimension, datum or tolerance.
  inline bool StoredTextPoint(const quorvane::handle<TDocStd_Document>& theDocument,
                              const TCollection_AsciiString& theEntry, bool& theHasPoint, gp_Pnt& thePoint)
  {
    TDF_Label aLabel;
    TDF_Tool::Label(theDocument->GetData(), theEntry, aLabel, false);
    if (aLabel.IsNull())
      return false;
    auto aRead = [&](const auto& theObject) {
      if (theObject.IsNull())
        return false;
      theHasPoint = theObject->HasPointText();
      thePoint = theObject->GetPointTextAttach();
      return true;
    };
    quorvane::handle<XCAFDoc_Dimension> aDimension;
    if (aLabel.FindAttribute(XCAFDoc_Dimension::GetID(), aDimension))
      return aRead(aDimension->GetObject());
    quorvane::handle<XCAFDoc_Datum> aDatum;
    if (aLabel.FindAttribute(XCAFDoc_Datum::GetID(), aDatum))
      return aRead(aDatum->GetObject());
    quorvane::handle<XCAFDoc_GeomTolerance> aTolerance;
    if (aLabel.FindAttribute(XCAFDoc_GeomTolerance::GetID(), aTolerance))
      return aRead(aTolerance->GetObject());
    return false;
  }

  inline bool IsFinite(const gp_Pnt& thePoint)
  {
    return std::isfinite(thePoint.X()) && std::isfinite(thePoint.Y()) && std::isfinite(thePoint.Z());
  }

  //! Where a drag left a text in the document: the entry and the point.
  struct DraggedText
  {
    TCollection_AsciiString Entry;
    gp_Pnt Point;
  };

  //! The import task's steps on the application's document.
  inline void ImportIntoController(Fuzz_ApplyView::Item& theItem)
  {
    PmiController& aPmi = *theItem.ItemPmiController();
    const quorvane::handle<ZelDocument>& aDoc = theItem.ItemDocument();
    aPmi.ImportTolerances(aDoc);
    aPmi.ImportDimensions(aDoc, theItem.View());
    aPmi.ImportNotes(aDoc);
    const int aLayer = aPmi.DefinePmiZLayer(theItem.Viewer());
    for (PmiController::DimensionMap::Iterator anIter(aPmi.myDimensions); anIter.More(); anIter.Next())
      anIter.Value()->SetZLayer(aLayer);
    for (PmiController::AnnotationMap::Iterator anIter(aPmi.myAnnotations); anIter.More(); anIter.Next())
      anIter.Value()->SetZLayer(aLayer);
    aPmi.ImportTessellatedShapes(aDoc, aLayer);
    checkNames(aPmi.myDimensions);
    checkNames(aPmi.myAnnotations);
    checkNames(aPmi.myNotes);
  }

  template <class TheMap>
  void checkShown(const AIS_InteractiveContext& theCtx, const TheMap& theMap)
  {
    for (typename TheMap::Iterator anIter(theMap); anIter.More(); anIter.Next())
    {
      if (!anIter.Value().IsNull() && anIter.Value()->IsValid() && !theCtx.IsDisplayed(anIter.Value()))
        Fuzz_Tools::Fail("showing every kind shows every valid presentation");
    }
  }

  //! Every kind shown (tessellated PMI off, so that the semantic kinds show),
  //! then the kinds the input picks.
  inline void ShowAndHide(Controls& theControls, Fuzz_ApplyView::Item& theItem)
  {
    CmdShowHidePmi::DisplayFlags anAll;
    anAll.Dimensions = anAll.Tolerances = anAll.Notes = anAll.Tags = anAll.Sections = 1;
    anAll.Tessellated = 0;
    if (quorvane::handle<CmdShowHidePmi>(new CmdShowHidePmi(&theItem, anAll, true))->Perform() != 0)
      Fuzz_Tools::Fail("the show command shows every kind");
    const PmiController& aPmi = *theItem.ItemPmiController();
    checkShown(*theItem.Context(), aPmi.myDimensions);
    checkShown(*theItem.Context(), aPmi.myAnnotations);
    checkShown(*theItem.Context(), aPmi.myNotes);

    CmdShowHidePmi::DisplayFlags aPicked;
    aPicked.Dimensions = theControls.Flag();
    aPicked.Tolerances = theControls.Flag();
    aPicked.Tessellated = theControls.Flag();
    aPicked.Sections = theControls.Flag();
    aPicked.Notes = theControls.Flag();
    aPicked.Tags = theControls.Flag();
    if (quorvane::handle<CmdShowHidePmi>(new CmdShowHidePmi(&theItem, aPicked, (theControls.Byte() & 1) != 0))
          ->Perform()
        != 0)
      Fuzz_Tools::Fail("the show command shows the kinds asked for");
  }

  //! The presentations of theMap the view refers to by any of their
  //! entries (a merged tolerance shares its frame's presentation).
  template <class TheMap>
  void referredPrs(const TheMap& theMap, const NCollection_Map<TCollection_AsciiString>& theReferred,
                   NCollection_Map<quorvane::handle<AIS_InteractiveObject>>& thePrs)
  {
    for (typename TheMap::Iterator anIter(theMap); anIter.More(); anIter.Next())
    {
      if (!anIter.Value().IsNull() && theReferred.Contains(anIter.Key()))
        thePrs.Add(anIter.Value());
    }
  }

  template <class TheMap>
  void checkViewShows(const AIS_InteractiveContext& theCtx, const TheMap& theMap,
                      const NCollection_Map<quorvane::handle<AIS_InteractiveObject>>& theReferred)
  {
    for (typename TheMap::Iterator anIter(theMap); anIter.More(); anIter.Next())
    {
      if (anIter.Value().IsNull())
        continue;
      const bool isShown = theCtx.DisplayStatus(anIter.Value()) == AIS_DS_Displayed;
      if (isShown != theReferred.Contains(anIter.Value()))
        Fuzz_Tools::Fail("a saved view shows exactly the PMI it refers to");
    }
  }

  //! Applies each saved view of the document.
  inline void ApplyViews(Fuzz_ApplyView::Item& theItem)
  {
    const quorvane::handle<XCAFDoc_ViewTool> aViews =
      XCAFDoc_DocumentTool::ViewTool(theItem.ItemDocument()->Document()->Main());
    TDF_LabelSequence aLabels;
    aViews->GetViewLabels(aLabels);
    const PmiController& aPmi = *theItem.ItemPmiController();
    for (TDF_LabelSequence::Iterator aView(aLabels); aView.More(); aView.Next())
    {
      if (quorvane::handle<CmdApplyView>(new CmdApplyView(&theItem, aView.Value()))->Perform() != 0)
        Fuzz_Tools::Fail("a saved view applies");
      if (!Fuzz_ApplyView::IsDrawable(theItem.View()->Camera()))
        Fuzz_Tools::Fail("a saved view leaves a camera the view can draw with");
      TDF_LabelSequence aReferred;
      aViews->GetRefGDTLabel(aView.Value(), aReferred);
      NCollection_Map<TCollection_AsciiString> anEntries;
      for (TDF_LabelSequence::Iterator anIter(aReferred); anIter.More(); anIter.Next())
        anEntries.Add(TDF_Tool::Entry(anIter.Value()));
      NCollection_Map<quorvane::handle<AIS_InteractiveObject>> aReferredPrs;
      referredPrs(aPmi.myDimensions, anEntries, aReferredPrs);
      referredPrs(aPmi.myAnnotations, anEntries, aReferredPrs);
      checkViewShows(*theItem.Context(), aPmi.myDimensions, aReferredPrs);
      checkViewShows(*theItem.Context(), aPmi.myAnnotations, aReferredPrs);
    }
  }

  //! Drags the text of one dimension or annotation, picked by the input,
  //! from one pixel to another; the place stored in the document (entry
  //! empty when nothing was stored).
  inline DraggedText Drag(Controls& theControls, Fuzz_ApplyView::Item& theItem)
  {
    PmiController& aPmi = *theItem.ItemPmiController();
    DraggedText aDragged;
    const int aNb = aPmi.myDimensions.Extent() + aPmi.myAnnotations.Extent();
    if (aNb == 0)
      return aDragged;
    const int anIndex = theControls.Byte() % aNb;
    const quorvane::handle<Tavrix_Presentation> aPrs =
      anIndex < aPmi.myDimensions.Extent()
        ? quorvane::handle<Tavrix_Presentation>(aPmi.myDimensions.FindFromIndex(anIndex + 1))
        : quorvane::handle<Tavrix_Presentation>(aPmi.myAnnotations.FindFromIndex(anIndex + 1 - aPmi.myDimensions.Extent()));
    // the label the proxy writes to is the one the presentation is named after
    TCollection_AsciiString anEntry = aPrs->Name();
    const quorvane::handle<ZelDocument>& aDoc = theItem.ItemDocument();
    bool hadPoint = false;
    gp_Pnt aBefore;
    if (!StoredTextPoint(aDoc->Document(), anEntry, hadPoint, aBefore))
      anEntry.Clear();
    const quorvane::handle<PmiController::PmiDraggableProxy>& aProxy = aPmi.myDragProxy;
    const NCollection_Vec2<int> aFrom(theControls.Byte() % 64, theControls.Byte() % 48);
    const NCollection_Vec2<int> aTo(theControls.Byte() - 96, theControls.Byte() - 96);
    aProxy->myPresentation = aPrs;
    aProxy->DragObject(aDoc, theItem.Context(), theItem.View(), aProxy, aFrom, aFrom, AIS_DragAction_Start);
    aProxy->DragObject(aDoc, theItem.Context(), theItem.View(), aProxy, aFrom, aTo, AIS_DragAction_Update);
    aProxy->DragObject(aDoc, theItem.Context(), theItem.View(), aProxy, aFrom, aTo, AIS_DragAction_Stop);
    if (!aProxy->myPresentation.IsNull())
      Fuzz_Tools::Fail("the proxy lets the presentation go at the end of a drag");
    bool hasPoint = false;
    gp_Pnt aStored;
    if (anEntry.IsEmpty() || !StoredTextPoint(aDoc->Document(), anEntry, hasPoint, aStored) || !hasPoint)
      return aDragged;
    // a point written by the drag is the one shown
    const gp_Pnt aShown = aPrs->TextPosition();
    const bool isWritten = !hadPoint || !aStored.IsEqual(aBefore, 0.0);
    if (isWritten && IsFinite(aShown) && !aStored.IsEqual(aShown, 1.0e-9 * (1.0 + aShown.XYZ().Modulus())))
      Fuzz_Tools::Fail("a dragged text is stored where it is shown");
    aDragged.Entry = anEntry;
    aDragged.Point = aStored;
    return aDragged;
  }

  //! Builds the document's PMI as shapes and stores them; the saved
  //! document read back holds each of them as tessellated PMI, and the
  //! dragged text where it was left.
  inline void BuildAndSave(const quorvane::handle<TDocStd_Application>& theApp,
                           const quorvane::handle<TDocStd_Document>& theDocument, const DraggedText& theDragged)
  {
    quorvane::handle<Tavrix_ShapeBuilder> aBuilder = new Tavrix_ShapeBuilder(theDocument);
    aBuilder->BuildAndSetAllPMI();
    NCollection_IndexedDataMap<TDF_Label, TopoDS_Shape, TDF_LabelMapHasher> aStored;
    XCAFDoc_DocumentTool::DimTolTool(theDocument->Main())->GetGDTPresentations(aStored);
    for (int anIndex = 1; anIndex <= aStored.Extent(); ++anIndex)
    {
      if (!BRepCheck_Analyzer(aStored.FindFromIndex(anIndex)).IsValid())
        Fuzz_Tools::Fail("every stored PMI shape is valid");
    }
    std::ostringstream anOut;
    TCollection_ExtendedString aMessage;
    if (theApp->SaveAs(theDocument, anOut, aMessage) != PCDM_SS_OK)
      Fuzz_Tools::Fail("a document with PMI shapes is saved");
    // The bytes also write kinds no file holds (a view's projection type 3,
    // datum target types beyond area), which the binary reader refuses as a
    // whole; such a document has nothing to read back.
    std::istringstream anIn(anOut.str());
    quorvane::handle<TDocStd_Document> aRead;
    if (theApp->Open(anIn, aRead) != PCDM_RS_OK)
      return;
    quorvane::handle<Tavrix_Exchange> aReader = new Tavrix_Exchange(aRead);
    aReader->ImportTessellated();
    for (int anIndex = 1; anIndex <= aStored.Extent(); ++anIndex)
    {
      if (!aReader->TessellatedPMI().IsBound(TDF_Tool::Entry(aStored.FindKey(anIndex))))
        Fuzz_Tools::Fail("every stored PMI shape is read back as tessellated PMI");
    }
    bool hasPoint = false;
    gp_Pnt aPoint;
    if (!theDragged.Entry.IsEmpty()
        && (!StoredTextPoint(aRead, theDragged.Entry, hasPoint, aPoint) || !hasPoint
            || (IsFinite(theDragged.Point) && !aPoint.IsEqual(theDragged.Point, 0.0))))
      Fuzz_Tools::Fail("a dragged text is read back where it was left");
    theApp->Close(aRead);
  }

  //! One item for the whole run, never destroyed: the kernel's and Qt's
  //! process-wide objects may go first at exit.
  inline Fuzz_ApplyView::Item& TheItem()
  {
    static Fuzz_ApplyView::Item* THE_ITEM = new Fuzz_ApplyView::Item();
    return *THE_ITEM;
  }

  //! Runs the imports on the document the bytes make; the number of items shown.
  inline int Run(const std::uint8_t* theData, std::size_t theSize)
  {
    Bytes anIn(theData, theSize);
    Controls aControls(theData, theSize);
    Fuzz_ApplyView::Item& anItem = TheItem();
    const quorvane::handle<ZelDocument>& aZelDoc = anItem.ItemDocument();
    aZelDoc->NewDocument();
    anItem.View()->Camera()->Copy(new Graphic3d_Camera());
    const quorvane::handle<TDocStd_Document> aDocument = aZelDoc->Document();
    Build(anIn, aDocument);
    quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDocument);
    int aShown = 0;
    for (int aRun = 0; aRun < 2; ++aRun)
    {
      anExchange->ImportAnnotations();
      anExchange->ImportDimensions();
      anExchange->ImportNotes();
      anExchange->ImportViews();
      anExchange->ImportTessellated();
      aShown = checkNames(anExchange->Dimensions()) + checkNames(anExchange->Annotations())
               + checkNames(anExchange->Notes());
      for (Tavrix_Exchange::DimensionMap::Iterator anIter(anExchange->Dimensions()); anIter.More(); anIter.Next())
        anIter.Value()->IsValid();
      anExchange->Init(aDocument);
    }

    ImportIntoController(anItem);
    ShowAndHide(aControls, anItem);
    ApplyViews(anItem);
    const DraggedText aDragged = Drag(aControls, anItem);
    BuildAndSave(aZelDoc->Application(), aDocument, aDragged);

    // the next input starts from an empty view and controller
    anItem.Context()->RemoveAll(false);
    anItem.ItemPmiController()->Clear();
    return aShown;
  }
}

#endif
