#include <XCAFDoc_ViewTool.hxx>

#include <TDF_ChildIterator.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_GraphLinks.pxx>
#include <XCAFDoc_View.hxx>

const Standard_GUID& XCAFDoc_ViewTool::GetID()
{
  static const Standard_GUID THE_ID("20D73581-904C-4BA5-A0F3-C8DEDE446F9E");
  return THE_ID;
}

quorvane::handle<XCAFDoc_ViewTool> XCAFDoc_ViewTool::Set(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_ViewTool> aTool;
  if (!theLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_ViewTool();
    theLabel.AddAttribute(aTool);
  }
  return aTool;
}

Standard_Boolean XCAFDoc_ViewTool::IsView(const TDF_Label& theLabel) const
{
  return !theLabel.IsNull() && theLabel.Father() == Label() && theLabel.IsAttribute(XCAFDoc_View::GetID());
}

void XCAFDoc_ViewTool::GetViewLabels(TDF_LabelSequence& theLabels) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    if (IsView(anIt.Value()))
      theLabels.Append(anIt.Value());
  }
}

TDF_Label XCAFDoc_ViewTool::AddView()
{
  const TDF_Label aLabel = Label().NewChild();
  XCAFDoc_View::Set(aLabel);
  return aLabel;
}

void XCAFDoc_ViewTool::RemoveView(const TDF_Label& theViewLabel)
{
  if (IsView(theViewLabel))
    theViewLabel.ForgetAllAttributes(Standard_True);
}

void XCAFDoc_ViewTool::refer(const TDF_Label& theView, const TDF_LabelSequence& theItems, const Standard_GUID& theID) const
{
  const quorvane::handle<XCAFDoc_GraphNode> aNode = XCAFDoc_GraphLinks::Node(theView, theID);
  if (!aNode.IsNull())
  {
    while (aNode->NbChildren() > 0)
      aNode->UnSetChild(1);
  }
  for (TDF_LabelSequence::Iterator anIt(theItems); anIt.More(); anIt.Next())
    XCAFDoc_GraphLinks::Link(theView, anIt.Value(), theID);
}

void XCAFDoc_ViewTool::SetView(const TDF_LabelSequence& theShapes,
                               const TDF_LabelSequence& theGDTs,
                               const TDF_LabelSequence& theClippingPlanes,
                               const TDF_LabelSequence& theNotes,
                               const TDF_LabelSequence& theAnnotations,
                               const TDF_Label& theViewLabel) const
{
  if (!IsView(theViewLabel))
    return;
  refer(theViewLabel, theShapes, XCAFDoc::ViewRefShapeGUID());
  refer(theViewLabel, theGDTs, XCAFDoc::ViewRefGDTGUID());
  refer(theViewLabel, theClippingPlanes, XCAFDoc::ViewRefPlaneGUID());
  refer(theViewLabel, theNotes, XCAFDoc::ViewRefNoteGUID());
  refer(theViewLabel, theAnnotations, XCAFDoc::ViewRefAnnotationGUID());
}

void XCAFDoc_ViewTool::SetView(const TDF_LabelSequence& theShapes,
                               const TDF_LabelSequence& theGDTs,
                               const TDF_LabelSequence& theClippingPlanes,
                               const TDF_Label& theViewLabel) const
{
  SetView(theShapes, theGDTs, theClippingPlanes, TDF_LabelSequence(), TDF_LabelSequence(), theViewLabel);
}

void XCAFDoc_ViewTool::SetView(const TDF_LabelSequence& theShapes,
                               const TDF_LabelSequence& theGDTs,
                               const TDF_Label& theViewLabel) const
{
  SetView(theShapes, theGDTs, TDF_LabelSequence(), TDF_LabelSequence(), TDF_LabelSequence(), theViewLabel);
}

void XCAFDoc_ViewTool::SetClippingPlanes(const TDF_LabelSequence& theClippingPlanes, const TDF_Label& theViewLabel) const
{
  if (IsView(theViewLabel))
    refer(theViewLabel, theClippingPlanes, XCAFDoc::ViewRefPlaneGUID());
}

Standard_Boolean XCAFDoc_ViewTool::GetRefShapeLabel(const TDF_Label& theViewLabel, TDF_LabelSequence& theShapes) const
{
  return XCAFDoc_GraphLinks::Children(theViewLabel, XCAFDoc::ViewRefShapeGUID(), theShapes) > 0;
}

Standard_Boolean XCAFDoc_ViewTool::GetRefGDTLabel(const TDF_Label& theViewLabel, TDF_LabelSequence& theGDTs) const
{
  return XCAFDoc_GraphLinks::Children(theViewLabel, XCAFDoc::ViewRefGDTGUID(), theGDTs) > 0;
}

Standard_Boolean XCAFDoc_ViewTool::GetRefClippingPlaneLabel(const TDF_Label& theViewLabel, TDF_LabelSequence& thePlanes) const
{
  return XCAFDoc_GraphLinks::Children(theViewLabel, XCAFDoc::ViewRefPlaneGUID(), thePlanes) > 0;
}

Standard_Boolean XCAFDoc_ViewTool::GetRefNoteLabel(const TDF_Label& theViewLabel, TDF_LabelSequence& theNotes) const
{
  return XCAFDoc_GraphLinks::Children(theViewLabel, XCAFDoc::ViewRefNoteGUID(), theNotes) > 0;
}

Standard_Boolean XCAFDoc_ViewTool::GetRefAnnotationLabel(const TDF_Label& theViewLabel,
                                                         TDF_LabelSequence& theAnnotations) const
{
  return XCAFDoc_GraphLinks::Children(theViewLabel, XCAFDoc::ViewRefAnnotationGUID(), theAnnotations) > 0;
}

Standard_Boolean XCAFDoc_ViewTool::GetViewLabelsForShape(const TDF_Label& theShapeLabel, TDF_LabelSequence& theViews) const
{
  return XCAFDoc_GraphLinks::Fathers(theShapeLabel, XCAFDoc::ViewRefShapeGUID(), theViews) > 0;
}

Standard_Boolean XCAFDoc_ViewTool::GetViewLabelsForGDT(const TDF_Label& theGDTLabel, TDF_LabelSequence& theViews) const
{
  return XCAFDoc_GraphLinks::Fathers(theGDTLabel, XCAFDoc::ViewRefGDTGUID(), theViews) > 0;
}

Standard_Boolean XCAFDoc_ViewTool::GetViewLabelsForClippingPlane(const TDF_Label& thePlaneLabel,
                                                                 TDF_LabelSequence& theViews) const
{
  return XCAFDoc_GraphLinks::Fathers(thePlaneLabel, XCAFDoc::ViewRefPlaneGUID(), theViews) > 0;
}

Standard_Boolean XCAFDoc_ViewTool::GetViewLabelsForNote(const TDF_Label& theNoteLabel, TDF_LabelSequence& theViews) const
{
  return XCAFDoc_GraphLinks::Fathers(theNoteLabel, XCAFDoc::ViewRefNoteGUID(), theViews) > 0;
}

Standard_Boolean XCAFDoc_ViewTool::GetViewLabelsForAnnotation(const TDF_Label& theAnnotationLabel,
                                                              TDF_LabelSequence& theViews) const
{
  return XCAFDoc_GraphLinks::Fathers(theAnnotationLabel, XCAFDoc::ViewRefAnnotationGUID(), theViews) > 0;
}
