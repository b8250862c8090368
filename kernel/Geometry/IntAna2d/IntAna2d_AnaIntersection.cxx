#include <IntAna2d_AnaIntersection.hxx>

#include <Standard_NotImplemented.hxx>

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Lin2d& theL1, const gp_Lin2d& theL2)
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::IntAna2d_AnaIntersection");
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Circ2d& theC1, const gp_Circ2d& theC2)
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::IntAna2d_AnaIntersection");
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Lin2d& theL, const gp_Circ2d& theC)
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::IntAna2d_AnaIntersection");
}

void IntAna2d_AnaIntersection::Perform(const gp_Lin2d& theL1, const gp_Lin2d& theL2)
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::Perform");
}

void IntAna2d_AnaIntersection::Perform(const gp_Circ2d& theC1, const gp_Circ2d& theC2)
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::Perform");
}

void IntAna2d_AnaIntersection::Perform(const gp_Lin2d& theL, const gp_Circ2d& theC)
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::Perform");
}

Standard_Boolean IntAna2d_AnaIntersection::IsEmpty() const
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::IsEmpty");
}

Standard_Boolean IntAna2d_AnaIntersection::IdenticalElements() const
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::IdenticalElements");
}

Standard_Boolean IntAna2d_AnaIntersection::ParallelElements() const
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::ParallelElements");
}

Standard_Integer IntAna2d_AnaIntersection::NbPoints() const
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::NbPoints");
}

const IntAna2d_IntPoint& IntAna2d_AnaIntersection::Point(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("IntAna2d_AnaIntersection::Point");
}
