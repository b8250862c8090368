// The document's dimensions, datums, tolerances and notes as presentations
// of the controller's maps; dimensions between meshes measured here.
#include "PmiController.h"

#include <MeasureTool.h>
#include <ZelDocument.h>

#include <Graphic3d_Camera.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_Failure.hxx>
#include <Standard_Type.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_AngularDimension.h>
#include <Tavrix_Annotation.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_Info.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_MessageTool.h>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_Note.hxx>
#include <XCAFDoc_NoteBalloon.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace
{
  const char* const THE_CONTEXT = "Import dimensions";

  void skipped(const TCollection_AsciiString& theEntry, const TCollection_AsciiString& theReason)
  {
    Tavrix_MessageTool::Send(THE_CONTEXT, theReason + " Skipping object for display.", theEntry, Message_Warning);
  }

  //! The name of the datum (or datum target) on theLabel; empty when it carries none.
  TCollection_AsciiString datumName(const TDF_Label& theLabel)
  {
    quorvane::handle<XCAFDoc_Datum> aDatum;
    if (!theLabel.FindAttribute(XCAFDoc_Datum::GetID(), aDatum) || aDatum->GetObject().IsNull()
        || aDatum->GetObject()->GetName().IsNull())
      return TCollection_AsciiString();
    return aDatum->GetObject()->GetName()->String();
  }

  //! theOwner among theObject's owners of theKind, unless it is there already.
  void addOwnerOnce(Tavrix_Selectable& theObject, Tavrix_TypeOfShapes theKind,
                    const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
  {
    if (theObject.Styles()->IsBound(theKind))
      for (NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>::Iterator anIter(
             theObject.AttachmentShapeOwners(theKind));
           anIter.More(); anIter.Next())
        if (anIter.Value() == theOwner)
          return;
    theObject.AddForSelection(theKind, theOwner);
  }

  //! The shapes theDatum refers to, among theFrame's shapes of theKind.
  void addDatumShapes(const quorvane::handle<Tavrix_Exchange>& theExchange, const quorvane::handle<Tavrix_Annotation>& theFrame,
                      Tavrix_TypeOfShapes theKind, const TDF_Label& theDatum)
  {
    TDF_LabelSequence aShapes, aSecond;
    XCAFDoc_DimTolTool::GetRefShapeLabel(theDatum, aShapes, aSecond);
    for (TDF_LabelSequence::Iterator anIter(aShapes); anIter.More(); anIter.Next())
      theExchange->AddForSelection(theFrame, theKind, XCAFDoc_ShapeTool::GetShape(anIter.Value()));
  }

  quorvane::handle<XCAFDoc_DimTolTool> dimTolTool(const quorvane::handle<ZelDocument>& theDoc)
  {
    if (theDoc.IsNull() || theDoc->Document().IsNull())
      return quorvane::handle<XCAFDoc_DimTolTool>();
    return XCAFDoc_DocumentTool::DimTolTool(theDoc->Document()->Main());
  }

  //! The importer of theDoc bound to its XCAF document.
  quorvane::handle<Tavrix_Exchange> boundExchange(const quorvane::handle<ZelDocument>& theDoc)
  {
    if (theDoc.IsNull() || theDoc->Document().IsNull() || theDoc->PmiExchange().IsNull())
      return quorvane::handle<Tavrix_Exchange>();
    const quorvane::handle<Tavrix_Exchange>& anExchange = theDoc->PmiExchange();
    if (anExchange->Document() != theDoc->Document())
      anExchange->Init(theDoc->Document());
    return anExchange;
  }

  //! The presentation of a dimension between shapes of which one has no exact
  //! geometry, measured on the meshes; null for the kinds not measured.
  quorvane::handle<Tavrix_Dimension> measureOnMeshes(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                                     const NCollection_Sequence<TopoDS_Shape>& theShapes,
                                                     const quorvane::handle<V3d_View>& theView,
                                                     const TCollection_AsciiString& theEntry)
  {
    const int aType = int(theObject->GetType());
    const bool isDistance = aType == XCAFDimTolObjects_DimensionType_Location_LinearDistance;
    const bool isAngle = aType == XCAFDimTolObjects_DimensionType_Location_Angular
                         || aType == XCAFDimTolObjects_DimensionType_Size_Angular;
    if (!isDistance && !isAngle)
    {
      skipped(theEntry, "no exact geometry to measure this kind of dimension on.");
      return quorvane::handle<Tavrix_Dimension>();
    }
    // a lone attachment shape gives nothing to measure between
    if (theShapes.Length() < 2 || theShapes.Value(1).IsNull() || theShapes.Value(2).IsNull())
    {
      skipped(theEntry, "a dimension measured on meshes needs two attachment shapes.");
      return quorvane::handle<Tavrix_Dimension>();
    }
    if (isDistance)
    {
      MeasureTool::ShapeShapeDistance aDistance;
      MeasureTool::ComputeDistance(aDistance, theShapes.Value(1), theShapes.Value(2), true);
      return new Tavrix_LinearDimension(theEntry, aDistance.Point1, aDistance.Point2, Tavrix_TOD_Linear);
    }
    gp_Dir aToEye = gp::DZ();
    if (!theView.IsNull() && !theView->Camera().IsNull())
      aToEye = theView->Camera()->Direction().Reversed();
    MeasureTool::ShapeShapeAngle anAngle;
    MeasureTool::ComputeAngle(anAngle, aToEye, theShapes.Value(1), theObject->GetPoint(), theShapes.Value(2),
                              theObject->GetPoint2());
    return new Tavrix_AngularDimension(theEntry, anAngle.Center, anAngle.Point1, anAngle.Point2);
  }

  template <class TheAttribute>
  void addTessellated(const TDF_LabelSequence& theLabels, const quorvane::handle<Prs3d_Drawer>& theDrawer, int theZLayer,
                      PmiController::ShapeSet& theShapes)
  {
    for (TDF_LabelSequence::Iterator anIter(theLabels); anIter.More(); anIter.Next())
    {
      quorvane::handle<TheAttribute> anAttribute;
      if (!anIter.Value().FindAttribute(TheAttribute::GetID(), anAttribute))
        continue;
      // the attribute makes a new object on each call: the shape is kept
      // by value, not by a reference into that temporary
      const auto anObject = anAttribute->GetObject();
      if (anObject.IsNull())
        continue;
      const TopoDS_Shape aShape = anObject->GetPresentation();
      if (aShape.IsNull())
        continue;
      quorvane::handle<AIS_Shape> aPrs = new AIS_Shape(aShape);
      aPrs->SetZLayer(theZLayer);
      aPrs->SetAttributes(theDrawer);
      theShapes.Add(aPrs);
    }
  }
}

bool PmiController::ImportDimensions(const quorvane::handle<ZelDocument>& theDoc,
                                     const quorvane::handle<V3d_View>& theView)
{
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = dimTolTool(theDoc);
  if (aTool.IsNull())
    return false;
  myDimensions.Clear();
  TDF_LabelSequence aLabels;
  aTool->GetDimensionLabels(aLabels);
  for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
  {
    const TDF_Label& aLabel = anIter.Value();
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(aLabel);
    // one bad item never ends the import
    try
    {
      const quorvane::handle<Tavrix_Dimension> aDimension = ParseDimension(theDoc, theView, aLabel);
      if (aDimension.IsNull())
        continue;
      if (aDimension->IsValid())
      {
        if (!myDimensions.Contains(anEntry))
          myDimensions.Add(anEntry, aDimension);
        continue;
      }
      quorvane::handle<XCAFDoc_Dimension> anAttribute;
      if (aLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttribute) && !anAttribute->GetObject().IsNull())
        Message::DefaultMessenger()->Send(
          TCollection_AsciiString("Import dimensions:: cannot create valid Tavrix dimension presentation of type ")
            + int(anAttribute->GetObject()->GetType()) + " for dimension entry " + anEntry,
          Message_Warning);
      else
        Message::DefaultMessenger()->Send(
          "Import dimensions: cannot create valid Tavrix dimension presentation for entry " + anEntry, Message_Warning);
    }
    catch (const Standard_Failure& theFailure)
    {
      skipped(anEntry, TCollection_AsciiString("kernel failure (") + theFailure.GetMessageString() + ").");
    }
  }
  return !myDimensions.IsEmpty();
}

