#ifndef BRepBndLib_HeaderFile
#define BRepBndLib_HeaderFile

#include <Bnd_Box.hxx>
#include <Bnd_OBB.hxx>
#include <TopoDS_Shape.hxx>

//! Bounding boxes of shapes.
//!
//! Faces are bounded by their triangulations (nodes placed by the face
//! location), edges outside faces by their polygons, vertices outside
//! edges by their points, each widened by the entity's tolerance. Without
//! triangulations (or with theUseTriangulation false) the geometry is used:
//! a face by its edges, or by its surface when it has none; curves and
//! surfaces are sampled, which bounds straight edges and planes exactly
//! and others approximately. Unbounded geometry makes the box whole.
class BRepBndLib
{
public:
  //! Adds theShape to theBox; the gap becomes at least the largest tolerance met.
  static void Add(const TopoDS_Shape& theShape, Bnd_Box& theBox,
                  const Standard_Boolean theUseTriangulation = Standard_True);

  //! Like Add with triangulations, without widening by tolerances.
  static void AddClose(const TopoDS_Shape& theShape, Bnd_Box& theBox);

  //! Like Add; tolerances widen the box only with theUseShapeTolerance.
  static void AddOptimal(const TopoDS_Shape& theShape, Bnd_Box& theBox,
                         const Standard_Boolean theUseTriangulation = Standard_True,
                         const Standard_Boolean theUseShapeTolerance = Standard_False);

  //! Adds to theOBB the oriented box of the points found as for Add (each a
  //! cube of its entity's tolerance with theIsShapeToleranceUsed); a shape
  //! without points leaves theOBB unchanged.
  static void AddOBB(const TopoDS_Shape& theShape, Bnd_OBB& theOBB,
                     const Standard_Boolean theIsTriangulationUsed = Standard_True,
                     const Standard_Boolean theIsOptimal = Standard_False,
                     const Standard_Boolean theIsShapeToleranceUsed = Standard_True);
};

#endif
