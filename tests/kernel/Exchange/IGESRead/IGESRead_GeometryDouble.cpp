// Stands in for the translation of curves and surfaces in these tests
// only: points (116) and lines (110), in the file's unit, nothing else.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>
#include <TopoDS_Vertex.hxx>
#include <XSUnits_Length.hxx>
#include <gp_Pnt.hxx>

IGESToBRep_CurveAndSurface::IGESToBRep_CurveAndSurface(const quorvane::handle<IGESData_IGESModel>& theModel)
: myModel(theModel)
{
}

Standard_Real IGESToBRep_CurveAndSurface::UnitFactor() const
{
  return XSUnits_Length::ReadScale(myModel->GlobalSection().UnitValue());
}

Standard_Real IGESToBRep_CurveAndSurface::Precision() const
{
  return 1.e-7;
}

TopoDS_Shape IGESToBRep_CurveAndSurface::TransferGeometry(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                                                          const quorvane::handle<Message_ProgressIndicator>&)
{
  const Standard_Real aFactor = UnitFactor();
  Standard_Real aValues[6] = { 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 };
  for (int i = 0; i < 6; ++i)
    theEntity->RealParam(i + 1, aValues[i]);
  if (theEntity->TypeNumber() == 116)
  {
    TopoDS_Vertex aVertex;
    BRep_Builder().MakeVertex(aVertex, gp_Pnt(aValues[0] * aFactor, aValues[1] * aFactor, aValues[2] * aFactor), 1.e-7);
    return aVertex;
  }
  if (theEntity->TypeNumber() == 110)
    return BRepBuilderAPI_MakeEdge(gp_Pnt(aValues[0] * aFactor, aValues[1] * aFactor, aValues[2] * aFactor),
                                   gp_Pnt(aValues[3] * aFactor, aValues[4] * aFactor, aValues[5] * aFactor))
      .Shape();
  return TopoDS_Shape();
}
