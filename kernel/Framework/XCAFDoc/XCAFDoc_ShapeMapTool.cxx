#include <XCAFDoc_ShapeMapTool.hxx>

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
