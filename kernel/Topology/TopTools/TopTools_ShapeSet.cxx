#include <TopTools_ShapeSet.hxx>

#include <TopoDS_Iterator.hxx>

#include <ostream>

namespace
{
  TopoDS_Shape entityOf(const TopoDS_Shape& theShape)
  {
    TopoDS_Shape anEntity = theShape;
    anEntity.Location(TopLoc_Location());
    anEntity.Orientation(TopAbs_FORWARD);
    return anEntity;
  }
}

Standard_Integer TopTools_ShapeSet::Add(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return 0;
  const TopoDS_Shape anEntity = entityOf(theShape);
  const Standard_Integer anIndex = myShapes.FindIndex(anEntity);
  if (anIndex != 0)
    return anIndex;
  for (TopoDS_Iterator anIter(anEntity, Standard_False, Standard_False); anIter.More(); anIter.Next())
    Add(anIter.Value());
  AddGeometry(anEntity);
  return myShapes.Add(anEntity);
}

Standard_Integer TopTools_ShapeSet::Index(const TopoDS_Shape& theShape) const
{
  return theShape.IsNull() ? 0 : myShapes.FindIndex(entityOf(theShape));
}

void TopTools_ShapeSet::AddGeometry(const TopoDS_Shape&) {}

void TopTools_ShapeSet::DumpExtent(Standard_OStream& theStream) const
{
  Standard_Integer aCounts[TopAbs_SHAPE] = {};
  for (Standard_Integer anIndex = 1; anIndex <= myShapes.Extent(); ++anIndex)
    ++aCounts[myShapes.FindKey(anIndex).ShapeType()];
  theStream << " Shapes: " << myShapes.Extent() << "\n";
  for (int aKind = TopAbs_VERTEX; aKind >= TopAbs_COMPOUND; --aKind)
  {
    theStream << " " << TopAbs::ShapeTypeToString(static_cast<TopAbs_ShapeEnum>(aKind)) << ": "
              << aCounts[aKind] << "\n";
  }
}
