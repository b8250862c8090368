#include <XCAFDoc_ShapeTool.hxx>

#include <BRep_Builder.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_TreeNode.hxx>
#include <TDataStd_UAttribute.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <TNaming_Builder.hxx>
#include <TNaming_NamedShape.hxx>
#include <TopAbs.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_Editor.hxx>
#include <XCAFDoc_GraphNode.hxx>
#include <TDF_AttributeIterator.hxx>
#include <XCAFDoc_Location.hxx>
#include <XCAFDoc_ShapeMapTool.hxx>
#include <XCAFDoc_TreeLinks.pxx>

#include <atomic>
#include <functional>

namespace
{
  //! The graph links of theFrom (the GD&T and layers referring to it) carried
  //! over to theTo, once each; theFrom's own are undone when it is forgotten.
  void moveGraphLinks(const TDF_Label& theFrom, const TDF_Label& theTo)
  {
    NCollection_Sequence<quorvane::handle<XCAFDoc_GraphNode>> aNodes;
    for (TDF_AttributeIterator anIt(theFrom); anIt.More(); anIt.Next())
    {
      const quorvane::handle<XCAFDoc_GraphNode> aNode = quorvane::handle<XCAFDoc_GraphNode>::DownCast(anIt.Value());
      if (!aNode.IsNull())
        aNodes.Append(aNode);
    }
    for (NCollection_Sequence<quorvane::handle<XCAFDoc_GraphNode>>::Iterator anIt(aNodes); anIt.More(); anIt.Next())
    {
      const quorvane::handle<XCAFDoc_GraphNode>& aNode = anIt.Value();
      const quorvane::handle<XCAFDoc_GraphNode> aMoved = XCAFDoc_GraphNode::Set(theTo, aNode->ID());
      for (Standard_Integer anIndex = 1; anIndex <= aNode->NbFathers(); ++anIndex)
      {
        const quorvane::handle<XCAFDoc_GraphNode> aFather = aNode->GetFather(anIndex);
        if (aFather.IsNull() || aMoved->IsFather(aFather))
          continue;
        aFather->SetChild(aMoved);
        aMoved->SetFather(aFather);
      }
      for (Standard_Integer anIndex = 1; anIndex <= aNode->NbChildren(); ++anIndex)
      {
        const quorvane::handle<XCAFDoc_GraphNode> aChild = aNode->GetChild(anIndex);
        if (aChild.IsNull() || aMoved->IsChild(aChild))
          continue;
        aChild->SetFather(aMoved);
        aMoved->SetChild(aChild);
      }
    }
  }

  std::atomic<bool> THE_AUTO_NAMING(true);

  // References may form chains (a top-level instance of an assembly
  // component ...); a chain longer than this comes from a broken document
  // whose links loop, and is cut.
  const Standard_Integer THE_MAX_REFERENCE_DEPTH = 256;

  Standard_Boolean storedShape(const TDF_Label& theLabel, TopoDS_Shape& theShape)
  {
    quorvane::handle<TNaming_NamedShape> aNamedShape;
    if (!theLabel.FindAttribute(TNaming_NamedShape::GetID(), aNamedShape))
      return Standard_False;
    theShape = aNamedShape->Get();
    return !theShape.IsNull();
  }

  Standard_Boolean shapeOf(const TDF_Label& theLabel, TopoDS_Shape& theShape, const Standard_Integer theDepth)
  {
    theShape.Nullify();
    if (theLabel.IsNull() || theDepth > THE_MAX_REFERENCE_DEPTH)
      return Standard_False;
    TDF_Label aReferred;
    if (XCAFDoc_TreeLinks::Target(theLabel, XCAFDoc::ShapeRefGUID(), aReferred))
    {
      if (!shapeOf(aReferred, theShape, theDepth + 1))
        return Standard_False;
      theShape.Move(XCAFDoc_ShapeTool::GetLocation(theLabel));
      return Standard_True;
    }
    return storedShape(theLabel, theShape);
  }

  void setTypeName(const TDF_Label& theLabel, const TopoDS_Shape& theShape)
  {
    if (!theShape.IsNull() && !theLabel.IsAttribute(TDataStd_Name::GetID()))
      TDataStd_Name::Set(theLabel, TCollection_ExtendedString(TopAbs::ShapeTypeToString(theShape.ShapeType())));
  }

  void setLinkName(const TDF_Label& theLabel, const TDF_Label& theReferred)
  {
    TCollection_AsciiString aName("=>[");
    aName += TDF_Tool::Entry(theReferred);
    aName += "]";
    TDataStd_Name::Set(theLabel, TCollection_ExtendedString(aName));
  }

  TopoDS_Shape unlocated(const TopoDS_Shape& theShape)
  {
    return theShape.Located(TopLoc_Location());
  }

