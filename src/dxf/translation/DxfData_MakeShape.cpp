#include "DxfData_MakeShape.h"

#include "DxfData_TransferContext.h"
#include "DxfEnt_Line.h"
#include "DxfSection_Block.h"

#include <ShapeExtend.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Iterator.hxx>

#include <cmath>

namespace
{
  const char* const THE_NOT_WRITTEN = "Shape was not written";

  //! Appends theRecord to theList, its colour taken from the block that holds it.
  void appendToBlock(const quorvane::handle<DxfSection_HSequenceOfObject>& theList, const quorvane::handle<DxfSection_Object>& theRecord)
  {
    if (theRecord.IsNull())
      return;
    if (const quorvane::handle<DxfSection_Entity> anEntity = quorvane::handle<DxfSection_Entity>::DownCast(theRecord))
      anEntity->Color = 0;
    theList->Append(theRecord);
  }

}

quorvane::handle<DxfSection_Object> DxfData_MakeShape::TranslateGuarded(const quorvane::handle<DxfData_MakeObject>& theTool,
                                                                        const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                        const TopoDS_Shape& theShape)
{
  try
  {
    return theTool->TranslateShape(theContext, theShape);
  }
  catch (const Standard_Failure&)
  {
    theContext->EndShape(theShape, nullptr);
    return nullptr;
  }
}

quorvane::handle<DxfSection_Object> DxfData_MakeShape::TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                      const TopoDS_Shape& theShape)
{
  theContext->StatusWord = 0;
  if (theShape.IsNull())
    return nullptr;
  quorvane::handle<DxfSection_Object> aResult;
  quorvane::handle<DxfSection_Block> aBlock;
  bool isBound = false;
  const quorvane::handle<DxfData_MakeObject> aTool = FindTool(theShape.ShapeType());
  const TopoDS_Shape anUnlocated = theShape.Located(TopLoc_Location());
  const quorvane::handle<Standard_Transient> aKey = theShape.TShape();
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->AuxiliaryMap.Seek(aKey))
    aBlock = quorvane::handle<DxfSection_Block>::DownCast(*aKnown);
  else if (!aTool.IsNull() && !aTool->IsKind(QRV_TYPE(DxfData_MakeShape)))
  {
    if (theContext->SharedShapes.Contains(anUnlocated))
    {
      const quorvane::handle<DxfSection_Object> aRecord = TranslateGuarded(aTool, theContext, anUnlocated);
      if (!aRecord.IsNull())
      {
        aBlock = DxfData::MakeBlock(theContext);
        appendToBlock(aBlock->Objects, aRecord);
        theContext->AuxiliaryMap.Add(aKey, aBlock);
      }
    }
    else
    {
      aResult = TranslateGuarded(aTool, theContext, theShape);
      // The writers bind the shape they are given to their record.
      isBound = !aResult.IsNull();
    }
  }
  if (aResult.IsNull() && aBlock.IsNull())
  {
    const quorvane::handle<DxfSection_HSequenceOfObject> aList = new DxfSection_HSequenceOfObject();
    for (TopoDS_Iterator anIter(anUnlocated, Standard_False, Standard_False); anIter.More(); anIter.Next())
      appendToBlock(aList, TranslateShape(theContext, anIter.Value()));
    if (aList->Length() > 0)
    {
      aBlock = DxfData::MakeBlock(theContext);
      aBlock->Objects = aList;
      theContext->SetTransferResult(anUnlocated, aBlock);
      theContext->AuxiliaryMap.Add(aKey, aBlock);
    }
  }
  if (!aBlock.IsNull())
  {
    try
    {
      aResult = DxfData::MakeInsert(aBlock, theShape.Location());
    }
    catch (const Standard_Failure&)
    {
      aResult.Nullify();
    }
  }
  if (aResult.IsNull())
  {
    theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    theContext->AddFail(anUnlocated, THE_NOT_WRITTEN);
    return nullptr;
  }
  theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  if (!isBound)
    theContext->SetTransferResult(theShape, aResult);
  return aResult;
}

