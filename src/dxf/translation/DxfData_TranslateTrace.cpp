#include "DxfData_TranslateTrace.h"

#include "DxfData.h"
#include "DxfData_TranslateCell.h"
#include "DxfEnt_Line.h"

#include <BRepSweep_Prism.hxx>
#include <BRep_Builder.hxx>
#include <Standard_ErrorHandler.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS_Vertex.hxx>

#include <array>
#include <cmath>

namespace
{
  //! The corners of theTrace in the order of its outline (first, second,
  //! fourth, third), scaled by theScale, raised by the elevation and turned
  //! from the entity's coordinates into the world's about theNormal.
  std::array<gp_Pnt, 4> outlineCorners(const DxfEnt_Trace& theTrace, const double theScale, const gp_Dir& theNormal)
  {
    std::array<gp_Pnt, 4> aCorners;
    const gp_XYZ* const anOutline[4] = { &theTrace.FirstCorner, &theTrace.SecondCorner, &theTrace.FourthCorner,
                                         &theTrace.ThirdCorner };
    for (int anIndex = 0; anIndex < 4; ++anIndex)
    {
      const gp_XYZ& aCorner = *anOutline[anIndex];
      gp_Pnt aPoint(aCorner.X() * theScale, aCorner.Y() * theScale,
                    theTrace.Elevation0 * theScale + aCorner.Z() * theScale);
      DxfData::ECSToWCS(theNormal, aPoint);
      aCorners[anIndex] = aPoint;
    }
    return aCorners;
  }

  //! The vertex numbers of a single cell: 1 to 4.
  quorvane::handle<TColStd_HSequenceOfInteger> cornerNumbers()
  {
    quorvane::handle<TColStd_HSequenceOfInteger> aNumbers = new TColStd_HSequenceOfInteger();
    for (int aCorner = 1; aCorner <= 4; ++aCorner)
      aNumbers->Append(aCorner);
    return aNumbers;
  }
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateTrace::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double& theThickness, gp_Dir& theExtrusion)
{
  const quorvane::handle<DxfEnt_Trace> aTrace = StartRecord<DxfEnt_Trace>(theContext, theRecord);
  if (aTrace.IsNull())
    return nullptr;
  const double aScale = theContext->UnitScale;
  const gp_Dir aNormal = ExtrusionOf(theContext, theRecord, aTrace->ExtrusionDir);
  theThickness = std::isfinite(aTrace->Thickness * aScale) ? aTrace->Thickness * aScale : 0.0;
  theExtrusion = aNormal;
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->GeometryMap.Seek(theRecord))
    return quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(*aKnown);
  const quorvane::handle<TColgp_HSequenceOfPnt> aPoints = new TColgp_HSequenceOfPnt();
  for (const gp_Pnt& aCorner : outlineCorners(*aTrace, aScale, aNormal))
    aPoints->Append(aCorner);
  DxfData_PointsMap aMap;
  int aSplit = 5;
  const quorvane::handle<TColStd_HSequenceOfTransient> aList =
    quorvane::handle<DxfData_TranslateCell>(new DxfData_TranslateCell())->MakeGeometry(aMap, aPoints, cornerNumbers(), aSplit);
  if (!aList.IsNull() && !aList->IsEmpty())
  {
    theContext->AddStatus(ShapeExtend_DONE1);
  }
  else
  {
    theContext->AddFail(theRecord, "Geometry are not translated");
    theContext->AddStatus(ShapeExtend_FAIL1);
  }
  theContext->GeometryMap.Add(theRecord, aList);
  return aList;
}

TopoDS_Shape DxfData_TranslateTrace::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                               const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aResult;
  if (theContext->HasTranslated(theRecord, aResult))
    return aResult;
  const quorvane::handle<DxfEnt_Trace> aTrace = StartRecord<DxfEnt_Trace>(theContext, theRecord);
  if (aTrace.IsNull())
    return aResult;
  const double aScale = theContext->UnitScale;
  const double aThickness = aTrace->Thickness * aScale;
  const gp_Dir aNormal = ExtrusionOf(theContext, theRecord, aTrace->ExtrusionDir);
  // Corners that coincide still get vertices of their own.
  const quorvane::handle<TopTools_HSequenceOfShape> aVertices = new TopTools_HSequenceOfShape();
  const BRep_Builder aBuilder;
  for (const gp_Pnt& aCorner : outlineCorners(*aTrace, aScale, aNormal))
  {
    TopoDS_Vertex aVertex;
    aBuilder.MakeVertex(aVertex, aCorner, 1e-7);
    aVertices->Append(aVertex);
  }
  DxfData_PointsMap aMap;
  aResult = quorvane::handle<DxfData_TranslateCell>(new DxfData_TranslateCell())->MakeShape(aMap, aVertices, cornerNumbers());
  if (!aResult.IsNull() && std::isfinite(aThickness) && std::abs(aThickness) >= 1e-6)
  {
    QRV_CATCH_SIGNALS
    aResult = BRepSweep_Prism(aResult, gp_Vec(aNormal) * aThickness, Standard_False, Standard_True).Shape();
  }
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}
