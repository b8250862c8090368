#include "PmiTagBoxes.h"

#include <CafShapePrs.h>

#include <AIS_ListOfInteractive.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_NoteBalloon.hxx>
#include <XCAFDoc_NotesTool.hxx>

namespace
{
  //! Appends the balloons attached to theItem, in the tool's order, that theSeen does not hold yet.
  void appendBalloons(const XCAFDoc_NotesTool& theTool, const TDF_Label& theItem, TDF_LabelMap& theSeen,
                      NCollection_Sequence<TDF_Label>& theBalloons)
  {
    TDF_LabelSequence aNotes;
    theTool.GetNotes(theItem, aNotes);
    for (TDF_LabelSequence::Iterator anIter(aNotes); anIter.More(); anIter.Next())
    {
      if (!XCAFDoc_NoteBalloon::Get(anIter.Value()).IsNull() && theSeen.Add(anIter.Value()))
        theBalloons.Append(anIter.Value());
    }
  }
}

NCollection_Sequence<TDF_Label> PmiTagBoxes::TagBalloons(const quorvane::handle<XCAFDoc_NotesTool>& theTool,
                                                           const quorvane::handle<CafShapeOwner>& theOwner)
{
  NCollection_Sequence<TDF_Label> aBalloons;
  if (theTool.IsNull() || theOwner.IsNull() || theOwner->Label().IsNull())
    return aBalloons;
  // The tags tool attaches a tag to the node (the instance of a product);
  // a tag of the product is shown on every instance of it.
  const CafLabel& aNode = *theOwner->Label();
  TDF_LabelMap aSeen;
  if (!aNode.Label.IsNull())
    appendBalloons(*theTool, aNode.Label, aSeen, aBalloons);
  if (!aNode.RefLabel.IsNull() && aNode.RefLabel != aNode.Label)
    appendBalloons(*theTool, aNode.RefLabel, aSeen, aBalloons);
  return aBalloons;
}

TCollection_AsciiString PmiTagBoxes::TagEntry(const quorvane::handle<CafShapeOwner>& theOwner)
{
  if (theOwner.IsNull() || theOwner->Label().IsNull() || theOwner->Label()->Label.IsNull())
    return TCollection_AsciiString();
  return TDF_Tool::Entry(theOwner->Label()->Label);
}

quorvane::handle<TagPrs> PmiTagBoxes::FindTag(const PmiController& thePmi, const TCollection_AsciiString& theEntry)
{
  const quorvane::handle<TagPrs>* aFound = thePmi.myTags.Seek(theEntry);
  return aFound != nullptr ? *aFound : quorvane::handle<TagPrs>();
}

bool PmiTagBoxes::ImportTags(PmiController& thePmi, const quorvane::handle<AIS_InteractiveContext>& theCtx,
                             const quorvane::handle<TDocStd_Document>& theDoc)
{
  if (theCtx.IsNull() || theDoc.IsNull())
    return !thePmi.myTags.IsEmpty();
  const quorvane::handle<XCAFDoc_NotesTool> aTool = XCAFDoc_DocumentTool::NotesTool(theDoc->Main());
  AIS_ListOfInteractive anObjects;
  theCtx->ObjectsInside(anObjects);
  for (AIS_ListOfInteractive::Iterator anObjIter(anObjects); anObjIter.More(); anObjIter.Next())
  {
    const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(anObjIter.Value());
    if (aPrs.IsNull())
      continue;
    for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anOwnerIter(aPrs->Owners());
         anOwnerIter.More(); anOwnerIter.Next())
    {
      const NCollection_Sequence<TDF_Label> aBalloons = TagBalloons(aTool, anOwnerIter.Value());
      if (!aBalloons.IsEmpty())
        ComputeTag(thePmi, theCtx->CurrentViewer(), anOwnerIter.Value(), aBalloons);
    }
  }
  return !thePmi.myTags.IsEmpty();
}

quorvane::handle<TagPrs> PmiTagBoxes::ComputeTag(PmiController& thePmi, const quorvane::handle<V3d_Viewer>& theViewer,
                                                 const quorvane::handle<CafShapeOwner>& theOwner,
                                                 const NCollection_Sequence<TDF_Label>& theLabels)
{
  const TCollection_AsciiString anEntry = TagEntry(theOwner);
  if (anEntry.IsEmpty())
    return quorvane::handle<TagPrs>();
  quorvane::handle<TagPrs> aTag = FindTag(thePmi, anEntry);
  if (aTag.IsNull())
  {
    aTag = new TagPrs(theOwner);
    aTag->SetBorder(Tavrix_TOB_Rectangle);
    aTag->SetCornerRadius(5.0f);
    aTag->SetPadding(3.0f);
    aTag->SetParallelToScreen(true);
    // An object without geometry has a void box: its tags sit at the
    // origin of its placement.
    const Bnd_Box& aBox = theOwner->BndBox();
    const gp_Pnt anAnchor = aBox.IsVoid()
                              ? gp::Origin().Transformed(theOwner->Label()->Location.Transformation())
                              : gp_Pnt((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5);
    aTag->SetTextPosition(anAnchor, false);
    aTag->SetParameters(thePmi.myTextParameters);
    if (!theViewer.IsNull())
      aTag->SetTagLayer(thePmi.DefineTagZLayer(theViewer));
    thePmi.myTags.Add(anEntry, aTag);
  }
  for (NCollection_Sequence<TDF_Label>::Iterator anIter(theLabels); anIter.More(); anIter.Next())
    ParseTag(aTag, anIter.Value());
  return aTag;
}

void PmiTagBoxes::ParseTag(const quorvane::handle<TagPrs>& theTag, const TDF_Label& theLabel)
{
  const quorvane::handle<XCAFDoc_NoteBalloon> aBalloon = XCAFDoc_NoteBalloon::Get(theLabel);
  if (theTag.IsNull() || aBalloon.IsNull())
    return; // only balloons are tags
  const int aNbLines = theTag->myLines.Extent();
  theTag->myLines.Add(TDF_Tool::Entry(theLabel), TCollection_AsciiString(aBalloon->Comment()));
  if (theTag->myLines.Extent() != aNbLines)
    theTag->SetToUpdate();
}
