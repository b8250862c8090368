#include <IntTools_FClass2d.hxx>

#include <Standard_NotImplemented.hxx>

IntTools_FClass2d::IntTools_FClass2d(const TopoDS_Face& theF, const Standard_Real theTol)
{
  throw Standard_NotImplemented("IntTools_FClass2d::IntTools_FClass2d");
}

void IntTools_FClass2d::Init(const TopoDS_Face& theF, const Standard_Real theTol)
{
  throw Standard_NotImplemented("IntTools_FClass2d::Init");
}

TopAbs_State IntTools_FClass2d::Perform(const gp_Pnt2d& thePuv, const Standard_Boolean theRecadreOnPeriodic) const
{
  throw Standard_NotImplemented("IntTools_FClass2d::Perform");
}

TopAbs_State IntTools_FClass2d::PerformInfinitePoint() const
{
  throw Standard_NotImplemented("IntTools_FClass2d::PerformInfinitePoint");
}
