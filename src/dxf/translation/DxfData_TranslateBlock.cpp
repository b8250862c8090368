#include "DxfData_TranslateBlock.h"

#include "DxfEnt_Dimension.h"
#include "DxfEnt_Line.h"
#include "DxfSection_Block.h"
#include "DxfSection_Model.h"

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Geom_Geometry.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeListBinder.hxx>

#include <cmath>

namespace
{
  constexpr double THE_PI = 3.141592653589793;

  bool isSkippedAnonymous(const quorvane::handle<DxfSection_Block>& theBlock)
  {
    return (theBlock->BlockTypeFlag & 1) != 0 && Interface_Static::IVal("read.dxf.anonymous.blocks") == 0;
  }

  //! The block a name of a record refers to; null without one.
  quorvane::handle<DxfSection_Block> namedBlock(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                const quorvane::handle<TCollection_HAsciiString>& theName)
  {
    const quorvane::handle<DxfSection_Model> aModel =
      theContext->Model();
    return aModel.IsNull() || theName.IsNull() ? nullptr : aModel->FindBlock(theName->ToCString());
  }

  quorvane::handle<DxfSection_Block> blockOf(const quorvane::handle<DxfData_TransferContext>& theContext,
                                            const quorvane::handle<DxfEnt_Insert>& theInsert)
  {
    return namedBlock(theContext, theInsert->BlockName);
  }

  //! Where a dimension puts its block: at its insertion point when it has
  //! one, else turned into the entity system of its extrusion.
  gp_Trsf dimensionPlacement(const quorvane::handle<DxfData_TransferContext>& theContext,
                             const quorvane::handle<DxfEnt_Dimension>& theDimension)
  {
    const gp_XYZ& aPoint = theDimension->InsertionPoint;
    const gp_Dir aNormal = DxfData_TranslateObject::ExtrusionOf(theContext, theDimension, theDimension->ExtrusionDir);
    gp_Trsf aPlacement;
    if (aPoint.X() != -1e100 || aPoint.Y() != -1e100 || aPoint.Z() != -1e100)
      aPlacement.SetTranslation(gp_Vec(aPoint * theContext->UnitScale));
    else
      aPlacement = DxfData::ECSToWCS(aNormal);
    return aPlacement;
  }

  TopoDS_Compound newCompound()
  {
    TopoDS_Compound aCompound;
    TopoDS_Builder().MakeCompound(aCompound);
    return aCompound;
  }

  //! A general transformation of theLinear part and theTranslation.
  gp_GTrsf generalOf(const gp_Mat& theLinear, const gp_XYZ& theTranslation)
  {
    gp_GTrsf aGTrsf;
    aGTrsf.SetVectorialPart(theLinear);
    aGTrsf.SetTranslationPart(theTranslation);
    return aGTrsf;
  }

  //! theOuter after theInner.
  gp_GTrsf composed(const gp_GTrsf& theOuter, const gp_GTrsf& theInner)
  {
    gp_XYZ aTranslation = theInner.TranslationPart();
    theOuter.Transforms(aTranslation);
    return generalOf(theOuter.VectorialPart().Multiplied(theInner.VectorialPart()), aTranslation);
  }
}

bool DxfData_TranslateBlock::EnterBlock(const quorvane::handle<DxfData_TransferContext>& theContext,
                                        const quorvane::handle<DxfSection_Block>& theBlock,
                                        const quorvane::handle<DxfSection_Object>& theReference)
{
  if (theContext->BlocksInProgress.Contains(theBlock))
  {
    TCollection_AsciiString aMessage("Block ");
    aMessage += theBlock->BlockName1.IsNull() ? TCollection_AsciiString() : theBlock->BlockName1->String();
    aMessage += " inserts itself";
    theContext->AddFail(theReference, aMessage.ToCString());
    return false;
  }
  if (theContext->BlocksInProgress.Extent() >= THE_MAX_NESTING)
  {
    theContext->AddFail(theReference, "Blocks nest deeper than 64 levels");
    return false;
  }
  theContext->BlocksInProgress.Add(theBlock);
  return true;
}

