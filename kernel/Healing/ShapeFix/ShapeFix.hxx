#ifndef ShapeFix_HeaderFile
#define ShapeFix_HeaderFile

#include <TopoDS_Shape.hxx>

//! Whole-shape fixes.
class ShapeFix
{
public:
  //! Makes the 3D curve and pcurves of every edge of theShape agree
  //! (same parameter): an edge not flagged same-parameter (every edge with
  //! theEnforce) gets its pcurves reparametrised or recomputed, and its
  //! tolerance raised to the deviation measured, never above 1.0; an edge
  //! that would need more is left as it was. thePrecision of 0 or less
  //! means 1e-7. True when every edge ends same-parameter.
  static Standard_Boolean SameParameter(const TopoDS_Shape& theShape, const Standard_Boolean theEnforce,
                                        const Standard_Real thePrecision = 0.0);
};

#endif
