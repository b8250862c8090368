#include <XCAFDoc_ShapeMapTool.hxx>

#include <TDF_ChildIterator.hxx>
#include <TDF_Data.hxx>
#include <TNaming_NamedShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace
{
  // Sub-shapes with composed locations; a shape shared under several
  // parents (same TShape and location) is entered once, with its subtree.
  void addSubShapes(const TopoDS_Shape& theShape, TopTools_IndexedMapOfShape& theMap)
  {
    if (theMap.Contains(theShape))
      return;
    theMap.Add(theShape);
    for (TopoDS_Iterator anIt(theShape); anIt.More(); anIt.Next())
      addSubShapes(anIt.Value(), theMap);
  }
}

const Standard_GUID& XCAFDoc_ShapeMapTool::GetID()
{
  static const Standard_GUID THE_ID("05F08711-073D-4465-92FB-1FAC35E332F8");
  return THE_ID;
}

quorvane::handle<XCAFDoc_ShapeMapTool> XCAFDoc_ShapeMapTool::Set(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_ShapeMapTool> aTool;
  if (!theLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_ShapeMapTool();
    theLabel.AddAttribute(aTool);
  }
  return aTool;
}

Standard_Boolean XCAFDoc_ShapeMapTool::IsSubShape(const TopoDS_Shape& theSub) const
{
  ensureMap();
  return !theSub.IsNull() && myMap.Contains(theSub);
}

void XCAFDoc_ShapeMapTool::SetShape(const TopoDS_Shape& theShape)
{
  // Recorded for undo only so that undoing it reaches BeforeUndo().
  Backup();
  myMap.Clear();
  if (!theShape.IsNull())
    addSubShapes(theShape, myMap);
}

const TopTools_IndexedMapOfShape& XCAFDoc_ShapeMapTool::GetMap() const
{
  ensureMap();
  return myMap;
}

void XCAFDoc_ShapeMapTool::ensureMap() const
{
  if (!myMap.IsEmpty() || Label().IsNull())
    return;
  quorvane::handle<TNaming_NamedShape> aNamedShape;
  if (Label().FindAttribute(TNaming_NamedShape::GetID(), aNamedShape) && !aNamedShape->Get().IsNull())
    addSubShapes(aNamedShape->Get(), myMap);
}

void XCAFDoc_ShapeMapTool::rebuildSubLabels() const
{
  mySubLabels.Clear();
  const TDF_Label aLabel = Label();
  mySubLabelsNbChildren = aLabel.NbChildren();
  const quorvane::handle<TDF_Data> aData = aLabel.Data();
  mySubLabelsTime = aData.IsNull() ? -1 : aData->Time();
  mySubLabelsTransaction = aData.IsNull() ? -1 : aData->Transaction();
  for (TDF_ChildIterator anIt(aLabel); anIt.More(); anIt.Next())
  {
    quorvane::handle<TNaming_NamedShape> aNamedShape;
    if (anIt.Value().FindAttribute(TNaming_NamedShape::GetID(), aNamedShape) && !aNamedShape->Get().IsNull()
        && !mySubLabels.IsBound(aNamedShape->Get()))
      mySubLabels.Bind(aNamedShape->Get(), anIt.Value());
  }
}

void XCAFDoc_ShapeMapTool::ensureSubLabels() const
{
  const TDF_Label aLabel = Label();
  const quorvane::handle<TDF_Data> aData = aLabel.Data();
  if (aData.IsNull() || aData->Time() != mySubLabelsTime || aData->Transaction() != mySubLabelsTransaction
      || aLabel.NbChildren() != mySubLabelsNbChildren)
    rebuildSubLabels();
}

Standard_Boolean XCAFDoc_ShapeMapTool::FindSubShapeLabel(const TopoDS_Shape& theSub, TDF_Label& theLabel) const
{
  if (theSub.IsNull() || Label().IsNull())
    return Standard_False;
  ensureSubLabels();
  const auto isCurrent = [&theSub](const TDF_Label& theCandidate) {
    quorvane::handle<TNaming_NamedShape> aNamedShape;
    return theCandidate.FindAttribute(TNaming_NamedShape::GetID(), aNamedShape) && aNamedShape->Get().IsSame(theSub);
  };
  const TDF_Label* aFound = mySubLabels.Seek(theSub);
  if (aFound != nullptr && !isCurrent(*aFound))
  {
    rebuildSubLabels();
    aFound = mySubLabels.Seek(theSub);
  }
  if (aFound == nullptr)
    return Standard_False;
  theLabel = *aFound;
  return Standard_True;
}

void XCAFDoc_ShapeMapTool::BindSubShapeLabel(const TopoDS_Shape& theSub, const TDF_Label& theLabel) const
{
  if (Label().IsNull())
    return;
  // Called right after a search found no label and one child was added:
  // the map stays complete. Any other change makes the next query rebuild it.
  if (Label().NbChildren() != mySubLabelsNbChildren + 1)
  {
    mySubLabelsNbChildren = -1;
    return;
  }
  mySubLabels.Bind(theSub, theLabel);
  mySubLabelsNbChildren = Label().NbChildren();
}

void XCAFDoc_ShapeMapTool::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const XCAFDoc_ShapeMapTool* aWith = dynamic_cast<const XCAFDoc_ShapeMapTool*>(theWith.get()))
    myMap = aWith->myMap;
}

void XCAFDoc_ShapeMapTool::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                                 const quorvane::handle<TDF_RelocationTable>&) const
{
  if (XCAFDoc_ShapeMapTool* anInto = dynamic_cast<XCAFDoc_ShapeMapTool*>(theInto.get()))
    anInto->myMap = myMap;
}

Standard_Boolean XCAFDoc_ShapeMapTool::BeforeUndo(const quorvane::handle<TDF_AttributeDelta>&, const Standard_Boolean)
{
  XCAFDoc_ShapeTool::invalidateMap(Label());
  return Standard_True;
}

Standard_Boolean XCAFDoc_ShapeMapTool::AfterUndo(const quorvane::handle<TDF_AttributeDelta>&, const Standard_Boolean)
{
  XCAFDoc_ShapeTool::invalidateMap(Label());
  return Standard_True;
}