void DxfData_TranslateBlock::LeaveBlock(const quorvane::handle<DxfData_TransferContext>& theContext,
                                        const quorvane::handle<DxfSection_Block>& theBlock)
{
  if (!theContext->BlocksInProgress.IsEmpty() && theContext->BlocksInProgress.FindKey(theContext->BlocksInProgress.Extent()) == theBlock)
    theContext->BlocksInProgress.RemoveLast();
}

TopoDS_Shape DxfData_TranslateBlock::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                               const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aResult;
  theContext->StatusWord = 0;
  if (theContext->HasTranslated(theRecord, aResult))
    return aResult;
  const quorvane::handle<DxfSection_Block> aBlock = quorvane::handle<DxfSection_Block>::DownCast(theRecord);
  if (aBlock.IsNull())
  {
    theContext->AddStatus(ShapeExtend_FAIL1);
    return aResult;
  }
  if (isSkippedAnonymous(aBlock))
    return aResult;
  if (!EnterBlock(theContext, aBlock, aBlock))
  {
    theContext->AddStatus(ShapeExtend_FAIL1);
    return aResult;
  }
  TopoDS_Compound aCompound = newCompound();
  int aNbAdded = 0;
  for (int anIndex = 1; !aBlock->Objects.IsNull() && anIndex <= aBlock->Objects->Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Object>& anEntity = aBlock->Objects->Value(anIndex);
    if (!anEntity->IsKind(QRV_TYPE(DxfSection_Entity)))
      continue;
    const TopoDS_Shape aShape = TranslateRecord(theContext, anEntity);
    if (!aShape.IsNull())
    {
      TopoDS_Builder().Add(aCompound, aShape);
      ++aNbAdded;
    }
  }
  LeaveBlock(theContext, aBlock);
  if (aNbAdded == 0)
    return aResult;
  theContext->StatusWord = 0;
  theContext->AddStatus(ShapeExtend_DONE2);
  theContext->SetTransferResult(theRecord, aCompound);
  return aCompound;
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateBlock::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double&, gp_Dir&)
{
  const quorvane::handle<DxfSection_Block> aBlock = StartRecord<DxfSection_Block>(theContext, theRecord);
  if (aBlock.IsNull())
    return nullptr;
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->GeometryMap.Seek(theRecord))
    return quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(*aKnown);
  if (isSkippedAnonymous(aBlock) || !EnterBlock(theContext, aBlock, aBlock))
    return nullptr;
  const quorvane::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
  for (int anIndex = 1; !aBlock->Objects.IsNull() && anIndex <= aBlock->Objects->Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Object>& anEntity = aBlock->Objects->Value(anIndex);
    const quorvane::handle<DxfData_TranslateObject> aTool = FindTool(anEntity->DynamicType(), true);
    if (aTool.IsNull())
      continue;
    double aThickness = 0.0;
    gp_Dir anExtrusion(0.0, 0.0, 1.0);
    const quorvane::handle<TColStd_HSequenceOfTransient> anItems = aTool->MakeGeometry(theContext, anEntity, aThickness, anExtrusion);
    if (!anItems.IsNull())
      for (int anItem = 1; anItem <= anItems->Length(); ++anItem)
        aList->Append(anItems->Value(anItem));
  }
  LeaveBlock(theContext, aBlock);
  theContext->GeometryMap.Add(theRecord, aList);
  theContext->StatusWord = 0;
  if (!aList->IsEmpty())
    theContext->AddStatus(ShapeExtend_DONE1);
  return aList;
}

