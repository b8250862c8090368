#include <XCAFPrs_DocumentExplorer.hxx>

#include <Standard_OutOfRange.hxx>
#include <Standard_ProgramError.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>
#include <XCAFPrs_DocumentIdIterator.hxx>

namespace
{
  TDF_Label referredOf(const TDF_Label& theLabel)
  {
    TDF_Label aReferred = theLabel;
    XCAFDoc_ShapeTool::GetReferredShape(theLabel, aReferred);
    return aReferred;
  }
}

TCollection_AsciiString XCAFPrs_DocumentExplorer::DefineChildId(const TDF_Label& theLabel,
                                                               const TCollection_AsciiString& theParentId)
{
  TCollection_AsciiString anId = theParentId;
  if (!anId.IsEmpty())
    anId += "/";
  anId += TDF_Tool::Entry(theLabel);
  anId += ".";
  return anId;
}

TDF_Label XCAFPrs_DocumentExplorer::FindLabelFromPathId(const quorvane::handle<TDocStd_Document>& theDocument,
                                                        const TCollection_AsciiString& thePathId,
                                                        TopLoc_Location& theParentLocation,
                                                        TopLoc_Location& theLocation)
{
  theParentLocation = TopLoc_Location();
  theLocation = TopLoc_Location();
  if (theDocument.IsNull())
    return TDF_Label();
  TDF_Label aLabel;
  for (XCAFPrs_DocumentIdIterator anIt(thePathId); anIt.More(); anIt.Next())
  {
    TDF_Tool::Label(theDocument->Main().Data(), anIt.Value(), aLabel, Standard_False);
    if (aLabel.IsNull())
      return TDF_Label();
    theParentLocation = theLocation;
    theLocation = theLocation * XCAFDoc_ShapeTool::GetLocation(aLabel);
  }
  return aLabel;
}

TopoDS_Shape XCAFPrs_DocumentExplorer::FindShapeFromPathId(const quorvane::handle<TDocStd_Document>& theDocument,
                                                           const TCollection_AsciiString& thePathId)
{
  TopLoc_Location aParentLocation, aLocation;
  const TDF_Label aLabel = FindLabelFromPathId(theDocument, thePathId, aParentLocation, aLocation);
  TopoDS_Shape aShape;
  if (aLabel.IsNull() || !XCAFDoc_ShapeTool::GetShape(referredOf(aLabel), aShape))
    return TopoDS_Shape();
  aShape.Location(aLocation);
  return aShape;
}

XCAFPrs_DocumentExplorer::XCAFPrs_DocumentExplorer()
: myRootIndex(1),
  myTop(-1),
  myHasMore(Standard_False),
  myFlags(XCAFPrs_DocumentExplorerFlags_None)
{
}

XCAFPrs_DocumentExplorer::XCAFPrs_DocumentExplorer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                   const XCAFPrs_DocumentExplorerFlags theFlags,
                                                   const XCAFPrs_Style& theDefStyle)
: XCAFPrs_DocumentExplorer()
{
  TDF_LabelSequence aRoots;
  if (!theDocument.IsNull())
    XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aRoots);
  Init(theDocument, aRoots, theFlags, theDefStyle);
}

XCAFPrs_DocumentExplorer::XCAFPrs_DocumentExplorer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                   const TDF_LabelSequence& theRoots,
                                                   const XCAFPrs_DocumentExplorerFlags theFlags,
                                                   const XCAFPrs_Style& theDefStyle)
: XCAFPrs_DocumentExplorer()
{
  Init(theDocument, theRoots, theFlags, theDefStyle);
}

void XCAFPrs_DocumentExplorer::Init(const quorvane::handle<TDocStd_Document>& theDocument,
                                    const TDF_Label& theRoot,
                                    const XCAFPrs_DocumentExplorerFlags theFlags,
                                    const XCAFPrs_Style& theDefStyle)
{
  TDF_LabelSequence aRoots;
  aRoots.Append(theRoot);
  Init(theDocument, aRoots, theFlags, theDefStyle);
}