  // The sub-shape map of a shape label. It is derived data that files need
  // not keep: a simple shape read without one gets it on first use.
  quorvane::handle<XCAFDoc_ShapeMapTool> mapToolOf(const TDF_Label& theLabel)
  {
    quorvane::handle<XCAFDoc_ShapeMapTool> aMap;
    if (!theLabel.IsNull() && !theLabel.FindAttribute(XCAFDoc_ShapeMapTool::GetID(), aMap)
        && XCAFDoc_ShapeTool::IsSimpleShape(theLabel))
      aMap = XCAFDoc_ShapeMapTool::Set(theLabel);
    return aMap;
  }

  TopoDS_Shape compoundOf(const TDF_LabelSequence& theLabels)
  {
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (TDF_LabelSequence::Iterator anIt(theLabels); anIt.More(); anIt.Next())
    {
      TopoDS_Shape aShape;
      if (XCAFDoc_ShapeTool::GetShape(anIt.Value(), aShape))
        aBuilder.Add(aCompound, aShape);
    }
    return aCompound;
  }
}

const Standard_GUID& XCAFDoc_ShapeTool::GetID()
{
  static const Standard_GUID THE_ID("34A0FC42-209B-4686-AAEC-50A3446D8F49");
  return THE_ID;
}

quorvane::handle<XCAFDoc_ShapeTool> XCAFDoc_ShapeTool::Set(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_ShapeTool> aTool;
  if (!theLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_ShapeTool();
    theLabel.AddAttribute(aTool);
  }
  return aTool;
}

XCAFDoc_ShapeTool::XCAFDoc_ShapeTool()
: myIsMapBuilt(Standard_False)
{
}

void XCAFDoc_ShapeTool::SetAutoNaming(const Standard_Boolean theIsOn)
{
  THE_AUTO_NAMING = theIsOn;
}

Standard_Boolean XCAFDoc_ShapeTool::AutoNaming()
{
  return THE_AUTO_NAMING;
}

// ---------------------------------------------------------------- kinds

Standard_Boolean XCAFDoc_ShapeTool::IsTopLevel(const TDF_Label& theLabel) const
{
  return !theLabel.IsNull() && theLabel.Father() == Label();
}

Standard_Boolean XCAFDoc_ShapeTool::IsFree(const TDF_Label& theLabel)
{
  return !XCAFDoc_TreeLinks::HasSources(theLabel, XCAFDoc::ShapeRefGUID());
}

Standard_Boolean XCAFDoc_ShapeTool::IsShape(const TDF_Label& theLabel)
{
  return IsSimpleShape(theLabel) || IsAssembly(theLabel) || IsReference(theLabel);
}

Standard_Boolean XCAFDoc_ShapeTool::IsSimpleShape(const TDF_Label& theLabel)
{
  return !theLabel.IsNull() && theLabel.IsAttribute(TNaming_NamedShape::GetID()) && !IsAssembly(theLabel)
      && !IsReference(theLabel);
}

Standard_Boolean XCAFDoc_ShapeTool::IsReference(const TDF_Label& theLabel)
{
  return XCAFDoc_TreeLinks::IsLinked(theLabel, XCAFDoc::ShapeRefGUID());
}

Standard_Boolean XCAFDoc_ShapeTool::IsAssembly(const TDF_Label& theLabel)
{
  return !theLabel.IsNull() && theLabel.IsAttribute(XCAFDoc::AssemblyGUID());
}

Standard_Boolean XCAFDoc_ShapeTool::IsComponent(const TDF_Label& theLabel)
{
  return IsReference(theLabel) && IsAssembly(theLabel.Father());
}

Standard_Boolean XCAFDoc_ShapeTool::IsCompound(const TDF_Label& theLabel)
{
  TopoDS_Shape aShape;
  return IsSimpleShape(theLabel) && storedShape(theLabel, aShape) && aShape.ShapeType() == TopAbs_COMPOUND;
}

Standard_Boolean XCAFDoc_ShapeTool::IsSubShape(const TDF_Label& theLabel)
{
  return IsSimpleShape(theLabel) && IsShape(theLabel.Father());
}

Standard_Boolean XCAFDoc_ShapeTool::IsSubShape(const TDF_Label& theShapeLabel, const TopoDS_Shape& theSub) const
{
  const quorvane::handle<XCAFDoc_ShapeMapTool> aMap = mapToolOf(theShapeLabel);
  return !aMap.IsNull() && aMap->IsSubShape(theSub);
}

Standard_Boolean XCAFDoc_ShapeTool::IsExternRef(const TDF_Label& theLabel)
{
  return !theLabel.IsNull() && theLabel.IsAttribute(XCAFDoc::ExternRefGUID());
}

// ---------------------------------------------------------------- reading

Standard_Boolean XCAFDoc_ShapeTool::GetShape(const TDF_Label& theLabel, TopoDS_Shape& theShape)
{
  return shapeOf(theLabel, theShape, 0);
}

TopoDS_Shape XCAFDoc_ShapeTool::GetShape(const TDF_Label& theLabel)
{
  TopoDS_Shape aShape;
  GetShape(theLabel, aShape);
  return aShape;
}

