#include <GCE2d_MakeSegment.hxx>

#include <Standard_NotImplemented.hxx>

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  throw Standard_NotImplemented("GCE2d_MakeSegment::GCE2d_MakeSegment");
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Pnt2d& theP1, const gp_Dir2d& theV, const gp_Pnt2d& theP2)
{
  throw Standard_NotImplemented("GCE2d_MakeSegment::GCE2d_MakeSegment");
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Lin2d& theLine, const Standard_Real theU1, const Standard_Real theU2)
{
  throw Standard_NotImplemented("GCE2d_MakeSegment::GCE2d_MakeSegment");
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Lin2d& theLine, const gp_Pnt2d& thePoint, const Standard_Real theULast)
{
  throw Standard_NotImplemented("GCE2d_MakeSegment::GCE2d_MakeSegment");
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Lin2d& theLine, const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  throw Standard_NotImplemented("GCE2d_MakeSegment::GCE2d_MakeSegment");
}

const quorvane::handle<Geom2d_TrimmedCurve>& GCE2d_MakeSegment::Value() const
{
  throw Standard_NotImplemented("GCE2d_MakeSegment::Value");
}
