#include <BRepExtrema_DistShapeShape.hxx>

#include <Standard_NotImplemented.hxx>

BRepExtrema_DistShapeShape::BRepExtrema_DistShapeShape()
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::BRepExtrema_DistShapeShape");
}

BRepExtrema_DistShapeShape::BRepExtrema_DistShapeShape(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2,
                                                       const Standard_Real theDeflection, const Extrema_ExtFlag theFlag,
                                                       const Extrema_ExtAlgo theAlgo)
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::BRepExtrema_DistShapeShape");
}

Standard_Boolean BRepExtrema_DistShapeShape::Perform()
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::Perform");
}

Standard_Integer BRepExtrema_DistShapeShape::NbSolution() const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::NbSolution");
}

Standard_Real BRepExtrema_DistShapeShape::Value() const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::Value");
}

Standard_Boolean BRepExtrema_DistShapeShape::InnerSolution() const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::InnerSolution");
}

const gp_Pnt& BRepExtrema_DistShapeShape::PointOnShape1(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::PointOnShape1");
}

const gp_Pnt& BRepExtrema_DistShapeShape::PointOnShape2(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::PointOnShape2");
}

BRepExtrema_SupportType BRepExtrema_DistShapeShape::SupportTypeShape1(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::SupportTypeShape1");
}

BRepExtrema_SupportType BRepExtrema_DistShapeShape::SupportTypeShape2(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::SupportTypeShape2");
}

const TopoDS_Shape& BRepExtrema_DistShapeShape::SupportOnShape1(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::SupportOnShape1");
}

const TopoDS_Shape& BRepExtrema_DistShapeShape::SupportOnShape2(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::SupportOnShape2");
}

void BRepExtrema_DistShapeShape::ParOnEdgeS1(const Standard_Integer theN, Standard_Real& theT) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::ParOnEdgeS1");
}

void BRepExtrema_DistShapeShape::ParOnEdgeS2(const Standard_Integer theN, Standard_Real& theT) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::ParOnEdgeS2");
}

void BRepExtrema_DistShapeShape::ParOnFaceS1(const Standard_Integer theN, Standard_Real& theU,
                                             Standard_Real& theV) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::ParOnFaceS1");
}

void BRepExtrema_DistShapeShape::ParOnFaceS2(const Standard_Integer theN, Standard_Real& theU,
                                             Standard_Real& theV) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::ParOnFaceS2");
}

const BRepExtrema_DistShapeShape::Solution& BRepExtrema_DistShapeShape::solution(const Standard_Integer theN, const char* theMember) const
{
  throw Standard_NotImplemented("BRepExtrema_DistShapeShape::solution");
}