TopoDS_Shape XCAFDoc_ShapeTool::GetOneShape(const TDF_LabelSequence& theLabels)
{
  if (theLabels.Length() == 1)
    return GetShape(theLabels.First());
  return compoundOf(theLabels);
}

TopoDS_Shape XCAFDoc_ShapeTool::GetOneShape() const
{
  TDF_LabelSequence aFree;
  GetFreeShapes(aFree);
  return GetOneShape(aFree);
}

TopLoc_Location XCAFDoc_ShapeTool::GetLocation(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_Location> aLocation;
  if (!theLabel.IsNull() && theLabel.FindAttribute(XCAFDoc_Location::GetID(), aLocation))
    return aLocation->Get();
  TopoDS_Shape aShape;
  if (!theLabel.IsNull() && storedShape(theLabel, aShape))
    return aShape.Location();
  return TopLoc_Location();
}

Standard_Boolean XCAFDoc_ShapeTool::GetReferredShape(const TDF_Label& theLabel, TDF_Label& theReferred)
{
  TDF_Label aTarget;
  if (!XCAFDoc_TreeLinks::Target(theLabel, XCAFDoc::ShapeRefGUID(), aTarget))
    return Standard_False;
  theReferred = aTarget;
  return Standard_True;
}

Standard_Boolean XCAFDoc_ShapeTool::GetComponents(const TDF_Label& theLabel,
                                                  TDF_LabelSequence& theLabels,
                                                  const Standard_Boolean theGetSubChilds)
{
  if (!IsAssembly(theLabel))
    return Standard_False;
  // The assemblies on the way down: a broken document may hold an assembly
  // that contains itself, which is not entered again.
  TDF_LabelMap aPath;
  const std::function<void(const TDF_Label&)> aCollect = [&](const TDF_Label& theAssembly) {
    aPath.Add(theAssembly);
    for (TDF_ChildIterator anIt(theAssembly); anIt.More(); anIt.Next())
    {
      const TDF_Label aComponent = anIt.Value();
      if (!IsComponent(aComponent))
        continue;
      theLabels.Append(aComponent);
      TDF_Label aReferred;
      if (theGetSubChilds && GetReferredShape(aComponent, aReferred) && IsAssembly(aReferred) && !aPath.Contains(aReferred))
        aCollect(aReferred);
    }
    aPath.Remove(theAssembly);
  };
  aCollect(theLabel);
  return Standard_True;
}

Standard_Integer XCAFDoc_ShapeTool::NbComponents(const TDF_Label& theLabel, const Standard_Boolean theGetSubChilds)
{
  TDF_LabelSequence aComponents;
  GetComponents(theLabel, aComponents, theGetSubChilds);
  return aComponents.Length();
}

Standard_Boolean XCAFDoc_ShapeTool::GetSubShapes(const TDF_Label& theLabel, TDF_LabelSequence& theLabels)
{
  const Standard_Integer aNbBefore = theLabels.Length();
  for (TDF_ChildIterator anIt(theLabel); anIt.More(); anIt.Next())
  {
    if (IsSubShape(anIt.Value()))
      theLabels.Append(anIt.Value());
  }
  return theLabels.Length() > aNbBefore;
}

Standard_Integer XCAFDoc_ShapeTool::GetUsers(const TDF_Label& theLabel,
                                             TDF_LabelSequence& theLabels,
                                             const Standard_Boolean theGetSubChilds)
{
  // The shapes on the way up, entered once each: see GetComponents().
  TDF_LabelMap aPath;
  const std::function<Standard_Integer(const TDF_Label&)> aCollect = [&](const TDF_Label& theShape) {
    aPath.Add(theShape);
    TDF_LabelSequence aUsers;
    XCAFDoc_TreeLinks::Sources(theShape, XCAFDoc::ShapeRefGUID(), aUsers);
    Standard_Integer aNb = 0;
    for (TDF_LabelSequence::Iterator anIt(aUsers); anIt.More(); anIt.Next())
    {
      const TDF_Label aFather = anIt.Value().Father();
      if (theGetSubChilds && !aFather.IsNull() && !aPath.Contains(aFather))
        aNb += aCollect(aFather);
      theLabels.Append(anIt.Value());
      ++aNb;
    }
    aPath.Remove(theShape);
    return aNb;
  };
  return aCollect(theLabel);
}

void XCAFDoc_ShapeTool::GetShapes(TDF_LabelSequence& theLabels) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    TopoDS_Shape aShape;
    if (GetShape(anIt.Value(), aShape))
      theLabels.Append(anIt.Value());
  }
}

void XCAFDoc_ShapeTool::GetFreeShapes(TDF_LabelSequence& theLabels) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    TopoDS_Shape aShape;
    if (IsFree(anIt.Value()) && GetShape(anIt.Value(), aShape))
      theLabels.Append(anIt.Value());
  }
}

// ---------------------------------------------------------------- shape map