bool DxfData_TranslateInsert::MakeInsertTransformation(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                       const quorvane::handle<DxfEnt_Insert>& theInsert,
                                                       const gp_XYZ& theBase, gp_Trsf& theTrsf, gp_GTrsf& theGTrsf)
{
  const double aScale = theContext->UnitScale;
  const gp_Pnt aPoint(theInsert->InsertionPoint * aScale);
  const double anAngle = theInsert->RotationAngle / 180.0 * THE_PI;
  const gp_Trsf aW = DxfData::ECSToWCS(ExtrusionOf(theContext, theInsert, theInsert->ExtrusionDir), aPoint, anAngle);
  const gp_Mat aWLinear = aW.VectorialPart();
  const double aSx = theInsert->XScaleFactor, aSy = theInsert->YScaleFactor, aSz = theInsert->ZScaleFactor;
  const double aMean = (std::abs(aSx) + std::abs(aSy) + std::abs(aSz)) / 3.0;
  const bool isAffine = std::abs(aMean - std::abs(aSx)) > 0.001 * aMean || std::abs(aMean - std::abs(aSy)) > 0.001 * aMean
                        || std::abs(aMean - std::abs(aSz)) > 0.001 * aMean;
  const auto sign = [](const double theValue) { return theValue < 0.0 ? -1.0 : 1.0; };
  gp_Mat aDiagonal;
  if (isAffine)
    aDiagonal.SetDiagonal(aSx, aSy, aSz);
  else
    aDiagonal.SetDiagonal(sign(aSx), sign(aSy), sign(aSz));
  const gp_Mat aLinear = aWLinear.Multiplied(aDiagonal);
  const gp_XYZ aBase = theBase;
  if (isAffine)
  {
    theGTrsf = generalOf(aLinear, aW.TranslationPart() - aBase.Multiplied(aLinear));
    gp_Trsf aShift;
    aShift.SetTranslation(gp_Vec(-aBase));
    theTrsf = aW.Multiplied(aShift);
    return true;
  }
  const gp_Mat aPlaced = aLinear.Multiplied(aMean);
  const gp_XYZ aTranslation = aW.TranslationPart() - aBase.Multiplied(aPlaced);
  theTrsf.SetValues(aPlaced(1, 1), aPlaced(1, 2), aPlaced(1, 3), aTranslation.X(), aPlaced(2, 1), aPlaced(2, 2), aPlaced(2, 3),
                    aTranslation.Y(), aPlaced(3, 1), aPlaced(3, 2), aPlaced(3, 3), aTranslation.Z());
  theGTrsf = generalOf(aLinear, aTranslation);
  return false;
}

NCollection_Sequence<gp_Vec> DxfData_TranslateInsert::ArrayOffsets(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                   const quorvane::handle<DxfEnt_Insert>& theInsert,
                                                                   const gp_GTrsf& theGTrsf)
{
  NCollection_Sequence<gp_Vec> anOffsets;
  const int aRows = theInsert->RowCount == 0 ? 1 : theInsert->RowCount;
  const int aColumns = theInsert->ColumnCount == 0 ? 1 : theInsert->ColumnCount;
  if (aRows < 0 || aColumns < 0)
    return anOffsets;
  const double aScale = theContext->UnitScale;
  const long long aCount = (long long)aRows * aColumns;
  if (theContext->NbInsertCopies + aCount > THE_MAX_COPIES)
  {
    TCollection_AsciiString aMessage("Insert of block ");
    aMessage += theInsert->BlockName.IsNull() ? TCollection_AsciiString() : theInsert->BlockName->String();
    aMessage += " asks for more copies than a drawing may hold (1000000): no more copies";
    theContext->AddFail(theInsert, aMessage.ToCString());
    return anOffsets;
  }
  theContext->NbInsertCopies += aCount;
  for (int aRow = 0; aRow < aRows; ++aRow)
    for (int aColumn = 0; aColumn < aColumns; ++aColumn)
      anOffsets.Append(gp_Vec(gp_XYZ(aColumn * theInsert->ColumnSpacing * aScale, aRow * theInsert->RowSpacing * aScale, 0.0)
                                .Multiplied(theGTrsf.VectorialPart())));
  return anOffsets;
}

