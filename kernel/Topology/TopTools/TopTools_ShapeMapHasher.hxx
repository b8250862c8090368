#ifndef TopTools_ShapeMapHasher_HeaderFile
#define TopTools_ShapeMapHasher_HeaderFile

#include <TopoDS_Shape.hxx>

//! Hasher of shapes by identity: same TShape and equal locations, the
//! orientation ignored (TopoDS_Shape::IsSame).
class TopTools_ShapeMapHasher
{
public:
  static Standard_Integer HashCode(const TopoDS_Shape& theShape, const Standard_Integer theUpperBound)
  {
    return theShape.HashCode(theUpperBound);
  }

  static Standard_Boolean IsEqual(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2)
  {
    return theShape1.IsSame(theShape2);
  }
};

#endif