void XCAFDoc_ShapeTool::bind(const TopoDS_Shape& theShape, const TDF_Label& theLabel) const
{
  if (!theShape.IsNull() && myIsMapBuilt)
    myShapeLabels.Bind(theShape, theLabel);
}

void XCAFDoc_ShapeTool::rebuildMap() const
{
  myShapeLabels.Clear();
  // Non-references first: an unlocated shape must map to its own label.
  for (int aPass = 0; aPass < 2; ++aPass)
  {
    for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
    {
      const TDF_Label aLabel = anIt.Value();
      if (IsReference(aLabel) != (aPass == 1))
        continue;
      TopoDS_Shape aShape;
      if (GetShape(aLabel, aShape) && !myShapeLabels.IsBound(aShape))
        myShapeLabels.Bind(aShape, aLabel);
    }
  }
  myIsMapBuilt = Standard_True;
}

Standard_Boolean XCAFDoc_ShapeTool::lookup(const TopoDS_Shape& theShape, TDF_Label& theLabel) const
{
  if (theShape.IsNull() || Label().IsNull())
    return Standard_False;
  if (!myIsMapBuilt)
    rebuildMap();
  const auto isCurrent = [this, &theShape](const TDF_Label& theCandidate) {
    TopoDS_Shape aShape;
    return IsTopLevel(theCandidate) && GetShape(theCandidate, aShape) && aShape.IsSame(theShape);
  };
  const TDF_Label* aFound = myShapeLabels.Seek(theShape);
  if (aFound != nullptr && !isCurrent(*aFound))
  {
    // The label was cleared or changed by other means (undo, removal).
    rebuildMap();
    aFound = myShapeLabels.Seek(theShape);
  }
  if (aFound == nullptr)
    return Standard_False;
  theLabel = *aFound;
  return Standard_True;
}

// ---------------------------------------------------------------- searching

Standard_Boolean XCAFDoc_ShapeTool::FindShape(const TopoDS_Shape& theShape,
                                              TDF_Label& theLabel,
                                              const Standard_Boolean theFindInstance) const
{
  TDF_Label aFound;
  if (!lookup(theFindInstance ? theShape : unlocated(theShape), aFound))
    return Standard_False;
  theLabel = aFound;
  return Standard_True;
}

TDF_Label XCAFDoc_ShapeTool::FindShape(const TopoDS_Shape& theShape, const Standard_Boolean theFindInstance) const
{
  TDF_Label aLabel;
  FindShape(theShape, aLabel, theFindInstance);
  return aLabel;
}

Standard_Boolean XCAFDoc_ShapeTool::FindComponent(const TopoDS_Shape& theShape, TDF_LabelSequence& theLabels) const
{
  const Standard_Integer aNbBefore = theLabels.Length();
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    TDF_LabelSequence aComponents;
    if (!GetComponents(anIt.Value(), aComponents))
      continue;
    for (TDF_LabelSequence::Iterator aCompIt(aComponents); aCompIt.More(); aCompIt.Next())
    {
      TopoDS_Shape aShape;
      if (GetShape(aCompIt.Value(), aShape) && aShape.IsSame(theShape))
        theLabels.Append(aCompIt.Value());
    }
  }
  return theLabels.Length() > aNbBefore;
}

Standard_Boolean XCAFDoc_ShapeTool::subShapeLabel(const TopoDS_Shape& theShape, TDF_Label& theLabel) const
{
  const TDF_Label aSub = AddSubShape(FindMainShape(theShape), theShape);
  if (aSub.IsNull())
    return Standard_False;
  theLabel = aSub;
  return Standard_True;
}

Standard_Boolean XCAFDoc_ShapeTool::Search(const TopoDS_Shape& theShape,
                                           TDF_Label& theLabel,
                                           const Standard_Boolean theFindInstance,
                                           const Standard_Boolean theFindComponent,
                                           const Standard_Boolean theFindSubShape) const
{
  if (theShape.IsNull())
    return Standard_False;
  if (!theShape.Location().IsIdentity())
  {
    if (theFindInstance && FindShape(theShape, theLabel, Standard_True))
      return Standard_True;
    TDF_LabelSequence aComponents;
    if (theFindComponent && FindComponent(theShape, aComponents))
    {
      theLabel = aComponents.First();
      return Standard_True;
    }
  }
  if (FindShape(theShape, theLabel, Standard_False))
    return Standard_True;
  return theFindSubShape && subShapeLabel(theShape, theLabel);
}