void XCAFPrs_DocumentExplorer::Init(const quorvane::handle<TDocStd_Document>& theDocument,
                                    const TDF_LabelSequence& theRoots,
                                    const XCAFPrs_DocumentExplorerFlags theFlags,
                                    const XCAFPrs_Style& theDefStyle)
{
  myColorTool.Nullify();
  myVisMatTool.Nullify();
  if ((theFlags & XCAFPrs_DocumentExplorerFlags_NoStyle) == 0 && !theDocument.IsNull())
  {
    myColorTool = XCAFDoc_DocumentTool::ColorTool(theDocument->Main());
    myVisMatTool = XCAFDoc_DocumentTool::VisMaterialTool(theDocument->Main());
  }
  myDefStyle = theDefStyle;
  if (&theRoots != &myRoots)
    myRoots = theRoots;
  myRootIndex = 1;
  myFlags = theFlags;
  initRoot();
}

void XCAFPrs_DocumentExplorer::initRoot()
{
  for (Standard_Integer i = 0; i <= myTop; ++i)
    myNodeStack.ChangeValue(i) = XCAFPrs_DocumentNode();
  myTop = -1;
  while (myRootIndex <= myRoots.Length() && myRoots.Value(myRootIndex).IsNull())
    ++myRootIndex;
  if (myRootIndex > myRoots.Length())
  {
    myHasMore = Standard_False;
    myCurrent = XCAFPrs_DocumentNode();
    return;
  }
  myHasMore = Standard_True;
  if (XCAFDoc_ShapeTool::IsAssembly(referredOf(myRoots.Value(myRootIndex))))
    Next();
  else
    initCurrent(Standard_False);
}

XCAFPrs_Style XCAFPrs_DocumentExplorer::defineChildStyle(const XCAFPrs_Style& theParentStyle,
                                                         const TDF_Label& theLabel,
                                                         const TDF_Label& theRefLabel) const
{
  XCAFPrs_Style aStyle = theParentStyle;
  if (myColorTool.IsNull())
    return aStyle;
  for (int aPass = 0; aPass < 2; ++aPass)
  {
    const TDF_Label& aLabel = aPass == 0 ? theRefLabel : theLabel;
    if (aPass == 1 && theLabel == theRefLabel)
      break;
    const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = XCAFDoc_VisMaterialTool::GetShapeMaterial(aLabel);
    if (!aMaterial.IsNull())
      aStyle.SetMaterial(aMaterial);
    Quantity_ColorRGBA aColor;
    if (myColorTool->GetColor(aLabel, XCAFDoc_ColorGen, aColor))
    {
      aStyle.SetColorCurv(aColor.GetRGB());
      aStyle.SetColorSurf(aColor);
    }
    if (myColorTool->GetColor(aLabel, XCAFDoc_ColorSurf, aColor))
      aStyle.SetColorSurf(aColor);
    if (myColorTool->GetColor(aLabel, XCAFDoc_ColorCurv, aColor))
      aStyle.SetColorCurv(aColor.GetRGB());
    if (!myColorTool->IsVisible(aLabel))
      aStyle.SetVisibility(Standard_False);
  }
  return aStyle;
}

void XCAFPrs_DocumentExplorer::fillNode(XCAFPrs_DocumentNode& theNode,
                                        const TDF_Label& theLabel,
                                        const XCAFPrs_DocumentNode* theParent) const
{
  theNode.Label = theLabel;
  theNode.RefLabel = referredOf(theLabel);
  theNode.LocalLocation = XCAFDoc_ShapeTool::GetLocation(theLabel);
  theNode.Location = theParent != nullptr ? theParent->Location * theNode.LocalLocation : theNode.LocalLocation;
  theNode.Style = defineChildStyle(theParent != nullptr ? theParent->Style : myDefStyle, theNode.Label, theNode.RefLabel);
  theNode.Id = DefineChildId(theLabel, theParent != nullptr ? theParent->Id : TCollection_AsciiString());
}

