#ifndef GCPnts_AbscissaPoint_HeaderFile
#define GCPnts_AbscissaPoint_HeaderFile

#include <Adaptor3d_Curve.hxx>

//! Arc lengths of curves.
class GCPnts_AbscissaPoint
{
public:
  //! The length of theC over its range, within the relative tolerance
  //! theTol (1e-9 when not given or not positive): exact for lines and
  //! circles, adaptive Gauss-Legendre quadrature on the intervals of C1
  //! continuity otherwise (at most 10,000 subintervals; the best estimate
  //! when that is not enough). Ranges that are not finite, or |t| of
  //! Precision::Infinite() / 2 or more, and NaN points give
  //! Precision::Infinite(). A reversed range gives the length with a minus
  //! sign.
  static Standard_Real Length(const Adaptor3d_Curve& theC);
  static Standard_Real Length(const Adaptor3d_Curve& theC, const Standard_Real theTol);
  //! The same over [theU1, theU2].
  static Standard_Real Length(const Adaptor3d_Curve& theC, const Standard_Real theU1, const Standard_Real theU2);
  static Standard_Real Length(const Adaptor3d_Curve& theC, const Standard_Real theU1, const Standard_Real theU2,
                              const Standard_Real theTol);
};

#endif
