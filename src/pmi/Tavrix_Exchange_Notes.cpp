// Notes, saved views and tessellated PMI of the document.
#include <Tavrix_Exchange.h>

#include <NCollection_Map.hxx>
#include <TColStd_ListOfAsciiString.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_Info.h>
#include <Tavrix_Tessellated.h>
#include <XCAFDoc.hxx>
#include <XCAFDoc_AssemblyItemRef.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_GraphNode.hxx>
#include <XCAFDoc_NoteBalloon.hxx>
#include <XCAFDoc_NoteComment.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>

namespace
{
  //! The note joins theParent above its frame on the left, or below when that place is taken.
  void attachTo(const quorvane::handle<Tavrix_Presentation>& theParent, const quorvane::handle<Tavrix_Info>& theNote)
  {
    const Tavrix_TypeOfPosition aPosition =
      theParent->HasChild(Tavrix_TOP_TopLeft) ? Tavrix_TOP_Left : Tavrix_TOP_TopLeft;
    theParent->AddChild(theNote, aPosition, NCollection_Vec2<double>(0.0, 0.0));
  }
}

NCollection_Sequence<TDF_Label> Tavrix_Exchange::noteReferences(const TDF_Label& theNote) const
{
  NCollection_Sequence<TDF_Label> aLabels;
  quorvane::handle<XCAFDoc_GraphNode> aNode;
  if (myDocument.IsNull() || !theNote.FindAttribute(XCAFDoc::NoteRefGUID(), aNode))
    return aLabels;
  for (int anIndex = 1; anIndex <= aNode->NbChildren(); ++anIndex)
  {
    const quorvane::handle<XCAFDoc_GraphNode> aChild = aNode->GetChild(anIndex);
    if (aChild.IsNull() || aChild->Label().IsNull())
      continue;
    const quorvane::handle<XCAFDoc_AssemblyItemRef> aRef = XCAFDoc_AssemblyItemRef::Get(aChild->Label());
    TDF_Label aLabel;
    if (!aRef.IsNull() && !aRef->GetItem().GetPath().IsEmpty())
      TDF_Tool::Label(myDocument->GetData(), aRef->GetItem().GetPath().First(), aLabel, Standard_False);
    aLabels.Append(aLabel);
  }
  return aLabels;
}

bool Tavrix_Exchange::ImportNotes()
{
  if (myDocument.IsNull())
    return false;
  myNotes.Clear();
  const quorvane::handle<XCAFDoc_NotesTool> aTool = XCAFDoc_DocumentTool::NotesTool(myDocument->Main());
  TDF_LabelSequence aNotes;
  if (!aTool.IsNull())
    aTool->GetNotes(aNotes);
  for (TDF_LabelSequence::Iterator anIter(aNotes); anIter.More(); anIter.Next())
  {
    const quorvane::handle<Tavrix_Info> aNote = ParseNote(anIter.Value());
    if (!aNote.IsNull())
      myNotes.Add(TDF_Tool::Entry(anIter.Value()), aNote);
  }
  return !myNotes.IsEmpty();
}

