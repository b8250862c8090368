#include <ZelDocumentExplorer.h>

#include <ZelCollisionAttribute.h>

#include <Standard_OutOfRange.hxx>
#include <Standard_ProgramError.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>

namespace
{
  TDF_Label referredOf(const TDF_Label& theLabel)
  {
    TDF_Label aReferred = theLabel;
    XCAFDoc_ShapeTool::GetReferredShape(theLabel, aReferred);
    return aReferred;
  }
}

ZelDocumentExplorer::ZelDocumentExplorer()
: myRootIndex(1),
  myNodeStack(256),
  myTop(-1),
  myHasMore(false),
  myFlags(0)
{
}

ZelDocumentExplorer::ZelDocumentExplorer(const quorvane::handle<TDocStd_Document>& theDoc,
                                         const NCollection_Sequence<TDF_Label>& theRoots, int theFlags,
                                         const CafShapeStyle& theDefaultStyle)
: ZelDocumentExplorer()
{
  Init(theDoc, theRoots, theFlags, theDefaultStyle);
}

void ZelDocumentExplorer::Init(const quorvane::handle<TDocStd_Document>& theDoc, const TDF_Label& theRoot,
                               int theFlags, const CafShapeStyle& theDefaultStyle)
{
  NCollection_Sequence<TDF_Label> aRoots;
  aRoots.Append(theRoot);
  Init(theDoc, aRoots, theFlags, theDefaultStyle);
}

void ZelDocumentExplorer::Init(const quorvane::handle<TDocStd_Document>& theDoc,
                               const NCollection_Sequence<TDF_Label>& theRoots, int theFlags,
                               const CafShapeStyle& theDefaultStyle)
{
  if ((theFlags & NoStyle) != 0 || theDoc.IsNull())
  {
    myColorTool.Nullify();
    myMaterialTool.Nullify();
  }
  else
  {
    myColorTool = XCAFDoc_DocumentTool::ColorTool(theDoc->Main());
    myMaterialTool = XCAFDoc_DocumentTool::VisMaterialTool(theDoc->Main());
  }
  myDefaultStyle = theDefaultStyle;
  if (&theRoots != &myRoots)
    myRoots = theRoots;
  myRootIndex = 1;
  myFlags = theFlags;
  initRoot();
}

const ZelDocumentNode& ZelDocumentExplorer::Current(int theDepth) const
{
  if (theDepth == CurrentDepth())
    return myCurrent;
  if (theDepth < 0 || theDepth > myTop)
    throw Standard_OutOfRange("ZelDocumentExplorer::Current() out of range");
  return myNodeStack.Value(theDepth);
}

void ZelDocumentExplorer::mergeStyle(CafShapeStyle& theStyle, const TDF_Label& theLabel) const
{
  const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = XCAFDoc_VisMaterialTool::GetShapeMaterial(theLabel);
  if (!aMaterial.IsNull())
    theStyle.SetMaterial(aMaterial);

  Quantity_ColorRGBA aColor;
  if (myColorTool->GetColor(theLabel, XCAFDoc_ColorGen, aColor))
  {
    theStyle.SetColorCurv(aColor.GetRGB());
    theStyle.SetColorSurf(aColor);
  }
  if (myColorTool->GetColor(theLabel, XCAFDoc_ColorSurf, aColor))
    theStyle.SetColorSurf(aColor);
  if (myColorTool->GetColor(theLabel, XCAFDoc_ColorCurv, aColor))
    theStyle.SetColorCurv(aColor.GetRGB());

  quorvane::handle<ZelCollisionAttribute> aCollision;
  if (theLabel.FindAttribute(ZelCollisionAttribute::GetID(), aCollision))
    theStyle.HasCollision = aCollision->IsCollision();
}

void ZelDocumentExplorer::fillNode(ZelDocumentNode& theNode, const TDF_Label& theLabel,
                                   const ZelDocumentNode* theParent) const
{
  theNode.Label = theLabel;
  theNode.RefLabel = referredOf(theLabel);
  theNode.LocalLocation = XCAFDoc_ShapeTool::GetLocation(theLabel);
  theNode.Location = theParent != nullptr ? theParent->Location * theNode.LocalLocation : theNode.LocalLocation;
  theNode.Style = theParent != nullptr ? theParent->Style : myDefaultStyle;
  if (!myColorTool.IsNull())
  {
    // Instance attributes override those of the referred part.
    mergeStyle(theNode.Style, theNode.RefLabel);
    if (theNode.Label != theNode.RefLabel)
      mergeStyle(theNode.Style, theNode.Label);
  }
  theNode.Id = XCAFPrs_DocumentExplorer::DefineChildId(theLabel, theParent != nullptr ? theParent->Id
                                                                                      : TCollection_AsciiString());
}

