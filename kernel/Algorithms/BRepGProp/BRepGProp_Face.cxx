#include <BRepGProp_Face.hxx>

#include <Standard_NotImplemented.hxx>

void BRepGProp_Face::Load(const TopoDS_Face& theFace) { throw Standard_NotImplemented("BRepGProp_Face::Load"); }

Standard_Boolean BRepGProp_Face::NaturalRestriction() const
{
  throw Standard_NotImplemented("BRepGProp_Face::NaturalRestriction");
}

void BRepGProp_Face::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                            Standard_Real& theV2) const
{
  throw Standard_NotImplemented("BRepGProp_Face::Bounds");
}

void BRepGProp_Face::Normal(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theNormal) const
{
  throw Standard_NotImplemented("BRepGProp_Face::Normal");
}

void BRepGProp_Face::SpanParameters(const Standard_Boolean theIsU, const Standard_Real theP1, const Standard_Real theP2,
                                    TColStd_Array1OfReal& theParams) const
{
  throw Standard_NotImplemented("BRepGProp_Face::SpanParameters");
}

Standard_Boolean BRepGProp_Face::Load(const TopoDS_Edge& theEdge)
{
  throw Standard_NotImplemented("BRepGProp_Face::Load");
}

void BRepGProp_Face::D12d(const Standard_Real theT, gp_Pnt2d& theP, gp_Vec2d& theV) const
{
  throw Standard_NotImplemented("BRepGProp_Face::D12d");
}

void BRepGProp_Face::EdgeSpanParameters(TColStd_Array1OfReal& theParams) const
{
  throw Standard_NotImplemented("BRepGProp_Face::EdgeSpanParameters");
}