quorvane::handle<Tavrix_Info> Tavrix_Exchange::ParseNote(const TDF_Label& theNote)
{
  quorvane::handle<XCAFDoc_GraphNode> aNode;
  const quorvane::handle<XCAFDoc_Note> aNoteAttribute = XCAFDoc_Note::Get(theNote);
  if (myDocument.IsNull() || !theNote.FindAttribute(XCAFDoc::NoteRefGUID(), aNode))
    return quorvane::handle<Tavrix_Info>();
  quorvane::handle<Tavrix_Info> aNote = new Tavrix_Info();
  aNote->SetName(TDF_Tool::Entry(theNote));
  bool isAttached = false;
  const NCollection_Sequence<TDF_Label> aReferences = noteReferences(theNote);
  for (NCollection_Sequence<TDF_Label>::Iterator anIter(aReferences); anIter.More(); anIter.Next())
  {
    const TDF_Label& aLabel = anIter.Value();
    if (aLabel.IsNull())
      continue;
    if (XCAFDoc_ShapeTool::IsShape(aLabel))
    {
      const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel);
      if (!aShape.IsNull())
      {
        aNote->SetPosition(aShape);
        aNote->SetTextPosition(aNote->Position(), false);
        AddForSelection(aNote, Tavrix_TypeOfShapes(0), aShape);
      }
    }
    // A note on an item that was not imported stands alone, with its frame and line.
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(aLabel);
    if ((aLabel.IsAttribute(XCAFDoc_Datum::GetID()) || aLabel.IsAttribute(XCAFDoc_GeomTolerance::GetID()))
        && myAnnotations.Contains(anEntry))
    {
      attachTo(myAnnotations.FindFromKey(anEntry), aNote);
      isAttached = true;
    }
    if (aLabel.IsAttribute(XCAFDoc_Dimension::GetID()) && myDimensions.Contains(anEntry))
    {
      attachTo(myDimensions.FindFromKey(anEntry), aNote);
      isAttached = true;
    }
  }
  const quorvane::handle<XCAFNoteObjects_NoteObject> anObject =
    aNoteAttribute.IsNull() ? quorvane::handle<XCAFNoteObjects_NoteObject>() : aNoteAttribute->GetObject();
  if (!anObject.IsNull())
  {
    if (anObject->HasPlane())
      aNote->SetPlane(anObject->GetPlane());
    if (anObject->HasPoint())
      aNote->SetPosition(anObject->GetPoint());
    if (anObject->HasPointText())
      aNote->SetTextPosition(anObject->GetPointText(), false);
  }
  const quorvane::handle<XCAFDoc_NoteBalloon> aBalloon = XCAFDoc_NoteBalloon::Get(theNote);
  const quorvane::handle<XCAFDoc_NoteComment> aComment = XCAFDoc_NoteComment::Get(theNote);
  if (!aBalloon.IsNull())
  {
    aNote->SetBorder(Tavrix_TOB_Circle);
    aNote->SetText(aBalloon->Comment());
  }
  else if (!aComment.IsNull())
  {
    aNote->SetText(aComment->Comment());
    aNote->SetBorder(isAttached ? Tavrix_TOB_None : Tavrix_TOB_Rectangle);
    if (!isAttached)
      aNote->SetToDrawLine(true);
  }
  return aNote;
}

bool Tavrix_Exchange::ImportViews()
{
  if (myDocument.IsNull() || myViewTool.IsNull())
    return false;
  myViews.Clear();
  TDF_LabelSequence aViews;
  myViewTool->GetViewLabels(aViews);
  for (TDF_LabelSequence::Iterator anIter(aViews); anIter.More(); anIter.Next())
  {
    quorvane::handle<XCAFDoc_View> anAttribute;
    if (!anIter.Value().FindAttribute(XCAFDoc_View::GetID(), anAttribute))
      continue;
    const quorvane::handle<XCAFView_Object> anObject = anAttribute->GetObject();
    if (anObject.IsNull())
      continue;
    Tavrix_ViewParameters aView;
    aView.ViewDirection = anObject->ViewDirection();
    aView.UpDirection = anObject->UpDirection();
    aView.ProjectionPoint = anObject->ProjectionPoint();
    const int aType = int(anObject->Type());
    aView.ProjectionType = aType == 1 || aType == 2 ? aType : 0;
    aView.ZoomFactor = anObject->ZoomFactor();
    aView.WindowHorizontalSize = anObject->WindowHorizontalSize();
    aView.WindowVerticalSize = anObject->WindowVerticalSize();
    aView.BackPlaneDistance = anObject->BackPlaneDistance();
    aView.FrontPlaneDistance = anObject->FrontPlaneDistance();
    aView.HasBackPlaneClipping = anObject->HasBackPlaneClipping();
    aView.HasFrontPlaneClipping = anObject->HasFrontPlaneClipping();
    aView.ClippingExpression = anObject->ClippingExpression();
    TDF_LabelSequence aPlanes;
    if (!myClippingPlaneTool.IsNull() && myViewTool->GetRefClippingPlaneLabel(anIter.Value(), aPlanes))
    {
      for (TDF_LabelSequence::Iterator aPlaneIter(aPlanes); aPlaneIter.More(); aPlaneIter.Next())
      {
        Tavrix_ClippingPlanesParameters aPlane;
        Standard_Boolean isCapping = Standard_False;
        if (myClippingPlaneTool->GetClippingPlane(aPlaneIter.Value(), aPlane.Plane, aPlane.Name, isCapping))
        {
          aPlane.Capping = isCapping;
          aView.ClippingPlanes.Append(aPlane);
        }
      }
    }
    myViews.Add(TDF_Tool::Entry(anIter.Value()), aView);
  }
  return !myViews.IsEmpty();
}

