#ifndef ShapeAnalysis_Geom_HeaderFile
#define ShapeAnalysis_Geom_HeaderFile

#include <TColStd_HArray2OfReal.hxx>
#include <gp_Trsf.hxx>

//! Geometric helpers for translators.
class ShapeAnalysis_Geom
{
public:
  //! theTrsf from a 3 x 3 (rotation) or 3 x 4 (rotation and translation
  //! column) matrix in theCoefs, the translation multiplied by theUnit.
  //! A matrix whose columns are orthogonal and of equal length within
  //! thePrec (its length becoming the scale factor, a negative determinant
  //! a mirror) is accepted; anything else (wrong sizes, non-finite values,
  //! a zero column) gives false and leaves theTrsf unchanged.
  static Standard_Boolean PositionTrsf(const quorvane::handle<TColStd_HArray2OfReal>& theCoefs, gp_Trsf& theTrsf,
                                       const Standard_Real theUnit, const Standard_Real thePrec);
};

#endif
