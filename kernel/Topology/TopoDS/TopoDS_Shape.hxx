#ifndef TopoDS_Shape_HeaderFile
#define TopoDS_Shape_HeaderFile

#include <Standard_Handle.hxx>
#include <TopAbs.hxx>
#include <TopLoc_Location.hxx>

class TopoDS_TShape;

//! A reference to a topological entity (the TShape, shared) placed by a
//! location and used with an orientation. Copies are cheap and share the
//! TShape; two shapes are the same entity when their TShapes and locations
//! are equal (IsSame), and equal when their orientations agree too.
class TopoDS_Shape
{
public:
  //! A null shape.
  TopoDS_Shape() : myOrient(TopAbs_EXTERNAL) {}

  Standard_Boolean IsNull() const { return myTShape.IsNull(); }
  //! Releases the TShape and resets the location and orientation.
  void Nullify()
  {
    myTShape.Nullify();
    myLocation.Identity();
    myOrient = TopAbs_EXTERNAL;
  }

  const TopLoc_Location& Location() const { return myLocation; }
  void Location(const TopLoc_Location& theLoc) { myLocation = theLoc; }
  Standard_NODISCARD TopoDS_Shape Located(const TopLoc_Location& theLoc) const
  {
    TopoDS_Shape aShape(*this);
    aShape.Location(theLoc);
    return aShape;
  }

  TopAbs_Orientation Orientation() const { return myOrient; }
  void Orientation(const TopAbs_Orientation theOrient) { myOrient = theOrient; }
  Standard_NODISCARD TopoDS_Shape Oriented(const TopAbs_Orientation theOrient) const
  {
    TopoDS_Shape aShape(*this);
    aShape.Orientation(theOrient);
    return aShape;
  }

  const quorvane::handle<TopoDS_TShape>& TShape() const { return myTShape; }
  void TShape(const quorvane::handle<TopoDS_TShape>& theTShape) { myTShape = theTShape; }

  //! The kind of the TShape; Standard_NullObject for a null shape.
  TopAbs_ShapeEnum ShapeType() const;

  //! Flags of the TShape (Standard_NullObject for a null shape).
  //! "Free": sub-shapes may be added or removed.
  Standard_Boolean Free() const;
  void Free(const Standard_Boolean theIsFree);
  Standard_Boolean Locked() const;
  void Locked(const Standard_Boolean theIsLocked);
  //! Setting "modified" clears "checked".
  Standard_Boolean Modified() const;
  void Modified(const Standard_Boolean theIsModified);
  Standard_Boolean Checked() const;
  void Checked(const Standard_Boolean theIsChecked);
  Standard_Boolean Orientable() const;
  void Orientable(const Standard_Boolean theIsOrientable);
  Standard_Boolean Closed() const;
  void Closed(const Standard_Boolean theIsClosed);
  Standard_Boolean Infinite() const;
  void Infinite(const Standard_Boolean theIsInfinite);
  Standard_Boolean Convex() const;
  void Convex(const Standard_Boolean theIsConvex);

  //! Places the shape by theLoc on top of its location: theLoc * Location().
  void Move(const TopLoc_Location& theLoc) { myLocation = theLoc * myLocation; }
  Standard_NODISCARD TopoDS_Shape Moved(const TopLoc_Location& theLoc) const
  {
    TopoDS_Shape aShape(*this);
    aShape.Move(theLoc);
    return aShape;
  }

  void Reverse() { myOrient = TopAbs::Reverse(myOrient); }
  Standard_NODISCARD TopoDS_Shape Reversed() const
  {
    TopoDS_Shape aShape(*this);
    aShape.Reverse();
    return aShape;
  }

  void Complement() { myOrient = TopAbs::Complement(myOrient); }
  Standard_NODISCARD TopoDS_Shape Complemented() const
  {
    TopoDS_Shape aShape(*this);
    aShape.Complement();
    return aShape;
  }

  //! Uses the shape inside a container oriented theOrient.
  void Compose(const TopAbs_Orientation theOrient) { myOrient = TopAbs::Compose(myOrient, theOrient); }
  Standard_NODISCARD TopoDS_Shape Composed(const TopAbs_Orientation theOrient) const
  {
    TopoDS_Shape aShape(*this);
    aShape.Compose(theOrient);
    return aShape;
  }

  //! Number of direct sub-shapes (0 for a null shape).
  Standard_Integer NbChildren() const;

  //! Same TShape, whatever the location and orientation.
  Standard_Boolean IsPartner(const TopoDS_Shape& theOther) const { return myTShape == theOther.myTShape; }
  //! Same TShape and equal locations.
  Standard_Boolean IsSame(const TopoDS_Shape& theOther) const
  {
    return myTShape == theOther.myTShape && myLocation == theOther.myLocation;
  }
  //! Same TShape, equal locations and the same orientation.
  Standard_Boolean IsEqual(const TopoDS_Shape& theOther) const
  {
    return myTShape == theOther.myTShape && myLocation == theOther.myLocation && myOrient == theOther.myOrient;
  }
  Standard_Boolean operator==(const TopoDS_Shape& theOther) const { return IsEqual(theOther); }
  Standard_Boolean IsNotEqual(const TopoDS_Shape& theOther) const { return !IsEqual(theOther); }
  Standard_Boolean operator!=(const TopoDS_Shape& theOther) const { return !IsEqual(theOther); }

  //! Hash of the TShape and the location in 1..theUpperBound; the
  //! orientation is left out, so IsSame shapes hash alike.
  Standard_Integer HashCode(const Standard_Integer theUpperBound) const;

  //! Gives the shape a new empty TShape of the same kind that keeps the
  //! TShape's own data (geometry, tolerances) but no sub-shapes.
  void EmptyCopy();
  Standard_NODISCARD TopoDS_Shape EmptyCopied() const
  {
    TopoDS_Shape aShape(*this);
    aShape.EmptyCopy();
    return aShape;
  }

private:
  quorvane::handle<TopoDS_TShape> myTShape;
  TopLoc_Location myLocation;
  TopAbs_Orientation myOrient;
};

inline Standard_Integer HashCode(const TopoDS_Shape& theShape, const Standard_Integer theUpperBound)
{
  return theShape.HashCode(theUpperBound);
}

#include <TopoDS_TShape.hxx>

#endif