Standard_Boolean XCAFDoc_ShapeTool::SearchUsingMap(const TopoDS_Shape& theShape,
                                                   TDF_Label& theLabel,
                                                   const Standard_Boolean theFindWithoutLoc,
                                                   const Standard_Boolean theFindSubShape) const
{
  if (theShape.IsNull())
    return Standard_False;
  if (lookup(theShape, theLabel))
    return Standard_True;
  TDF_Label aPrototype;
  if (lookup(unlocated(theShape), aPrototype))
  {
    TDF_LabelSequence aUsers;
    GetUsers(aPrototype, aUsers, Standard_True);
    for (TDF_LabelSequence::Iterator anIt(aUsers); anIt.More(); anIt.Next())
    {
      TopoDS_Shape aShape;
      if (GetShape(anIt.Value(), aShape) && aShape.IsSame(theShape))
      {
        theLabel = anIt.Value();
        return Standard_True;
      }
    }
    if (theFindWithoutLoc)
    {
      theLabel = aPrototype;
      return Standard_True;
    }
  }
  return theFindSubShape && subShapeLabel(theShape, theLabel);
}

Standard_Boolean XCAFDoc_ShapeTool::FindSubShape(const TDF_Label& theShapeLabel,
                                                 const TopoDS_Shape& theSub,
                                                 TDF_Label& theLabel) const
{
  const quorvane::handle<XCAFDoc_ShapeMapTool> aMap = mapToolOf(theShapeLabel);
  if (theSub.IsNull() || aMap.IsNull())
    return Standard_False;
  TDF_Label aFound;
  if (!aMap->FindSubShapeLabel(theSub, aFound) || !IsSubShape(aFound))
    return Standard_False;
  theLabel = aFound;
  return Standard_True;
}

TDF_Label XCAFDoc_ShapeTool::FindMainShape(const TopoDS_Shape& theSub) const
{
  if (theSub.IsNull())
    return TDF_Label();
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    if (IsSimpleShape(anIt.Value()) && IsSubShape(anIt.Value(), theSub))
      return anIt.Value();
  }
  return TDF_Label();
}

// ---------------------------------------------------------------- editing

void XCAFDoc_ShapeTool::storeShape(const TDF_Label& theLabel, const TopoDS_Shape& theShape) const
{
  TNaming_Builder aBuilder(theLabel);
  aBuilder.Generated(theShape);
  XCAFDoc_ShapeMapTool::Set(theLabel)->SetShape(theShape);
}

void XCAFDoc_ShapeTool::makeReference(const TDF_Label& theLabel,
                                      const TDF_Label& theReferred,
                                      const TopLoc_Location& theLocation) const
{
  XCAFDoc_Location::Set(theLabel, theLocation);
  XCAFDoc_TreeLinks::Link(theLabel, theReferred, XCAFDoc::ShapeRefGUID());
  if (AutoNaming() && !theLabel.IsAttribute(TDataStd_Name::GetID()))
    setLinkName(theLabel, theReferred);
}

TDF_Label XCAFDoc_ShapeTool::NewShape() const
{
  TopoDS_Compound aCompound;
  BRep_Builder().MakeCompound(aCompound);
  const TDF_Label aLabel = Label().NewChild();
  storeShape(aLabel, aCompound);
  bind(aCompound, aLabel);
  return aLabel;
}

TDF_Label XCAFDoc_ShapeTool::AddShape(const TopoDS_Shape& theShape,
                                      const Standard_Boolean theMakeAssembly,
                                      const Standard_Boolean)
{
  if (theShape.IsNull())
    return TDF_Label();
  return addShape(theShape, theMakeAssembly);
}

TDF_Label XCAFDoc_ShapeTool::addShape(const TopoDS_Shape& theShape, const Standard_Boolean theMakeAssembly)
{
  TDF_Label aLabel;
  if (FindShape(theShape, aLabel, Standard_True))
    return aLabel;

  aLabel = Label().NewChild();
  if (!theShape.Location().IsIdentity())
  {
    const TDF_Label aReferred = addShape(unlocated(theShape), theMakeAssembly);
    makeReference(aLabel, aReferred, theShape.Location());
    bind(theShape, aLabel);
    return aLabel;
  }

  storeShape(aLabel, theShape);
  if (AutoNaming())
    setTypeName(aLabel, theShape);
  bind(theShape, aLabel);

  if (theMakeAssembly && theShape.ShapeType() == TopAbs_COMPOUND)
  {
    TDataStd_UAttribute::Set(aLabel, XCAFDoc::AssemblyGUID());
    if (AutoNaming())
      TDataStd_Name::Set(aLabel, TCollection_ExtendedString("ASSEMBLY"));
    for (TopoDS_Iterator anIt(theShape, Standard_True, Standard_True); anIt.More(); anIt.Next())
    {
      const TDF_Label aPart = addShape(unlocated(anIt.Value()), theMakeAssembly);
      makeReference(aLabel.NewChild(), aPart, anIt.Value().Location());
    }
  }
  return aLabel;
}

