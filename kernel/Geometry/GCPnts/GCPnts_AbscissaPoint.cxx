#include <GCPnts_AbscissaPoint.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Real GCPnts_AbscissaPoint::Length(const Adaptor3d_Curve& theC)
{
  throw Standard_NotImplemented("GCPnts_AbscissaPoint::Length");
}

Standard_Real GCPnts_AbscissaPoint::Length(const Adaptor3d_Curve& theC, const Standard_Real theTol)
{
  throw Standard_NotImplemented("GCPnts_AbscissaPoint::Length");
}

Standard_Real GCPnts_AbscissaPoint::Length(const Adaptor3d_Curve& theC, const Standard_Real theU1,
                                           const Standard_Real theU2)
{
  throw Standard_NotImplemented("GCPnts_AbscissaPoint::Length");
}

Standard_Real GCPnts_AbscissaPoint::Length(const Adaptor3d_Curve& theC, const Standard_Real theU1,
                                           const Standard_Real theU2, const Standard_Real theTol)
{
  throw Standard_NotImplemented("GCPnts_AbscissaPoint::Length");
}
