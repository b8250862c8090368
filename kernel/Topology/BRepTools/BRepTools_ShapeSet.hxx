#ifndef BRepTools_ShapeSet_HeaderFile
#define BRepTools_ShapeSet_HeaderFile

#include <TopTools_ShapeSet.hxx>

//! The distinct entities of B-Rep shapes; records whether the meshes of
//! the entities are to be kept with them.
class BRepTools_ShapeSet : public TopTools_ShapeSet
{
public:
  explicit BRepTools_ShapeSet(const Standard_Boolean theWithTriangles = Standard_True)
  : myWithTriangles(theWithTriangles)
  {
  }

  Standard_Boolean IsWithTriangles() const { return myWithTriangles; }
  void SetWithTriangles(const Standard_Boolean theValue) { myWithTriangles = theValue; }

private:
  Standard_Boolean myWithTriangles;
};

#endif