void XCAFDoc_ShapeTool::SetShape(const TDF_Label& theLabel, const TopoDS_Shape& theShape)
{
  if (theShape.IsNull() || !IsTopLevel(theLabel) || IsReference(theLabel))
    return;

  TopoDS_Shape anOld;
  if (storedShape(theLabel, anOld) && myIsMapBuilt)
  {
    const TDF_Label* aBound = myShapeLabels.Seek(anOld);
    if (aBound != nullptr && *aBound == theLabel)
      myShapeLabels.UnBind(anOld);
  }

  if (IsAssembly(theLabel))
  {
    if (theShape.ShapeType() == TopAbs_COMPOUND)
    {
      storeShape(theLabel, theShape);
      bind(theShape, theLabel);
      matchComponents(theLabel, theShape);
      return;
    }
    // An assembly given a shape that is no compound becomes a simple shape.
    TDF_LabelSequence aComponents;
    GetComponents(theLabel, aComponents);
    for (TDF_LabelSequence::Iterator anIt(aComponents); anIt.More(); anIt.Next())
      anIt.Value().ForgetAllAttributes(Standard_True);
    theLabel.ForgetAttribute(XCAFDoc::AssemblyGUID());
  }

  TDF_LabelSequence aSubShapes;
  GetSubShapes(theLabel, aSubShapes);
  storeShape(theLabel, theShape);
  bind(theShape, theLabel);
  for (TDF_LabelSequence::Iterator anIt(aSubShapes); anIt.More(); anIt.Next())
  {
    TopoDS_Shape aSub;
    if (!storedShape(anIt.Value(), aSub) || !IsSubShape(theLabel, aSub))
      anIt.Value().ForgetAllAttributes(Standard_True);
  }
}

void XCAFDoc_ShapeTool::matchComponents(const TDF_Label& theAssembly, const TopoDS_Shape& theCompound)
{
  TDF_LabelSequence anExisting;
  GetComponents(theAssembly, anExisting);
  NCollection_Sequence<Standard_Boolean> isKept;
  for (Standard_Integer i = 1; i <= anExisting.Length(); ++i)
    isKept.Append(Standard_False);

  for (TopoDS_Iterator anIt(theCompound, Standard_True, Standard_False); anIt.More(); anIt.Next())
  {
    const TopoDS_Shape& aChild = anIt.Value();
    const TDF_Label aPart = addShape(unlocated(aChild), Standard_True);
    Standard_Boolean isFound = Standard_False;
    for (Standard_Integer i = 1; i <= anExisting.Length() && !isFound; ++i)
    {
      TDF_Label aReferred;
      if (!isKept.Value(i) && GetReferredShape(anExisting.Value(i), aReferred) && aReferred == aPart
          && GetLocation(anExisting.Value(i)).IsEqual(aChild.Location()))
      {
        isKept.ChangeValue(i) = Standard_True;
        isFound = Standard_True;
      }
    }
    if (!isFound)
      makeReference(theAssembly.NewChild(), aPart, aChild.Location());
  }
  for (Standard_Integer i = 1; i <= anExisting.Length(); ++i)
  {
    if (!isKept.Value(i))
      anExisting.Value(i).ForgetAllAttributes(Standard_True);
  }
}

Standard_Boolean XCAFDoc_ShapeTool::RemoveShape(const TDF_Label& theLabel, const Standard_Boolean theRemoveCompletely) const
{
  if (!IsTopLevel(theLabel) || !IsFree(theLabel) || !IsShape(theLabel))
    return Standard_False;

  TDF_LabelSequence aReferred;
  if (theRemoveCompletely)
  {
    TDF_Label aTarget;
    if (GetReferredShape(theLabel, aTarget))
      aReferred.Append(aTarget);
    TDF_LabelSequence aComponents;
    GetComponents(theLabel, aComponents);
    for (TDF_LabelSequence::Iterator anIt(aComponents); anIt.More(); anIt.Next())
    {
      if (GetReferredShape(anIt.Value(), aTarget))
        aReferred.Append(aTarget);
    }
  }

  theLabel.ForgetAllAttributes(Standard_True);

  for (TDF_LabelSequence::Iterator anIt(aReferred); anIt.More(); anIt.Next())
  {
    if (anIt.Value() != theLabel && IsShape(anIt.Value()) && IsFree(anIt.Value()))
      RemoveShape(anIt.Value(), Standard_True);
  }
  return Standard_True;
}

TDF_Label XCAFDoc_ShapeTool::AddComponent(const TDF_Label& theAssembly,
                                          const TDF_Label& theComponent,
                                          const TopLoc_Location& theLocation)
{
  if (theAssembly.IsNull() || theComponent.IsNull() || theAssembly == theComponent)
    return TDF_Label();
  if (!IsAssembly(theAssembly))
  {
    if (!IsSimpleShape(theAssembly))
      return TDF_Label();
    TDataStd_UAttribute::Set(theAssembly, XCAFDoc::AssemblyGUID());
  }
  const TDF_Label aLabel = theAssembly.NewChild();
  makeReference(aLabel, theComponent, theLocation);
  return aLabel;
}

TDF_Label XCAFDoc_ShapeTool::AddComponent(const TDF_Label& theAssembly,
                                          const TopoDS_Shape& theComponent,
                                          const Standard_Boolean theExpand)
{
  if (theComponent.IsNull())
    return TDF_Label();
  const TDF_Label aPart = AddShape(unlocated(theComponent), theExpand);
  if (aPart.IsNull())
    return TDF_Label();
  return AddComponent(theAssembly, aPart, theComponent.Location());
}