void ZelDocumentExplorer::initCurrent(bool theIsAssembly)
{
  myCurrent = ZelDocumentNode();
  if (theIsAssembly)
  {
    if (myTop < 0)
      throw Standard_ProgramError("ZelDocumentExplorer - internal error");
    myCurrent = myNodeStack.Value(myTop);
    myCurrent.IsAssembly = true;
    return;
  }
  if (myTop < 0)
  {
    if (myRootIndex <= myRoots.Length())
      fillNode(myCurrent, myRoots.Value(myRootIndex), nullptr);
    return;
  }
  const ZelDocumentNode& aParent = myNodeStack.Value(myTop);
  fillNode(myCurrent, aParent.ChildIter.Value(), &aParent);
}

void ZelDocumentExplorer::pushAssembly(const TDF_Label& theLabel)
{
  const ZelDocumentNode* aParent = myTop >= 0 ? &myNodeStack.Value(myTop) : nullptr;
  ZelDocumentNode aNode;
  fillNode(aNode, theLabel, aParent);
  aNode.ChildIter.Initialize(aNode.RefLabel, false);
  aNode.IsAssembly = true;
  ++myTop;
  // Entries are reused: the vector never shrinks during a walk.
  if (myTop < myNodeStack.Length())
    myNodeStack.ChangeValue(myTop) = aNode;
  else
    myNodeStack.Append(aNode);
}

void ZelDocumentExplorer::initRoot()
{
  // A loop rather than mutual recursion with Next(): a long run of empty
  // root assemblies must not deepen the call stack.
  for (;;)
  {
    for (int anIndex = 0; anIndex <= myTop; ++anIndex)
      myNodeStack.ChangeValue(anIndex) = ZelDocumentNode();
    myTop = -1;

    while (myRootIndex <= myRoots.Length() && myRoots.Value(myRootIndex).IsNull())
      ++myRootIndex;
    if (myRootIndex > myRoots.Length())
    {
      myHasMore = false;
      initCurrent(false);
      return;
    }

    myHasMore = true;
    const TDF_Label aRoot = myRoots.Value(myRootIndex);
    if (!XCAFDoc_ShapeTool::IsAssembly(referredOf(aRoot)))
    {
      initCurrent(false);
      return;
    }
    pushAssembly(aRoot);
    if ((myFlags & OnlyLeafNodes) == 0)
    {
      initCurrent(true);
      return;
    }
    if (descend())
      return;
    ++myRootIndex;
  }
}

bool ZelDocumentExplorer::descend()
{
  for (;;)
  {
    ZelDocumentNode& aTop = myNodeStack.ChangeValue(myTop);
    if (!aTop.ChildIter.More())
    {
      aTop = ZelDocumentNode();
      --myTop;
      if (myTop < 0)
        return false;
      myNodeStack.ChangeValue(myTop).ChildIter.Next();
      continue;
    }

    const TDF_Label aChild = aTop.ChildIter.Value();
    // Components cleared by a deletion keep their label but nothing else.
    if (aChild.IsNull() || (!aChild.HasChild() && !aChild.HasAttribute()))
    {
      aTop.ChildIter.Next();
      continue;
    }

    const TDF_Label aReferred = referredOf(aChild);
    if (!XCAFDoc_ShapeTool::IsAssembly(aReferred))
    {
      myHasMore = true;
      initCurrent(false);
      return true;
    }
    if (aReferred.HasAttribute() || aReferred.HasChild())
    {
      pushAssembly(aChild);
      if ((myFlags & OnlyLeafNodes) != 0)
        continue;
      initCurrent(true);
      return true;
    }
    aTop.ChildIter.Next();
  }
}

void ZelDocumentExplorer::Next()
{
  if (!myHasMore)
    throw Standard_ProgramError("ZelDocumentExplorer::Next() - out of range");

  if (myTop < 0)
  {
    // A root part, already presented.
    ++myRootIndex;
    initRoot();
    return;
  }
  // A just-presented assembly still has all its children to come.
  if (!myCurrent.IsAssembly)
    myNodeStack.ChangeValue(myTop).ChildIter.Next();
  if (!descend())
  {
    ++myRootIndex;
    initRoot();
  }
}