quorvane::handle<Tavrix_Dimension> PmiController::ParseDimension(const quorvane::handle<ZelDocument>& theDoc,
                                                                 const quorvane::handle<V3d_View>& theView,
                                                                 const TDF_Label& theLabel)
{
  const quorvane::handle<Tavrix_Exchange> anExchange = boundExchange(theDoc);
  const TCollection_AsciiString anEntry = TDF_Tool::Entry(theLabel);
  TDF_LabelSequence aFirst, aSecond;
  if (anExchange.IsNull() || !XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, aFirst, aSecond) || aFirst.IsEmpty())
  {
    // nothing of the document is left out without a word
    skipped(anEntry, "no attachment shapes in document object.");
    return quorvane::handle<Tavrix_Dimension>();
  }
  quorvane::handle<XCAFDoc_Dimension> anAttribute;
  if (!theLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttribute) || anAttribute->GetObject().IsNull())
  {
    Message::DefaultMessenger()->Send("Import dimensions: fails to import from invalid XCAF data for entry " + anEntry,
                                      Message_Fail);
    return quorvane::handle<Tavrix_Dimension>();
  }
  const quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = anAttribute->GetObject();
  NCollection_Sequence<TopoDS_Shape> aShapes;
  if (!Tavrix_Exchange::AttachmentShapes(anObject, aFirst, aSecond, aShapes))
  {
    skipped(anEntry, "the attachment shapes of the document object do not fit its type.");
    return quorvane::handle<Tavrix_Dimension>();
  }
  bool isAllExact = true;
  for (NCollection_Sequence<TopoDS_Shape>::Iterator anIter(aShapes); anIter.More(); anIter.Next())
  {
    if (!anIter.Value().IsNull())
      isAllExact = isAllExact && MeasureTool::HasGeometry(anIter.Value());
  }

  quorvane::handle<Tavrix_Dimension> aDimension;
  if (isAllExact)
  {
    // the importer names the entry whenever it makes nothing
    anExchange->ParseDimension(anObject, aFirst, aSecond, aDimension, anEntry);
  }
  else
  {
    if (!Tavrix_Exchange::IsSoundPlacement(*anObject)
        || (anObject->HasPoint2() && !Tavrix_Exchange::IsSoundPoint(anObject->GetPoint2())))
    {
      skipped(anEntry, "non-finite or out-of-range coordinates or values in document object.");
      return aDimension;
    }
    aDimension = measureOnMeshes(anObject, aShapes, theView, anEntry);
    if (aDimension.IsNull())
      return aDimension;
    if (!aDimension->IsValid())
    {
      Message::DefaultMessenger()->Send("Import dimensions: fails to import presentation from object for entry " + anEntry,
                                        Message_Fail);
      return quorvane::handle<Tavrix_Dimension>();
    }
    if (anObject->HasPointText())
      aDimension->SetTextPosition(anObject->GetPointTextAttach(), false);
    if (!Tavrix_Exchange::ParseDimensionValues(aDimension, anObject))
    {
      skipped(anEntry, "the values of the document object cannot be shown.");
      return quorvane::handle<Tavrix_Dimension>();
    }
    for (NCollection_Sequence<TopoDS_Shape>::Iterator anIter(aShapes); anIter.More(); anIter.Next())
      anExchange->AddForSelection(aDimension, Tavrix_TypeOfShapes(0), anIter.Value());
  }
  if (aDimension.IsNull())
    return aDimension;
  const int aPlaces = Tavrix_Exchange::NumberOfPlaces(anExchange->DimTolTool(), theLabel);
  const quorvane::handle<Tavrix_DimensionLabel> aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDimension->Label());
  if (aPlaces >= 2 && !aLabel.IsNull())
  {
    aLabel->myPlaces = TCollection_ExtendedString(TCollection_AsciiString(aPlaces) + "X");
    aLabel->SetToUpdate();
  }
  return aDimension;
}

