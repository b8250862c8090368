#include <GC_MakeSegment.hxx>

#include <Standard_NotImplemented.hxx>

GC_MakeSegment::GC_MakeSegment(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("GC_MakeSegment::GC_MakeSegment");
}

GC_MakeSegment::GC_MakeSegment(const gp_Lin& theLin, const Standard_Real theU1, const Standard_Real theU2)
{
  throw Standard_NotImplemented("GC_MakeSegment::GC_MakeSegment");
}

GC_MakeSegment::GC_MakeSegment(const gp_Lin& theLin, const gp_Pnt& thePoint, const Standard_Real theULast)
{
  throw Standard_NotImplemented("GC_MakeSegment::GC_MakeSegment");
}

GC_MakeSegment::GC_MakeSegment(const gp_Lin& theLin, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("GC_MakeSegment::GC_MakeSegment");
}

const quorvane::handle<Geom_TrimmedCurve>& GC_MakeSegment::Value() const
{
  throw Standard_NotImplemented("GC_MakeSegment::Value");
}