TopoDS_Shape DxfData_TranslateInsert::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aResult;
  const quorvane::handle<DxfEnt_Insert> anInsert = StartRecord<DxfEnt_Insert>(theContext, theRecord);
  if (anInsert.IsNull())
    return aResult;
  if (theContext->HasTranslated(theRecord, aResult))
    return aResult;
  const quorvane::handle<DxfSection_Block> aBlock = blockOf(theContext, anInsert);
  const quorvane::handle<DxfData_TranslateObject> aTool = aBlock.IsNull() ? nullptr : FindTool(aBlock->DynamicType(), true);
  if (aTool.IsNull())
  {
    theContext->AddStatus(aBlock.IsNull() ? ShapeExtend_FAIL2 : ShapeExtend_FAIL1);
    theContext->SetTransferResult(theRecord, aResult);
    return aResult;
  }
  if (theContext->BlocksInProgress.Contains(aBlock))
  {
    // The inner reference of a block that inserts itself gives nothing.
    DxfData_TranslateBlock::EnterBlock(theContext, aBlock, theRecord);
    theContext->AddStatus(ShapeExtend_FAIL1);
    theContext->SetTransferResult(theRecord, aResult);
    return aResult;
  }
  const TopoDS_Shape aBlockShape = aTool->MakeShape(theContext, aBlock);
  if (theContext->Status(ShapeExtend_FAIL))
  {
    aResult = newCompound();
    theContext->SetTransferResult(theRecord, aResult);
    return aResult;
  }
  if (aBlockShape.IsNull())
    return aResult;
  if (anInsert->XScaleFactor == 0.0 || anInsert->YScaleFactor == 0.0 || anInsert->ZScaleFactor == 0.0)
  {
    theContext->AddWarning(theRecord, "Insert of scale 0 gives no copy");
    theContext->SetTransferResult(theRecord, aResult);
    return aResult;
  }
  gp_Trsf aTrsf;
  gp_GTrsf aGTrsf;
  const bool isAffine = MakeInsertTransformation(theContext, anInsert, aBlock->BasePoint * theContext->UnitScale, aTrsf, aGTrsf);
  TopoDS_Shape aPlaced;
  if (isAffine)
    aPlaced = TransformBlockContent(aBlock, aGTrsf, theContext);
  else if (std::abs(aTrsf.ScaleFactor() - 1.0) <= 1e-7)
    aPlaced = aBlockShape.Moved(TopLoc_Location(aTrsf));
  else
  {
    BRepBuilderAPI_Transform aTransform(aBlockShape, aTrsf, Standard_False);
    aPlaced = aTransform.IsDone() ? aTransform.Shape() : aBlockShape;
  }
  const NCollection_Sequence<gp_Vec> anOffsets = ArrayOffsets(theContext, anInsert, aGTrsf);
  TopoDS_Compound aCopies = newCompound();
  for (const gp_Vec& anOffset : anOffsets)
  {
    gp_Trsf aShift;
    aShift.SetTranslation(anOffset);
    const TopoDS_Shape aCopy = anOffset.SquareMagnitude() > 0.0 ? aPlaced.Moved(TopLoc_Location(aShift)) : aPlaced;
    if (anOffsets.Length() == 1)
      aResult = aCopy;
    else
      TopoDS_Builder().Add(aCopies, aCopy);
  }
  if (anOffsets.Length() > 1)
    aResult = aCopies;
  if (aResult.IsNull())
    return aResult;
  theContext->StatusWord = 0;
  theContext->AddStatus(ShapeExtend_DONE1);
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}

