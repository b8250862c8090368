#include <TopoDS_Builder.hxx>

#include <Standard_NullObject.hxx>
#include <TopoDS_FrozenShape.hxx>
#include <TopoDS_TCompSolid.hxx>
#include <TopoDS_TCompound.hxx>
#include <TopoDS_TShell.hxx>
#include <TopoDS_TSolid.hxx>
#include <TopoDS_TWire.hxx>
#include <TopoDS_UnCompatibleShapes.hxx>

namespace
{
  //! Bit k of entry c: a container of kind k may hold a component of kind c.
  const unsigned THE_HOLDERS[9] = {
    (1u << TopAbs_COMPOUND),                                                          // COMPOUND
    (1u << TopAbs_COMPOUND),                                                          // COMPSOLID
    (1u << TopAbs_COMPOUND) | (1u << TopAbs_COMPSOLID),                               // SOLID
    (1u << TopAbs_COMPOUND) | (1u << TopAbs_SOLID),                                   // SHELL
    (1u << TopAbs_COMPOUND) | (1u << TopAbs_SHELL),                                   // FACE
    (1u << TopAbs_COMPOUND) | (1u << TopAbs_FACE),                                    // WIRE
    (1u << TopAbs_COMPOUND) | (1u << TopAbs_SOLID) | (1u << TopAbs_WIRE),             // EDGE
    (1u << TopAbs_COMPOUND) | (1u << TopAbs_SOLID) | (1u << TopAbs_FACE) | (1u << TopAbs_WIRE)
      | (1u << TopAbs_EDGE),                                                          // VERTEX
    0u};                                                                              // SHAPE

  //! theComponent expressed in the frame and orientation of theShape.
  TopoDS_Shape relativeTo(const TopoDS_Shape& theShape, const TopoDS_Shape& theComponent)
  {
    TopoDS_Shape aRelative = theComponent;
    if (!theShape.Location().IsIdentity())
      aRelative.Location(theShape.Location().Inverted() * theComponent.Location());
    if (theShape.Orientation() == TopAbs_REVERSED)
      aRelative.Reverse();
    return aRelative;
  }
}

void TopoDS_Builder::MakeShape(TopoDS_Shape& theShape, const quorvane::handle<TopoDS_TShape>& theTShape) const
{
  theShape.TShape(theTShape);
  theShape.Location(TopLoc_Location());
  theShape.Orientation(TopAbs_FORWARD);
}

void TopoDS_Builder::MakeWire(TopoDS_Wire& theWire) const
{
  MakeShape(theWire, new TopoDS_TWire());
}

void TopoDS_Builder::MakeShell(TopoDS_Shell& theShell) const
{
  MakeShape(theShell, new TopoDS_TShell());
}

void TopoDS_Builder::MakeSolid(TopoDS_Solid& theSolid) const
{
  MakeShape(theSolid, new TopoDS_TSolid());
}

void TopoDS_Builder::MakeCompSolid(TopoDS_CompSolid& theCompSolid) const
{
  MakeShape(theCompSolid, new TopoDS_TCompSolid());
}

void TopoDS_Builder::MakeCompound(TopoDS_Compound& theCompound) const
{
  MakeShape(theCompound, new TopoDS_TCompound());
}

void TopoDS_Builder::Add(TopoDS_Shape& theShape, const TopoDS_Shape& theComponent) const
{
  if (theShape.IsNull() || theComponent.IsNull())
    throw Standard_NullObject("TopoDS_Builder::Add");
  if (!theShape.Free())
    throw TopoDS_FrozenShape("TopoDS_Builder::Add");
  if ((THE_HOLDERS[theComponent.ShapeType()] & (1u << theShape.ShapeType())) == 0)
    throw TopoDS_UnCompatibleShapes("TopoDS_Builder::Add");
  theShape.TShape()->myShapes.Append(relativeTo(theShape, theComponent));
  theShape.TShape()->Modified(Standard_True);
}

void TopoDS_Builder::Remove(TopoDS_Shape& theShape, const TopoDS_Shape& theComponent) const
{
  if (theShape.IsNull())
    throw Standard_NullObject("TopoDS_Builder::Remove");
  if (!theShape.Free())
    throw TopoDS_FrozenShape("TopoDS_Builder::Remove");
  const TopoDS_Shape aRelative = relativeTo(theShape, theComponent);
  NCollection_List<TopoDS_Shape>& aShapes = theShape.TShape()->myShapes;
  for (NCollection_List<TopoDS_Shape>::Iterator anIter(aShapes); anIter.More(); anIter.Next())
  {
    if (anIter.Value() == aRelative)
    {
      aShapes.Remove(anIter);
      theShape.TShape()->Modified(Standard_True);
      return;
    }
  }
}
