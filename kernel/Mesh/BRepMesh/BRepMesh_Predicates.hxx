#ifndef BRepMesh_Predicates_HeaderFile
#define BRepMesh_Predicates_HeaderFile

#include <Standard_TypeDef.hxx>

//! Exact geometric predicates on double coordinates. Each answer is the sign
//! of the exact determinant: a floating-point estimate is returned when its
//! error bound proves the sign, otherwise the determinant is re-evaluated
//! with exact expansion arithmetic. Exact as long as no intermediate product
//! overflows or underflows (coordinates within about 1e-70 .. 1e70 apart).
class BRepMesh_Predicates
{
public:
  //! +1 when (a, b, c) turn counter-clockwise, -1 clockwise, 0 collinear.
  static Standard_Integer Orient2d(const Standard_Real theAX, const Standard_Real theAY,
                                   const Standard_Real theBX, const Standard_Real theBY,
                                   const Standard_Real theCX, const Standard_Real theCY);

  //! For a counter-clockwise triangle (a, b, c): +1 when d lies strictly
  //! inside its circumcircle, -1 strictly outside, 0 on the circle.
  //! The sign flips for a clockwise triangle.
  static Standard_Integer InCircle(const Standard_Real theAX, const Standard_Real theAY,
                                   const Standard_Real theBX, const Standard_Real theBY,
                                   const Standard_Real theCX, const Standard_Real theCY,
                                   const Standard_Real theDX, const Standard_Real theDY);

  //! Exact-only evaluations, without the floating-point filter (for testing
  //! the filter against them).
  static Standard_Integer Orient2dExact(const Standard_Real theAX, const Standard_Real theAY,
                                        const Standard_Real theBX, const Standard_Real theBY,
                                        const Standard_Real theCX, const Standard_Real theCY);
  static Standard_Integer InCircleExact(const Standard_Real theAX, const Standard_Real theAY,
                                        const Standard_Real theBX, const Standard_Real theBY,
                                        const Standard_Real theCX, const Standard_Real theCY,
                                        const Standard_Real theDX, const Standard_Real theDY);
};

#endif
