#include <IGESToBRep_CurveAndSurface.hxx>

#include <Standard_NotImplemented.hxx>

IGESToBRep_CurveAndSurface::IGESToBRep_CurveAndSurface(const quorvane::handle<IGESData_IGESModel>& theModel)
: myModel(theModel)
{
}

Standard_Real IGESToBRep_CurveAndSurface::UnitFactor() const
{
  throw Standard_NotImplemented("IGESToBRep_CurveAndSurface::UnitFactor");
}

Standard_Real IGESToBRep_CurveAndSurface::Precision() const
{
  throw Standard_NotImplemented("IGESToBRep_CurveAndSurface::Precision");
}

TopoDS_Shape IGESToBRep_CurveAndSurface::TransferGeometry(const quorvane::handle<IGESData_IGESEntity>&,
                                                          const quorvane::handle<Message_ProgressIndicator>&)
{
  throw Standard_NotImplemented("IGESToBRep_CurveAndSurface::TransferGeometry");
}
