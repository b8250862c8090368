#include <Approx_SweepFunction.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean Approx_SweepFunction::D1(const Standard_Real, const Standard_Real, const Standard_Real,
                                          NCollection_Array1<gp_Pnt>&, NCollection_Array1<gp_Vec>&,
                                          NCollection_Array1<gp_Pnt2d>&, NCollection_Array1<gp_Vec2d>&,
                                          NCollection_Array1<Standard_Real>&, NCollection_Array1<Standard_Real>&)
{
  throw Standard_NotImplemented("Approx_SweepFunction::D1");
}

Standard_Boolean Approx_SweepFunction::D2(const Standard_Real, const Standard_Real, const Standard_Real,
                                          NCollection_Array1<gp_Pnt>&, NCollection_Array1<gp_Vec>&,
                                          NCollection_Array1<gp_Vec>&, NCollection_Array1<gp_Pnt2d>&,
                                          NCollection_Array1<gp_Vec2d>&, NCollection_Array1<gp_Vec2d>&,
                                          NCollection_Array1<Standard_Real>&, NCollection_Array1<Standard_Real>&,
                                          NCollection_Array1<Standard_Real>&)
{
  throw Standard_NotImplemented("Approx_SweepFunction::D2");
}

void Approx_SweepFunction::Resolution(const Standard_Integer, const Standard_Real, Standard_Real&,
                                      Standard_Real&) const
{
  throw Standard_NotImplemented("Approx_SweepFunction::Resolution");
}

gp_Pnt Approx_SweepFunction::BarycentreOfSurf() const
{
  throw Standard_NotImplemented("Approx_SweepFunction::BarycentreOfSurf");
}

Standard_Real Approx_SweepFunction::MaximalSection() const
{
  throw Standard_NotImplemented("Approx_SweepFunction::MaximalSection");
}

void Approx_SweepFunction::GetMinimalWeight(TColStd_Array1OfReal& theWeights)
{
  theWeights.Init(1.0);
}