void XCAFDoc_ShapeTool::RemoveComponent(const TDF_Label& theComponent) const
{
  if (IsComponent(theComponent))
    theComponent.ForgetAllAttributes(Standard_True);
}

Standard_Boolean XCAFDoc_ShapeTool::updateAssembly(const TDF_Label& theLabel, TDF_LabelMap& theDone)
{
  if (!IsAssembly(theLabel) || !theDone.Add(theLabel))
    return Standard_False;

  TDF_LabelSequence aComponents;
  GetComponents(theLabel, aComponents);
  NCollection_Sequence<TopoDS_Shape> aShapes;
  for (TDF_LabelSequence::Iterator anIt(aComponents); anIt.More(); anIt.Next())
  {
    TDF_Label aReferred;
    if (GetReferredShape(anIt.Value(), aReferred))
      updateAssembly(aReferred, theDone);
    TopoDS_Shape aShape;
    if (GetShape(anIt.Value(), aShape))
      aShapes.Append(aShape);
  }

  TopoDS_Shape aCurrent;
  storedShape(theLabel, aCurrent);
  Standard_Boolean isSame = !aCurrent.IsNull() && aCurrent.NbChildren() == aShapes.Length();
  if (isSame)
  {
    NCollection_Sequence<TopoDS_Shape>::Iterator aShapeIt(aShapes);
    for (TopoDS_Iterator anIt(aCurrent, Standard_True, Standard_True); anIt.More() && isSame; anIt.Next(), aShapeIt.Next())
      isSame = anIt.Value().IsEqual(aShapeIt.Value());
  }
  if (isSame)
    return Standard_False;

  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (NCollection_Sequence<TopoDS_Shape>::Iterator anIt(aShapes); anIt.More(); anIt.Next())
    aBuilder.Add(aCompound, anIt.Value());
  if (!aCurrent.IsNull() && myIsMapBuilt)
  {
    const TDF_Label* aBound = myShapeLabels.Seek(aCurrent);
    if (aBound != nullptr && *aBound == theLabel)
      myShapeLabels.UnBind(aCurrent);
  }
  storeShape(theLabel, aCompound);
  bind(aCompound, theLabel);
  return Standard_True;
}

void XCAFDoc_ShapeTool::UpdateAssemblies()
{
  ComputeShapes(Label());
}

void XCAFDoc_ShapeTool::ComputeShapes(const TDF_Label& theLabel)
{
  TDF_LabelMap aDone;
  if (IsAssembly(theLabel))
    updateAssembly(theLabel, aDone);
  for (TDF_ChildIterator anIt(theLabel); anIt.More(); anIt.Next())
    updateAssembly(anIt.Value(), aDone);
}

Standard_Boolean XCAFDoc_ShapeTool::AddSubShape(const TDF_Label& theShapeLabel,
                                                const TopoDS_Shape& theSub,
                                                TDF_Label& theAdded) const
{
  theAdded.Nullify();
  if (theSub.IsNull() || !IsSimpleShape(theShapeLabel) || !IsTopLevel(theShapeLabel))
    return Standard_False;

  TopoDS_Shape aSub = theSub;
  if (!IsSubShape(theShapeLabel, aSub))
  {
    // A direct child given without its location: take it as placed in the shape.
    Standard_Boolean isFound = Standard_False;
    if (aSub.Location().IsIdentity())
    {
      for (TopoDS_Iterator anIt(GetShape(theShapeLabel)); anIt.More() && !isFound; anIt.Next())
      {
        if (theSub.IsSame(unlocated(anIt.Value())))
        {
          aSub = anIt.Value();
          isFound = Standard_True;
        }
      }
    }
    if (!isFound)
      return Standard_False;
  }
  if (FindSubShape(theShapeLabel, aSub, theAdded))
    return Standard_False;

  theAdded = theShapeLabel.NewChild();
  TNaming_Builder aBuilder(theAdded);
  aBuilder.Generated(aSub);
  mapToolOf(theShapeLabel)->BindSubShapeLabel(aSub, theAdded);
  return Standard_True;
}

TDF_Label XCAFDoc_ShapeTool::AddSubShape(const TDF_Label& theShapeLabel, const TopoDS_Shape& theSub) const
{
  TDF_Label aLabel;
  AddSubShape(theShapeLabel, theSub, aLabel);
  return aLabel;
}

