#include "DxfData_TranslateFace3d.h"

#include "DxfData_TranslateCell.h"
#include "DxfEnt_Line.h"

#include <BRep_Builder.hxx>
#include <Geom_CartesianPoint.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS_Vertex.hxx>

namespace
{
  //! The vertex numbers of a single cell: 1 to 4.
  quorvane::handle<TColStd_HSequenceOfInteger> cornerNumbers()
  {
    quorvane::handle<TColStd_HSequenceOfInteger> aNumbers = new TColStd_HSequenceOfInteger();
    for (int aCorner = 1; aCorner <= 4; ++aCorner)
      aNumbers->Append(aCorner);
    return aNumbers;
  }
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateFace3d::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double& theThickness, gp_Dir& theExtrusion)
{
  const quorvane::handle<DxfEnt_Face3d> aFace = StartRecord<DxfEnt_Face3d>(theContext, theRecord);
  if (aFace.IsNull())
    return nullptr;
  theThickness = 0.0;
  theExtrusion = gp_Dir(0.0, 0.0, 1.0);
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->GeometryMap.Seek(theRecord))
    return quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(*aKnown);
  const double aScale = theContext->UnitScale;
  const quorvane::handle<TColgp_HSequenceOfPnt> aPoints = new TColgp_HSequenceOfPnt();
  for (const gp_XYZ& aCorner : { aFace->FirstCorner, aFace->SecondCorner, aFace->ThirdCorner, aFace->FourthCorner })
    aPoints->Append(gp_Pnt(aCorner * aScale));
  DxfData_PointsMap aMap;
  int aSplit = 5;
  const quorvane::handle<TColStd_HSequenceOfTransient> aList =
    quorvane::handle<DxfData_TranslateCell>(new DxfData_TranslateCell())->MakeGeometry(aMap, aPoints, cornerNumbers(), aSplit);
  if (aList->Length() == 1 && aList->First()->IsKind(QRV_TYPE(Geom_CartesianPoint)))
    theContext->AddWarning(theRecord, "3DFace was translated to point");
  const quorvane::handle<TColStd_HArray1OfInteger> aSplitHolder = new TColStd_HArray1OfInteger(1, 1, aSplit);
  if (!theContext->AuxiliaryMap.Contains(theRecord))
    theContext->AuxiliaryMap.Add(theRecord, aSplitHolder);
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
  // Corners that coincide still get vertices of their own.
  const double aScale = theContext->UnitScale;
  const quorvane::handle<TopTools_HSequenceOfShape> aVertices = new TopTools_HSequenceOfShape();
  const BRep_Builder aBuilder;
  for (const gp_XYZ& aCorner : { aFace->FirstCorner, aFace->SecondCorner, aFace->ThirdCorner, aFace->FourthCorner })
  {
    TopoDS_Vertex aVertex;
    aBuilder.MakeVertex(aVertex, gp_Pnt(aCorner * aScale), 1e-7);
    aVertices->Append(aVertex);
  }
  DxfData_PointsMap aMap;
  aResult = quorvane::handle<DxfData_TranslateCell>(new DxfData_TranslateCell())->MakeShape(aMap, aVertices, cornerNumbers());
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}