TopoDS_Shape DxfData_TranslateInsert::TransformBlockContent(const quorvane::handle<DxfSection_Block>& theBlock,
                                                            const gp_GTrsf& theGTrsf,
                                                            const quorvane::handle<DxfData_TransferContext>& theContext)
{
  TopoDS_Compound aCompound = newCompound();
  const quorvane::handle<DxfSection_HSequenceOfObject> aRecords = theBlock->GetSubObjects();
  if (aRecords.IsNull() || !DxfData_TranslateBlock::EnterBlock(theContext, theBlock, theBlock))
    return aCompound;
  for (int anIndex = 1; anIndex <= aRecords->Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Object>& aRecord = aRecords->Value(anIndex);
    if (const quorvane::handle<DxfEnt_Insert> aNested = quorvane::handle<DxfEnt_Insert>::DownCast(aRecord))
    {
      // A nested insert keeps its own placement and array, composed with the outer one.
      const quorvane::handle<DxfSection_Block> aNestedBlock = blockOf(theContext, aNested);
      if (aNestedBlock.IsNull() || aNested->XScaleFactor == 0.0 || aNested->YScaleFactor == 0.0 || aNested->ZScaleFactor == 0.0)
        continue;
      gp_Trsf aTrsf;
      gp_GTrsf anInner;
      if (!MakeInsertTransformation(theContext, aNested, aNestedBlock->BasePoint * theContext->UnitScale, aTrsf, anInner))
        anInner = generalOf(aTrsf.VectorialPart().Multiplied(aTrsf.ScaleFactor()), aTrsf.TranslationPart());
      for (const gp_Vec& anOffset : ArrayOffsets(theContext, aNested, anInner))
      {
        gp_GTrsf aCopy = anInner;
        aCopy.SetTranslationPart(anInner.TranslationPart() + anOffset.XYZ());
        TopoDS_Builder().Add(aCompound, TransformBlockContent(aNestedBlock, composed(theGTrsf, aCopy), theContext));
      }
      continue;
    }
    const quorvane::handle<Transfer_Binder> aBinder =
      theContext->TransientProcess.IsNull() ? nullptr : theContext->TransientProcess->Find(aRecord);
    if (aBinder.IsNull())
      continue;
    TopoDS_Shape aShape = TransferBRep::ShapeResult(aBinder);
    if (const quorvane::handle<TransferBRep_ShapeListBinder> aList = quorvane::handle<TransferBRep_ShapeListBinder>::DownCast(aBinder))
      if (aList->NbShapes() > 0)
        aShape = aList->Shape(1);
    if (aShape.IsNull())
      continue;
    BRepBuilderAPI_GTransform aTransform(aShape, theGTrsf, Standard_True);
    if (aTransform.IsDone())
    {
      aShape = aTransform.Shape();
      theContext->SetTransferResult(aRecord, aShape);
    }
    TopoDS_Builder().Add(aCompound, aShape);
  }
  DxfData_TranslateBlock::LeaveBlock(theContext, theBlock);
  return aCompound;
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateInsert::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double&, gp_Dir&)
{
  const quorvane::handle<DxfEnt_Insert> anInsert = StartRecord<DxfEnt_Insert>(theContext, theRecord);
  if (anInsert.IsNull())
    return nullptr;
  const quorvane::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
  const quorvane::handle<DxfSection_Block> aBlock = blockOf(theContext, anInsert);
  const quorvane::handle<DxfData_TranslateObject> aTool = aBlock.IsNull() ? nullptr : FindTool(aBlock->DynamicType(), true);
  if (aTool.IsNull())
  {
    theContext->GeometryMap.Add(theRecord, aList);
    return aList;
  }
  double aThickness = 0.0;
  gp_Dir anExtrusion(0.0, 0.0, 1.0);
  const quorvane::handle<TColStd_HSequenceOfTransient> aBlockItems = aTool->MakeGeometry(theContext, aBlock, aThickness, anExtrusion);
  gp_Trsf aTrsf;
  gp_GTrsf aGTrsf;
  if (MakeInsertTransformation(theContext, anInsert, aBlock->BasePoint * theContext->UnitScale, aTrsf, aGTrsf))
    theContext->AddWarning(theRecord, "Geometry are not tansformed by affine transformation");
  theContext->StatusWord = 0;
  if (!aBlockItems.IsNull() && anInsert->RowCount >= 1 && anInsert->ColumnCount >= 1)
    for (const gp_Vec& anOffset : ArrayOffsets(theContext, anInsert, aGTrsf))
    {
      gp_Trsf aShift;
      aShift.SetTranslation(anOffset);
      const gp_Trsf aCopy = aShift.Multiplied(aTrsf);
      for (int anIndex = 1; anIndex <= aBlockItems->Length(); ++anIndex)
        if (const quorvane::handle<Geom_Geometry> aGeometry = quorvane::handle<Geom_Geometry>::DownCast(aBlockItems->Value(anIndex)))
          aList->Append(aGeometry->Transformed(aCopy));
    }
  if (!aList->IsEmpty())
    theContext->AddStatus(ShapeExtend_DONE1);
  theContext->GeometryMap.Add(theRecord, aList);
  return aList;
}