void PmiController::ImportNotes(const quorvane::handle<ZelDocument>& theDoc)
{
  const quorvane::handle<Tavrix_Exchange> anExchange = boundExchange(theDoc);
  if (anExchange.IsNull())
    return;
  TDF_LabelSequence aLabels;
  XCAFDoc_DocumentTool::NotesTool(theDoc->Document()->Main())->GetNotes(aLabels);
  for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
  {
    const quorvane::handle<XCAFDoc_Note> aNote = XCAFDoc_Note::Get(anIter.Value());
    // balloons are tags
    if (aNote.IsNull() || aNote->IsKind(QRV_TYPE(XCAFDoc_NoteBalloon)))
      continue;
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(anIter.Value());
    try
    {
      const quorvane::handle<Tavrix_Info> aPrs = anExchange->ParseNote(anIter.Value());
      if (aPrs.IsNull())
        continue;
      aPrs->SetName(anEntry);
      if (!myNotes.Contains(anEntry))
        myNotes.Add(anEntry, aPrs);
    }
    catch (const Standard_Failure& theFailure)
    {
      Tavrix_MessageTool::Send("Import notes",
                               TCollection_AsciiString("kernel failure (") + theFailure.GetMessageString()
                                 + "). Skipping object for display.",
                               anEntry, Message_Warning);
    }
  }
}

void PmiController::ImportTolerances(const quorvane::handle<ZelDocument>& theDoc)
{
  const quorvane::handle<Tavrix_Exchange> anExchange = boundExchange(theDoc);
  myAnnotations.Clear();
  if (anExchange.IsNull())
    return;
  anExchange->ImportAnnotations();
  for (Tavrix_Exchange::AnnotationMap::Iterator anIter(anExchange->Annotations()); anIter.More(); anIter.Next())
    myAnnotations.Add(anIter.Key(), anIter.Value());
  bindDatums(theDoc);
  // the datum kinds exist now, and take the style of the shapes the object applies to
  for (AnnotationMap::Iterator anIter(myAnnotations); anIter.More(); anIter.Next())
    if (!anIter.Value().IsNull())
      styleSelection(anIter.Value());
}

