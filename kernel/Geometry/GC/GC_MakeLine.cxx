#include <GC_MakeLine.hxx>

#include <Standard_NotImplemented.hxx>

GC_MakeLine::GC_MakeLine(const gp_Ax1& theA1)
{
  throw Standard_NotImplemented("GC_MakeLine::GC_MakeLine");
}

GC_MakeLine::GC_MakeLine(const gp_Lin& theL)
{
  throw Standard_NotImplemented("GC_MakeLine::GC_MakeLine");
}

GC_MakeLine::GC_MakeLine(const gp_Pnt& theP, const gp_Dir& theV)
{
  throw Standard_NotImplemented("GC_MakeLine::GC_MakeLine");
}

GC_MakeLine::GC_MakeLine(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("GC_MakeLine::GC_MakeLine");
}

GC_MakeLine::GC_MakeLine(const gp_Lin& theLin, const gp_Pnt& thePoint)
{
  throw Standard_NotImplemented("GC_MakeLine::GC_MakeLine");
}

const quorvane::handle<Geom_Line>& GC_MakeLine::Value() const
{
  throw Standard_NotImplemented("GC_MakeLine::Value");
}
