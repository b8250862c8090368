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
//! triangulations (or with theUseTriangulation false) the exact geometry is
//! used: a face by its surface over its (u, v) box (BRepTools::UVBounds,
//! BndLib_AddSurface), an edge by its 3D curve over its range
//! (BndLib_Add3dCurve), or its curve on a surface where it has no 3D
//! curve. Unbounded geometry (a range or a (u, v) box reaching |t| of 1e100)
//! opens only the sides it runs off towards, so the box's finite part stays
//! the size of the finite geometry.
class BRepBndLib
{
public:
  //! Adds theShape to theBox; the gap becomes at least the largest tolerance met.
  static void Add(const TopoDS_Shape& theShape, Bnd_Box& theBox,
                  const Standard_Boolean theUseTriangulation = Standard_True);

  //! Add, the faces bounded on the thread pool: the same box, whatever the
  //! number of threads.
  static void AddInParallel(const TopoDS_Shape& theShape, Bnd_Box& theBox,
                            const Standard_Boolean theUseTriangulation = Standard_True);

  //! Like Add with triangulations, without widening by tolerances.
  static void AddClose(const TopoDS_Shape& theShape, Bnd_Box& theBox);

  //! Like Add; tolerances widen the box only with theUseShapeTolerance.
  static void AddOptimal(const TopoDS_Shape& theShape, Bnd_Box& theBox,
                         const Standard_Boolean theUseTriangulation = Standard_True,
                         const Standard_Boolean theUseShapeTolerance = Standard_False);

  //! Adds to theOBB the oriented box of the points found as for Add (each a
  //! cube of its entity's tolerance with theIsShapeToleranceUsed); without
  //! triangulations, points that enclose the exact geometry: refined poles of
  //! Bezier and B-spline geometry, the corners of analytic geometry's exact
  //! boxes in its own axes (a circle's square in its plane). Unbounded
  //! geometry adds only its finite points; a shape without points leaves
  //! theOBB unchanged.
  static void AddOBB(const TopoDS_Shape& theShape, Bnd_OBB& theOBB,
                     const Standard_Boolean theIsTriangulationUsed = Standard_True,
                     const Standard_Boolean theIsOptimal = Standard_False,
                     const Standard_Boolean theIsShapeToleranceUsed = Standard_True);
};

#endif