void PmiController::bindDatums(const quorvane::handle<ZelDocument>& theDoc)
{
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = dimTolTool(theDoc);
  const quorvane::handle<Tavrix_Exchange> anExchange = boundExchange(theDoc);
  if (aTool.IsNull() || anExchange.IsNull())
    return;
  // The walk keeps one presentation per datum name, not always on the label a frame names:
  // frames find their datums by name.
  NCollection_DataMap<TCollection_AsciiString, NCollection_Sequence<quorvane::handle<Tavrix_Annotation>>> aDatums;
  // the tolerance labels of each object, its own first: merged frames hold the rows of several
  NCollection_IndexedDataMap<quorvane::handle<Tavrix_Annotation>, TDF_LabelSequence> aFrames;
  for (AnnotationMap::Iterator anIter(myAnnotations); anIter.More(); anIter.Next())
  {
    TDF_Label aLabel;
    TDF_Tool::Label(theDoc->Document()->GetData(), anIter.Key(), aLabel, false);
    if (aLabel.IsNull() || anIter.Value().IsNull())
      continue;
    const TCollection_AsciiString aName = datumName(aLabel);
    if (!aName.IsEmpty())
    {
      if (!aDatums.IsBound(aName))
        aDatums.Bind(aName, NCollection_Sequence<quorvane::handle<Tavrix_Annotation>>());
      aDatums.ChangeFind(aName).Append(anIter.Value());
      continue;
    }
    if (!aLabel.IsAttribute(XCAFDoc_GeomTolerance::GetID()))
      continue;
    if (!aFrames.Contains(anIter.Value()))
      aFrames.Add(anIter.Value(), TDF_LabelSequence());
    TDF_LabelSequence& aRows = aFrames.ChangeFromKey(anIter.Value());
    if (anIter.Key() == anIter.Value()->Name())
      aRows.Prepend(aLabel);
    else
      aRows.Append(aLabel);
  }
  for (int anIndex = 1; anIndex <= aFrames.Extent(); ++anIndex)
  {
    const quorvane::handle<Tavrix_Annotation>& aFrame = aFrames.FindKey(anIndex);
    // ranked as the importer ranks the datum shapes of the first row: a new name takes the next kind
    NCollection_DataMap<TCollection_AsciiString, int> aRanks;
    bool isFirstRow = true;
    for (TDF_LabelSequence::Iterator aRow(aFrames.FindFromIndex(anIndex)); aRow.More(); aRow.Next(), isFirstRow = false)
    {
      TDF_LabelSequence aDatumLabels;
      aTool->GetDatumOfTolerLabels(aRow.Value(), aDatumLabels);
      for (TDF_LabelSequence::Iterator aDatum(aDatumLabels); aDatum.More(); aDatum.Next())
      {
        const TCollection_AsciiString aName = datumName(aDatum.Value());
        if (aName.IsEmpty())
          continue;
        int aRank = 0;
        if (!aRanks.Find(aName, aRank))
        {
          aRank = aRanks.Extent() + 1;
          aRanks.Bind(aName, aRank);
          // the importer gave the frame the datums' shapes of its first row only
          if (!isFirstRow)
            addDatumShapes(anExchange, aFrame, Tavrix_TypeOfShapes(aRank), aDatum.Value());
        }
        const NCollection_Sequence<quorvane::handle<Tavrix_Annotation>>* aPrs = aDatums.Seek(aName);
        for (int aNb = 1; aPrs != nullptr && aNb <= aPrs->Length(); ++aNb)
          addOwnerOnce(*aFrame, Tavrix_TypeOfShapes(aRank), aPrs->Value(aNb)->WholeOwner());
      }
    }
    for (Tavrix_Selectable::StyleMap::Iterator aKind(*aFrame->Styles()); aKind.More(); aKind.Next())
      aFrame->SetShapeSelectionEnabled(aKind.Key(), true);
  }
}

void PmiController::ImportTessellatedShapes(const quorvane::handle<ZelDocument>& theDoc, int theZLayer)
{
  myDimensionShapes.Clear();
  myToleranceShapes.Clear();
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = dimTolTool(theDoc);
  if (aTool.IsNull())
    return;
  TDF_LabelSequence aDimensions, aTolerances, aDatums;
  aTool->GetDimensionLabels(aDimensions);
  aTool->GetGeomToleranceLabels(aTolerances);
  aTool->GetDatumLabels(aDatums);
  addTessellated<XCAFDoc_Dimension>(aDimensions, myPmiDrawer, theZLayer, myDimensionShapes);
  addTessellated<XCAFDoc_GeomTolerance>(aTolerances, myPmiDrawer, theZLayer, myToleranceShapes);
  addTessellated<XCAFDoc_Datum>(aDatums, myPmiDrawer, theZLayer, myToleranceShapes);
}
