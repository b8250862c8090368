#ifndef ShapeFix_HeaderFile
#define ShapeFix_HeaderFile

#include <TopoDS_Shape.hxx>

//! Whole-shape fixes.
class ShapeFix
{
public:
  //! Makes the 3D curve and pcurves of every edge of theShape agree
  //! (same parameter): for an edge not flagged same-parameter (every edge
  //! with theEnforce) a missing 3D curve is built from a pcurve, pcurves on
  //! planes are recomputed from the 3D curve (exact), and the tolerance
  //! rises to the deviation left, never above 1.0; an edge that would need
  //! more keeps its tolerance and flag. A deviation within thePrecision (0
  //! or less: 1e-7) needs no change. True when every edge ends
  //! same-parameter.
  static Standard_Boolean SameParameter(const TopoDS_Shape& theShape, const Standard_Boolean theEnforce,
                                        const Standard_Real thePrecision = 0.0);
};

#endif
