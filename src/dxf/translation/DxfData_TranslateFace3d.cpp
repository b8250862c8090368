#include "DxfData_TranslateFace3d.h"

#include "DxfEnt_Line.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CartesianPoint.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

namespace
{
  constexpr double THE_COINCIDENCE = 1e-6;

  TopoDS_Shape planarFace(std::initializer_list<gp_Pnt> theCorners)
  {
    BRepBuilderAPI_MakePolygon aPolygon;
    for (const gp_Pnt& aCorner : theCorners)
      aPolygon.Add(aCorner);
    aPolygon.Close();
    BRepBuilderAPI_MakeFace aFace(aPolygon.Wire(), Standard_True);
    return aFace.IsDone() ? aFace.Shape() : TopoDS_Shape(aPolygon.Wire());
  }

  //! True when the segments theA1-theA2 and theB1-theB2 of one plane cross.
  bool cross(const gp_Pnt& theA1, const gp_Pnt& theA2, const gp_Pnt& theB1, const gp_Pnt& theB2, const gp_Vec& theNormal)
  {
    const auto side = [&](const gp_Pnt& theP, const gp_Pnt& theQ, const gp_Pnt& theR) {
      return gp_Vec(theP, theQ).Crossed(gp_Vec(theP, theR)).Dot(theNormal);
    };
    return side(theA1, theA2, theB1) * side(theA1, theA2, theB2) < 0.0 && side(theB1, theB2, theA1) * side(theB1, theB2, theA2) < 0.0;
  }
}

NCollection_Sequence<gp_Pnt> DxfData_TranslateFace3d::DistinctCorners(const gp_Pnt theCorners[4])
{
  NCollection_Sequence<gp_Pnt> aCorners;
  for (int anIndex = 0; anIndex < 4; ++anIndex)
  {
    const gp_Pnt& aCorner = theCorners[anIndex];
    if (!aCorners.IsEmpty() && aCorners.Last().Distance(aCorner) <= THE_COINCIDENCE)
      continue;
    if (aCorners.Length() > 1 && aCorners.First().Distance(aCorner) <= THE_COINCIDENCE)
      continue;
    aCorners.Append(aCorner);
  }
  return aCorners;
}

TopoDS_Shape DxfData_TranslateFace3d::CellShape(const gp_Pnt theCorners[4])
{
  const NCollection_Sequence<gp_Pnt> aCorners = DistinctCorners(theCorners);
  switch (aCorners.Length())
  {
    case 1: return BRepBuilderAPI_MakeVertex(aCorners(1)).Shape();
    case 2: return BRepBuilderAPI_MakeEdge(aCorners(1), aCorners(2)).Shape();
    case 3: return planarFace({ aCorners(1), aCorners(2), aCorners(3) });
    default: break;
  }
  const gp_Pnt &aP1 = aCorners(1), &aP2 = aCorners(2), &aP3 = aCorners(3), &aP4 = aCorners(4);
  // The plane of the cell from its diagonals, which cross even in a bow-tie.
  const gp_Vec aNormal = gp_Vec(aP1, aP3).Crossed(gp_Vec(aP2, aP4));
  const double aSize = std::max(aP1.Distance(aP3), aP2.Distance(aP4));
  if (aNormal.Magnitude() <= 1e-12 * aSize * aSize)
    return planarFace({ aP1, aP2, aP3, aP4 });
  const gp_Vec anUnit = aNormal.Normalized();
  const double anOff = std::abs(gp_Vec(aP1, aP2).Dot(anUnit)) + std::abs(gp_Vec(aP1, aP3).Dot(anUnit)) + std::abs(gp_Vec(aP1, aP4).Dot(anUnit));
  if (anOff > 1e-7 * std::max(1.0, aSize))
  {
    // Corners off one plane: the bilinear patch through them.
    TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
    aPoles(1, 1) = aP1;
    aPoles(2, 1) = aP2;
    aPoles(1, 2) = aP4;
    aPoles(2, 2) = aP3;
    BRepBuilderAPI_MakeFace aFace(new Geom_BezierSurface(aPoles), 0.0, 1.0, 0.0, 1.0, 1e-7);
    if (aFace.IsDone())
      return aFace.Shape();
  }
  if (cross(aP1, aP2, aP3, aP4, anUnit) || cross(aP2, aP3, aP4, aP1, anUnit))
  {
    // Sides that cross: two triangles about the first diagonal.
    TopoDS_Compound aCompound;
    TopoDS_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    aBuilder.Add(aCompound, planarFace({ aP1, aP2, aP3 }));
    aBuilder.Add(aCompound, planarFace({ aP1, aP3, aP4 }));
    return aCompound;
  }
  return planarFace({ aP1, aP2, aP3, aP4 });
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateFace3d::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double& theThickness, gp_Dir& theExtrusion)
{
  theContext->StatusWord = 0;
  const quorvane::handle<DxfEnt_Face3d> aFace = quorvane::handle<DxfEnt_Face3d>::DownCast(theRecord);
  if (aFace.IsNull())
  {
    theContext->AddStatus(ShapeExtend_FAIL1);
    return nullptr;
  }
  theThickness = 0.0;
  theExtrusion = gp_Dir(0.0, 0.0, 1.0);
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->GeometryMap.Seek(theRecord))
    return quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(*aKnown);
  const double aScale = theContext->UnitScale;
  const gp_Pnt aCorners[4] = { gp_Pnt(aFace->FirstCorner * aScale), gp_Pnt(aFace->SecondCorner * aScale),
                               gp_Pnt(aFace->ThirdCorner * aScale), gp_Pnt(aFace->FourthCorner * aScale) };
  const NCollection_Sequence<gp_Pnt> aDistinct = DistinctCorners(aCorners);
  const quorvane::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
  if (aDistinct.Length() == 1)
  {
    aList->Append(new Geom_CartesianPoint(aDistinct(1)));
    theContext->AddWarning(theRecord, "3DFace was translated to point");
  }
  else
    for (int anIndex = 1; anIndex <= aDistinct.Length(); ++anIndex)
    {
      const int aNext = anIndex % aDistinct.Length() + 1;
      if (aDistinct.Length() > 2 || anIndex == 1)
        aList->Append(GC_MakeSegment(aDistinct(anIndex), aDistinct(aNext)).Value());
    }
  theContext->GeometryMap.Add(theRecord, aList);
  theContext->AddStatus(ShapeExtend_DONE1);
  return aList;
}

TopoDS_Shape DxfData_TranslateFace3d::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aResult;
  if (theContext->HasTranslated(theRecord, aResult))
    return aResult;
  theContext->StatusWord = 0;
  const quorvane::handle<DxfEnt_Face3d> aFace = quorvane::handle<DxfEnt_Face3d>::DownCast(theRecord);
  if (aFace.IsNull())
    return aResult;
  const double aScale = theContext->UnitScale;
  const gp_Pnt aCorners[4] = { gp_Pnt(aFace->FirstCorner * aScale), gp_Pnt(aFace->SecondCorner * aScale),
                               gp_Pnt(aFace->ThirdCorner * aScale), gp_Pnt(aFace->FourthCorner * aScale) };
  aResult = CellShape(aCorners);
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}