quorvane::handle<DxfSection_Object> DxfData_MakeShape::TranslateGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                         const quorvane::handle<Standard_Transient>& theGeometry)
{
  theContext->StatusWord = 0;
  if (theGeometry.IsNull())
    return nullptr;
  quorvane::handle<DxfSection_Object> aResult;
  quorvane::handle<DxfSection_Block> aBlock;
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->AuxiliaryMap.Seek(theGeometry))
    aBlock = quorvane::handle<DxfSection_Block>::DownCast(*aKnown);
  else if (const quorvane::handle<TColStd_HArray1OfTransient> anArray = quorvane::handle<TColStd_HArray1OfTransient>::DownCast(theGeometry))
  {
    aBlock = DxfData::MakeBlock(theContext);
    for (int anIndex = anArray->Lower(); anIndex <= anArray->Upper(); ++anIndex)
      appendToBlock(aBlock->Objects, TranslateGeometry(theContext, anArray->Value(anIndex)));
    theContext->AuxiliaryMap.Add(theGeometry, aBlock);
  }
  else if (const quorvane::handle<TColStd_HSequenceOfTransient> aSequence = quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(theGeometry))
  {
    aBlock = DxfData::MakeBlock(theContext);
    for (int anIndex = 1; anIndex <= aSequence->Length(); ++anIndex)
      appendToBlock(aBlock->Objects, TranslateGeometry(theContext, aSequence->Value(anIndex)));
    theContext->AuxiliaryMap.Add(theGeometry, aBlock);
  }
  else
  {
    const quorvane::handle<DxfData_MakeObject> aTool = FindTool(theGeometry->DynamicType(), true);
    if (!aTool.IsNull() && !aTool->IsKind(QRV_TYPE(DxfData_MakeShape)))
      aResult = aTool->TranslateGeometry(theContext, theGeometry);
  }
  if (!aBlock.IsNull())
    aResult = DxfData::MakeInsert(aBlock, TopLoc_Location());
  if (aResult.IsNull())
    theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
  else
    theContext->GeometryMap.Add(theGeometry, aResult);
  return aResult;
}

quorvane::handle<DxfSection_Block> DxfData::MakeBlock(const quorvane::handle<DxfData_TransferContext>& theContext)
{
  const quorvane::handle<DxfSection_Block> aBlock = new DxfSection_Block();
  aBlock->BlockName1 = new TCollection_HAsciiString(TCollection_AsciiString("BLK") + (theContext->AuxiliaryMap.Extent() + 1));
  aBlock->Objects = new DxfSection_HSequenceOfObject();
  return aBlock;
}

quorvane::handle<DxfEnt_Insert> DxfData::MakeInsert(const quorvane::handle<DxfSection_Block>& theBlock, const TopLoc_Location& theLocation)
{
  const quorvane::handle<DxfEnt_Insert> anInsert = new DxfEnt_Insert();
  anInsert->BlockName = theBlock->BlockName1;
  if (theLocation.IsIdentity())
    return anInsert;
  const gp_Trsf aTrsf = theLocation.Transformation();
  const double aScale = aTrsf.ScaleFactor();
  // The rotation part without the scale (and without a mirror's sign).
  const gp_Mat aRotation = aTrsf.HVectorialPart();
  const gp_Dir aNormal(aRotation.Column(3));
  gp_Pnt aPoint(aTrsf.TranslationPart());
  const gp_Mat anAxes = DxfData::WCSToECS(aNormal, aPoint);
  gp_Dir anEntityX(anAxes.Column(1));
  const gp_Dir anX(aRotation.Column(1));
  const gp_Dir aY(aRotation.Column(2));
  const gp_Dir aRightY(aNormal.XYZ().Crossed(anX.XYZ()));
  const double aPi = 3.141592653589793;
  double anXScale = aScale;
  if (aPi - aRightY.Angle(aY) <= 1e-7)
  {
    anEntityX.Reverse();
    anXScale = -aScale;
  }
  anInsert->InsertionPoint = aPoint.XYZ();
  anInsert->XScaleFactor = anXScale;
  anInsert->YScaleFactor = aScale;
  anInsert->ZScaleFactor = aScale;
  anInsert->RotationAngle = anEntityX.AngleWithRef(anX, aNormal) * 180.0 / aPi;
  anInsert->ExtrusionDir = aNormal.XYZ();
  return anInsert;
}
