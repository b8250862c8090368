#include <GC_MakeArcOfCircle.hxx>

#include <Standard_NotImplemented.hxx>

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Circ& theCirc, const Standard_Real theAlpha1,
                                       const Standard_Real theAlpha2, const Standard_Boolean theSense)
{
  throw Standard_NotImplemented("GC_MakeArcOfCircle::GC_MakeArcOfCircle");
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Circ& theCirc, const gp_Pnt& theP, const Standard_Real theAlpha,
                                       const Standard_Boolean theSense)
{
  throw Standard_NotImplemented("GC_MakeArcOfCircle::GC_MakeArcOfCircle");
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Circ& theCirc, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                       const Standard_Boolean theSense)
{
  throw Standard_NotImplemented("GC_MakeArcOfCircle::GC_MakeArcOfCircle");
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  throw Standard_NotImplemented("GC_MakeArcOfCircle::GC_MakeArcOfCircle");
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Pnt& theP1, const gp_Vec& theV, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("GC_MakeArcOfCircle::GC_MakeArcOfCircle");
}

const quorvane::handle<Geom_TrimmedCurve>& GC_MakeArcOfCircle::Value() const
{
  throw Standard_NotImplemented("GC_MakeArcOfCircle::Value");
}