template <class TheAttribute>
quorvane::handle<Tavrix_Tessellated> Tavrix_Exchange::parseTessellated(const TDF_Label& theLabel)
{
  quorvane::handle<TheAttribute> anAttribute;
  if (!theLabel.FindAttribute(TheAttribute::GetID(), anAttribute))
    return quorvane::handle<Tavrix_Tessellated>();
  const auto anObject = anAttribute->GetObject();
  if (anObject.IsNull() || anObject->GetPresentation().IsNull())
    return quorvane::handle<Tavrix_Tessellated>();
  quorvane::handle<Tavrix_Tessellated> aTessellated =
    new Tavrix_Tessellated(anObject->GetPresentation(), TDF_Tool::Entry(theLabel));
  TDF_LabelSequence aFirst, aSecond;
  XCAFDoc_DimTolTool::GetRefShapeLabel(theLabel, aFirst, aSecond);
  for (int aList = 0; aList < 2; ++aList)
  {
    for (TDF_LabelSequence::Iterator anIter(aList == 0 ? aFirst : aSecond); anIter.More(); anIter.Next())
      AddForSelection(aTessellated, Tavrix_TypeOfShapes(0), XCAFDoc_ShapeTool::GetShape(anIter.Value()));
  }
  return aTessellated;
}

quorvane::handle<Tavrix_Selectable> Tavrix_Exchange::parseTessellatedTolerance(const TDF_Label& theLabel)
{
  const quorvane::handle<Tavrix_Tessellated> aTessellated = parseTessellated<XCAFDoc_GeomTolerance>(theLabel);
  TDF_LabelSequence aDatums;
  if (aTessellated.IsNull() || myDimTolTool.IsNull()
      || !myDimTolTool->GetDatumWithObjectOfTolerLabels(theLabel, aDatums))
    return aTessellated;
  for (int anIndex = 1; anIndex <= aDatums.Length(); ++anIndex)
  {
    TDF_LabelSequence aFirst, aSecond;
    XCAFDoc_DimTolTool::GetRefShapeLabel(aDatums.Value(anIndex), aFirst, aSecond);
    for (TDF_LabelSequence::Iterator anIter(aFirst); anIter.More(); anIter.Next())
      AddForSelection(aTessellated, Tavrix_TypeOfShapes(anIndex), XCAFDoc_ShapeTool::GetShape(anIter.Value()));
  }
  return aTessellated;
}

quorvane::handle<Tavrix_Selectable> Tavrix_Exchange::parseTessellatedNote(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_Note> aNote = XCAFDoc_NoteComment::Get(theLabel);
  if (aNote.IsNull())
    aNote = XCAFDoc_NoteBalloon::Get(theLabel);
  if (aNote.IsNull())
    return quorvane::handle<Tavrix_Selectable>();
  const quorvane::handle<XCAFNoteObjects_NoteObject> anObject = aNote->GetObject();
  if (anObject.IsNull() || anObject->GetPresentation().IsNull())
    return quorvane::handle<Tavrix_Selectable>();
  quorvane::handle<Tavrix_Tessellated> aTessellated =
    new Tavrix_Tessellated(anObject->GetPresentation(), TDF_Tool::Entry(theLabel));
  const NCollection_Sequence<TDF_Label> aReferences = noteReferences(theLabel);
  for (NCollection_Sequence<TDF_Label>::Iterator anIter(aReferences); anIter.More(); anIter.Next())
  {
    if (!anIter.Value().IsNull() && XCAFDoc_ShapeTool::IsShape(anIter.Value()))
      AddForSelection(aTessellated, Tavrix_TypeOfShapes(0), XCAFDoc_ShapeTool::GetShape(anIter.Value()));
  }
  return aTessellated;
}

