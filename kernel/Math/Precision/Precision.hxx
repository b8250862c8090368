#ifndef Precision_HeaderFile
#define Precision_HeaderFile

#include <Standard_Real.hxx>

//! The tolerances geometric algorithms compare with, and the conventional
//! "infinite" value used for unbounded parameters.
class Precision
{
public:
  //! Angles whose difference is at most this are equal (radians).
  static Standard_Real Angular() { return 1.e-12; }
  //! Points closer than this are the same point (model units).
  static Standard_Real Confusion() { return 1.e-7; }
  static Standard_Real SquareConfusion() { return Confusion() * Confusion(); }
  //! Tolerance of intersection algorithms: finer than Confusion().
  static Standard_Real Intersection() { return Confusion() * 0.01; }
  //! Tolerance of approximation algorithms: coarser than Confusion().
  static Standard_Real Approximation() { return Confusion() * 10.0; }

  //! theP converted into parametric space for a curve of speed theT (|dP/du|).
  static Standard_Real Parametric(const Standard_Real theP, const Standard_Real theT) { return theP / theT; }
  //! theP converted with the default speed of 100.
  static Standard_Real Parametric(const Standard_Real theP) { return Parametric(theP, 100.0); }
  static Standard_Real PConfusion(const Standard_Real theT) { return Parametric(Confusion(), theT); }
  static Standard_Real PConfusion() { return Parametric(Confusion()); }
  static Standard_Real SquarePConfusion() { return PConfusion() * PConfusion(); }
  static Standard_Real PIntersection(const Standard_Real theT) { return Parametric(Intersection(), theT); }
  static Standard_Real PIntersection() { return Parametric(Intersection()); }
  static Standard_Real PApproximation(const Standard_Real theT) { return Parametric(Approximation(), theT); }
  static Standard_Real PApproximation() { return Parametric(Approximation()); }

  //! A value treated as infinite; large enough that no model reaches it, yet
  //! its square still fits in a double.
  static Standard_Real Infinite() { return 2.e+100; }
  //! True when |theR| is at least half of Infinite().
  static Standard_Boolean IsInfinite(const Standard_Real theR) { return std::fabs(theR) >= 0.5 * Infinite(); }
  static Standard_Boolean IsPositiveInfinite(const Standard_Real theR) { return theR >= 0.5 * Infinite(); }
  static Standard_Boolean IsNegativeInfinite(const Standard_Real theR) { return theR <= -0.5 * Infinite(); }
};

#endif