TopoDS_Shape DxfData_TranslateDimension::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                   const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aResult;
  const quorvane::handle<DxfEnt_Dimension> aDimension = StartRecord<DxfEnt_Dimension>(theContext, theRecord);
  if (aDimension.IsNull())
    return aResult;
  if (theContext->HasTranslated(theRecord, aResult))
    return aResult;
  const quorvane::handle<DxfSection_Block> aBlock = namedBlock(theContext, aDimension->Name);
  const quorvane::handle<DxfData_TranslateObject> aTool = aBlock.IsNull() ? nullptr : FindTool(aBlock->DynamicType(), true);
  if (aTool.IsNull())
  {
    theContext->AddStatus(aBlock.IsNull() ? ShapeExtend_FAIL2 : ShapeExtend_FAIL1);
    theContext->SetTransferResult(theRecord, aResult);
    return aResult;
  }
  const TopoDS_Shape aBlockShape = aTool->MakeShape(theContext, aBlock);
  if (theContext->Status(ShapeExtend_FAIL))
  {
    theContext->SetTransferResult(theRecord, aResult);
    return aResult;
  }
  if (!aBlockShape.IsNull())
    aResult = aBlockShape.Moved(TopLoc_Location(dimensionPlacement(theContext, aDimension)));
  theContext->StatusWord = 0;
  theContext->AddStatus(ShapeExtend_DONE1);
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateDimension::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double&, gp_Dir&)
{
  const quorvane::handle<DxfEnt_Dimension> aDimension = StartRecord<DxfEnt_Dimension>(theContext, theRecord);
  if (aDimension.IsNull())
    return nullptr;
  const quorvane::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
  const quorvane::handle<DxfSection_Block> aBlock = namedBlock(theContext, aDimension->Name);
  const quorvane::handle<DxfData_TranslateObject> aTool = aBlock.IsNull() ? nullptr : FindTool(aBlock->DynamicType(), true);
  if (!aTool.IsNull())
  {
    double aThickness = 0.0;
    gp_Dir anExtrusion(0.0, 0.0, 1.0);
    const quorvane::handle<TColStd_HSequenceOfTransient> aBlockItems = aTool->MakeGeometry(theContext, aBlock, aThickness, anExtrusion);
    const gp_Trsf aPlacement = dimensionPlacement(theContext, aDimension);
    for (int anIndex = 1; !aBlockItems.IsNull() && anIndex <= aBlockItems->Length(); ++anIndex)
      if (const quorvane::handle<Geom_Geometry> aGeometry = quorvane::handle<Geom_Geometry>::DownCast(aBlockItems->Value(anIndex)))
        aList->Append(aGeometry->Transformed(aPlacement));
  }
  theContext->StatusWord = 0;
  if (!aList->IsEmpty())
    theContext->AddStatus(ShapeExtend_DONE1);
  theContext->GeometryMap.Add(theRecord, aList);
  return aList;
}