quorvane::handle<Tavrix_Selectable> Tavrix_Exchange::ParseTessellated(const TDF_Label& theLabel)
{
  if (theLabel.IsAttribute(XCAFDoc_Dimension::GetID()))
    return parseTessellated<XCAFDoc_Dimension>(theLabel);
  if (theLabel.IsAttribute(XCAFDoc_Datum::GetID()))
    return parseTessellated<XCAFDoc_Datum>(theLabel);
  if (theLabel.IsAttribute(XCAFDoc_GeomTolerance::GetID()))
    return parseTessellatedTolerance(theLabel);
  return parseTessellatedNote(theLabel);
}

bool Tavrix_Exchange::ImportTessellated()
{
  if (myDocument.IsNull() || myDimTolTool.IsNull())
    return false;
  myTessellatedPMI.Clear();
  TDF_LabelSequence aLabels;
  myDimTolTool->GetDimensionLabels(aLabels);
  for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
  {
    const quorvane::handle<Tavrix_Tessellated> anObject = parseTessellated<XCAFDoc_Dimension>(anIter.Value());
    if (!anObject.IsNull())
      myTessellatedPMI.Bind(TDF_Tool::Entry(anIter.Value()), anObject);
  }
  aLabels.Clear();
  myDimTolTool->GetGeomToleranceLabels(aLabels);
  for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
  {
    const auto anObject = quorvane::handle<Tavrix_Tessellated>::DownCast(parseTessellatedTolerance(anIter.Value()));
    if (!anObject.IsNull())
      myTessellatedPMI.Bind(TDF_Tool::Entry(anIter.Value()), anObject);
  }
  aLabels.Clear();
  myDimTolTool->GetDatumLabels(aLabels);
  NCollection_Map<TCollection_AsciiString> aNames;
  for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
  {
    quorvane::handle<XCAFDoc_Datum> anAttribute;
    if (!anIter.Value().FindAttribute(XCAFDoc_Datum::GetID(), anAttribute) || anAttribute->GetObject().IsNull()
        || anAttribute->GetObject()->GetPresentation().IsNull())
      continue;
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(anIter.Value());
    // A datum without presentation name is keyed by its entry, so it is never taken for another.
    const quorvane::handle<TCollection_HAsciiString> aName = anAttribute->GetObject()->GetPresentationName();
    if (!aNames.Add(aName.IsNull() ? TCollection_AsciiString("#") + anEntry : aName->String()))
      continue;
    const quorvane::handle<Tavrix_Tessellated> anObject = parseTessellated<XCAFDoc_Datum>(anIter.Value());
    if (!anObject.IsNull())
      myTessellatedPMI.Bind(anEntry, anObject);
  }
  const quorvane::handle<XCAFDoc_NotesTool> aNotesTool = XCAFDoc_DocumentTool::NotesTool(myDocument->Main());
  aLabels.Clear();
  if (!aNotesTool.IsNull())
    aNotesTool->GetNotes(aLabels);
  for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
  {
    const auto anObject = quorvane::handle<Tavrix_Tessellated>::DownCast(parseTessellatedNote(anIter.Value()));
    if (!anObject.IsNull())
      myTessellatedPMI.Bind(TDF_Tool::Entry(anIter.Value()), anObject);
  }
  return !myTessellatedPMI.IsEmpty();
}