void XCAFPrs_DocumentExplorer::initCurrent(const Standard_Boolean theIsAssembly)
{
  myCurrent = XCAFPrs_DocumentNode();
  if (theIsAssembly)
  {
    if (myTop < 0)
      throw Standard_ProgramError("XCAFPrs_DocumentExplorer - internal error");
    myCurrent = myNodeStack.Value(myTop);
    return;
  }
  if (myTop < 0)
  {
    if (myRootIndex <= myRoots.Length())
      fillNode(myCurrent, myRoots.Value(myRootIndex), nullptr);
    return;
  }
  const XCAFPrs_DocumentNode& aParent = myNodeStack.Value(myTop);
  fillNode(myCurrent, aParent.ChildIter.Value(), &aParent);
}

const XCAFPrs_DocumentNode& XCAFPrs_DocumentExplorer::Current(const Standard_Integer theDepth) const
{
  const Standard_Integer aCurrentDepth = CurrentDepth();
  if (theDepth == aCurrentDepth)
    return myCurrent;
  if (theDepth < 0 || theDepth > myTop)
    throw Standard_OutOfRange("XCAFPrs_DocumentExplorer::Current() out of range");
  return myNodeStack.Value(theDepth);
}

void XCAFPrs_DocumentExplorer::Next()
{
  if (!myHasMore)
    throw Standard_ProgramError("XCAFPrs_DocumentExplorer::Next() - out of range");

  const auto push = [this](const TDF_Label& theLabel) {
    const XCAFPrs_DocumentNode* aParent = myTop >= 0 ? &myNodeStack.Value(myTop) : nullptr;
    XCAFPrs_DocumentNode aNode;
    fillNode(aNode, theLabel, aParent);
    aNode.ChildIter.Initialize(aNode.RefLabel, Standard_False);
    aNode.IsAssembly = Standard_True;
    ++myTop;
    if (myTop < myNodeStack.Length())
      myNodeStack.ChangeValue(myTop) = aNode;
    else
      myNodeStack.Append(aNode);
  };

  if (myTop < 0)
  {
    const TDF_Label aRoot = myRoots.Value(myRootIndex);
    if (!XCAFDoc_ShapeTool::IsAssembly(referredOf(aRoot)))
    {
      ++myRootIndex;
      initRoot();
      return;
    }
    push(aRoot);
    if ((myFlags & XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes) == 0)
    {
      initCurrent(Standard_True);
      return;
    }
  }
  else if (!myCurrent.IsAssembly)
  {
    myNodeStack.ChangeValue(myTop).ChildIter.Next();
  }

  for (;;)
  {
    TDF_ChildIterator& anIter = myNodeStack.ChangeValue(myTop).ChildIter;
    if (!anIter.More())
    {
      myNodeStack.ChangeValue(myTop) = XCAFPrs_DocumentNode();
      --myTop;
      if (myTop < 0)
      {
        ++myRootIndex;
        initRoot();
        return;
      }
      myNodeStack.ChangeValue(myTop).ChildIter.Next();
      continue;
    }

    const TDF_Label aChild = anIter.Value();
    if (aChild.IsNull() || (!aChild.HasChild() && !aChild.HasAttribute()))
    {
      anIter.Next();
      continue;
    }

    const TDF_Label aReferred = referredOf(aChild);
    if (!XCAFDoc_ShapeTool::IsAssembly(aReferred))
    {
      myHasMore = Standard_True;
      initCurrent(Standard_False);
      return;
    }
    // An assembly already on the way down comes from a broken document
    // whose references loop; it is not entered again.
    Standard_Boolean isOnPath = Standard_False;
    for (Standard_Integer i = 0; i <= myTop && !isOnPath; ++i)
      isOnPath = myNodeStack.Value(i).RefLabel == aReferred;
    if ((aReferred.HasAttribute() || aReferred.HasChild()) && !isOnPath)
    {
      push(aChild);
      if ((myFlags & XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes) != 0)
        continue;
      initCurrent(Standard_True);
      return;
    }
    anIter.Next();
  }
}