Standard_Boolean XCAFDoc_ShapeTool::SetLocation(const TDF_Label& theShapeLabel,
                                                const TopLoc_Location& theLocation,
                                                TDF_Label& theRefLabel)
{
  if (theShapeLabel.IsNull())
    return Standard_False;
  if (theLocation.IsIdentity())
  {
    theRefLabel = theShapeLabel;
    return Standard_True;
  }
  if (IsReference(theShapeLabel))
  {
    XCAFDoc_Location::Set(theShapeLabel, theLocation * GetLocation(theShapeLabel));
    theRefLabel = theShapeLabel;
    return Standard_True;
  }
  if (IsShape(theShapeLabel) && IsFree(theShapeLabel))
  {
    theRefLabel = Label().NewChild();
    makeReference(theRefLabel, theShapeLabel, theLocation);
    bind(GetShape(theRefLabel), theRefLabel);
    return Standard_True;
  }
  return Standard_False;
}

Standard_Boolean XCAFDoc_ShapeTool::Expand(const TDF_Label& theShapeLabel)
{
  TopoDS_Shape aShape;
  if (!IsTopLevel(theShapeLabel) || !IsSimpleShape(theShapeLabel) || !storedShape(theShapeLabel, aShape)
      || aShape.ShapeType() != TopAbs_COMPOUND)
    return Standard_False;

  // Sub-shape labels are taken before the structure changes.
  TDF_LabelSequence aSubLabels;
  GetSubShapes(theShapeLabel, aSubLabels);
  TDataStd_UAttribute::Set(theShapeLabel, XCAFDoc::AssemblyGUID());

  TDF_LabelSequence aParts;
  NCollection_Sequence<TopLoc_Location> aLocations;
  for (TopoDS_Iterator anIt(aShape, Standard_True, Standard_False); anIt.More(); anIt.Next())
  {
    const TopoDS_Shape& aChild = anIt.Value();
    TDF_Label aPart = FindShape(aChild, Standard_False);
    if (aPart.IsNull() || aPart == theShapeLabel)
      aPart = addShape(unlocated(aChild), Standard_False);

    // The child's own sub-shape label becomes its component: its colours
    // and name then belong to that instance.
    TDF_Label aComponent;
    for (Standard_Integer i = 1; i <= aSubLabels.Length() && aComponent.IsNull(); ++i)
    {
      TopoDS_Shape aSub;
      if (storedShape(aSubLabels.Value(i), aSub) && aSub.IsSame(aChild))
      {
        aComponent = aSubLabels.Value(i);
        aSubLabels.Remove(i);
      }
    }
    if (aComponent.IsNull())
    {
      aComponent = theShapeLabel.NewChild();
    }
    else
    {
      aComponent.ForgetAttribute(TNaming_NamedShape::GetID());
      aComponent.ForgetAttribute(XCAFDoc_ShapeMapTool::GetID());
      quorvane::handle<TDataStd_Name> aName;
      if (aComponent.FindAttribute(TDataStd_Name::GetID(), aName))
        TDataStd_Name::Set(aPart, aName->Get());
    }
    makeReference(aComponent, aPart, aChild.Location());
    aParts.Append(aPart);
    aLocations.Append(aChild.Location());
  }

  // Deeper sub-shape labels move to the part holding them, placed relative to it.
  for (TDF_LabelSequence::Iterator aSubIt(aSubLabels); aSubIt.More(); aSubIt.Next())
  {
    TopoDS_Shape aSub;
    storedShape(aSubIt.Value(), aSub);
    for (Standard_Integer i = 1; i <= aParts.Length() && !aSub.IsNull(); ++i)
    {
      const TopoDS_Shape aRelative = aSub.Located(aLocations.Value(i).Inverted() * aSub.Location());
      if (!IsSubShape(aParts.Value(i), aRelative))
        continue;
      const TDF_Label aMoved = AddSubShape(aParts.Value(i), aRelative);
      if (!aMoved.IsNull())
      {
        XCAFDoc_Editor::CloneMetaData(aSubIt.Value(), aMoved, nullptr);
        moveGraphLinks(aSubIt.Value(), aMoved);
      }
      break;
    }
    aSubIt.Value().ForgetAllAttributes(Standard_True);
  }

  UpdateAssemblies();
  return Standard_True;
}

// ---------------------------------------------------------------- attribute

void XCAFDoc_ShapeTool::invalidateMap(const TDF_Label& theShapeLabel)
{
  quorvane::handle<XCAFDoc_ShapeTool> aTool;
  if (!theShapeLabel.IsNull() && theShapeLabel.Father().FindAttribute(GetID(), aTool))
    aTool->myIsMapBuilt = Standard_False;
}

void XCAFDoc_ShapeTool::Restore(const quorvane::handle<TDF_Attribute>&)
{
  myIsMapBuilt = Standard_False;
}

void XCAFDoc_ShapeTool::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                              const quorvane::handle<TDF_RelocationTable>&) const
{
  if (XCAFDoc_ShapeTool* anInto = dynamic_cast<XCAFDoc_ShapeTool*>(theInto.get()))
    anInto->myIsMapBuilt = Standard_False;
}

Standard_Boolean XCAFDoc_ShapeTool::AfterRetrieval(const Standard_Boolean)
{
  myIsMapBuilt = Standard_False;
  return Standard_True;
}
