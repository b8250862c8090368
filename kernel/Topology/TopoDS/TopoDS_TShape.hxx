#ifndef TopoDS_TShape_HeaderFile
#define TopoDS_TShape_HeaderFile

#include <NCollection_List.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TopoDS_Shape.hxx>

//! The shared body of a topological entity: its sub-shapes (each placed and
//! oriented relative to this entity) and state flags. Kinds derive from it.
class TopoDS_TShape : public Standard_Transient
{
public:
  Standard_Boolean Free() const { return flag(FlagFree); }
  void Free(const Standard_Boolean theValue) { setFlag(FlagFree, theValue); }
  Standard_Boolean Locked() const { return flag(FlagLocked); }
  void Locked(const Standard_Boolean theValue) { setFlag(FlagLocked, theValue); }
  Standard_Boolean Modified() const { return flag(FlagModified); }
  //! A modified entity must be checked again.
  void Modified(const Standard_Boolean theValue)
  {
    setFlag(FlagModified, theValue);
    if (theValue)
      setFlag(FlagChecked, Standard_False);
  }
  Standard_Boolean Checked() const { return flag(FlagChecked); }
  void Checked(const Standard_Boolean theValue) { setFlag(FlagChecked, theValue); }
  Standard_Boolean Orientable() const { return flag(FlagOrientable); }
  void Orientable(const Standard_Boolean theValue) { setFlag(FlagOrientable, theValue); }
  Standard_Boolean Closed() const { return flag(FlagClosed); }
  void Closed(const Standard_Boolean theValue) { setFlag(FlagClosed, theValue); }
  Standard_Boolean Infinite() const { return flag(FlagInfinite); }
  void Infinite(const Standard_Boolean theValue) { setFlag(FlagInfinite, theValue); }
  Standard_Boolean Convex() const { return flag(FlagConvex); }
  void Convex(const Standard_Boolean theValue) { setFlag(FlagConvex, theValue); }

  virtual TopAbs_ShapeEnum ShapeType() const = 0;

  //! A new TShape of the same kind with this one's own data and no sub-shapes.
  virtual quorvane::handle<TopoDS_TShape> EmptyCopy() const = 0;

  Standard_Integer NbChildren() const { return myShapes.Size(); }

  QRV_DEFINE_RTTI(TopoDS_TShape, Standard_Transient)

protected:
  //! A new entity is free, modified and orientable.
  TopoDS_TShape() : myFlags(FlagFree | FlagModified | FlagOrientable) {}

private:
  enum
  {
    FlagFree = 0x001,
    FlagModified = 0x002,
    FlagChecked = 0x004,
    FlagOrientable = 0x008,
    FlagClosed = 0x010,
    FlagInfinite = 0x020,
    FlagConvex = 0x040,
    FlagLocked = 0x080
  };

  Standard_Boolean flag(const int theMask) const { return (myFlags & theMask) != 0; }
  void setFlag(const int theMask, const Standard_Boolean theValue)
  {
    if (theValue)
      myFlags |= theMask;
    else
      myFlags &= ~theMask;
  }

  friend class TopoDS_Iterator;
  friend class TopoDS_Builder;

  NCollection_List<TopoDS_Shape> myShapes;
  int myFlags;
};

// Members of TopoDS_Shape that need the complete TShape.

namespace TopoDS_Detail
{
  //! theTShape, or Standard_NullObject(theWhere) when it is null.
  inline const quorvane::handle<TopoDS_TShape>& CheckedTShape(const quorvane::handle<TopoDS_TShape>& theTShape,
                                                              const char* theWhere)
  {
    if (theTShape.IsNull())
      throw Standard_NullObject(theWhere);
    return theTShape;
  }
}

inline TopAbs_ShapeEnum TopoDS_Shape::ShapeType() const
{
  return TopoDS_Detail::CheckedTShape(myTShape, "TopoDS_Shape::ShapeType")->ShapeType();
}

inline Standard_Integer TopoDS_Shape::NbChildren() const
{
  return myTShape.IsNull() ? 0 : myTShape->NbChildren();
}

#define TOPODS_SHAPE_FLAG(Name)                                                                  \
  inline Standard_Boolean TopoDS_Shape::Name() const                                            \
  {                                                                                              \
    return TopoDS_Detail::CheckedTShape(myTShape, "TopoDS_Shape::" #Name)->Name();                     \
  }                                                                                              \
  inline void TopoDS_Shape::Name(const Standard_Boolean theValue)                               \
  {                                                                                              \
    TopoDS_Detail::CheckedTShape(myTShape, "TopoDS_Shape::" #Name)->Name(theValue);                    \
  }

TOPODS_SHAPE_FLAG(Free)
TOPODS_SHAPE_FLAG(Locked)
TOPODS_SHAPE_FLAG(Modified)
TOPODS_SHAPE_FLAG(Checked)
TOPODS_SHAPE_FLAG(Orientable)
TOPODS_SHAPE_FLAG(Closed)
TOPODS_SHAPE_FLAG(Infinite)
TOPODS_SHAPE_FLAG(Convex)

#undef TOPODS_SHAPE_FLAG

#endif
