#include <ShapeAnalysis_Geom.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean ShapeAnalysis_Geom::PositionTrsf(const quorvane::handle<TColStd_HArray2OfReal>& theCoefs,
                                                  gp_Trsf& theTrsf, const Standard_Real theUnit,
                                                  const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeAnalysis_Geom::PositionTrsf");
}
