#include "DxfSat_TranslateBody.h"

#include "DxfEnt_Body.h"
#include "DxfSection_DxfFile.h"
#include "DxfSection_Model.h"

#include <AcisData_AcisToQuorvane.h>
#include <AcisTop_TopObj.h>

#include <TColStd_HArray1OfByte.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopTools_SequenceOfShape.hxx>

#include <sstream>
#include <string>

quorvane::handle<TColStd_HSequenceOfTransient> DxfSat_TranslateBody::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord, double&,
  gp_Dir&)
{
  theContext->AddFail(theRecord, "ACIS body cannot be translated to geometry");
  theContext->StatusWord = 0;
  return nullptr;
}

quorvane::handle<AcisData_AcisModel> DxfSat_TranslateBody::AcisModelOf(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                       const quorvane::handle<DxfEnt_Body>& theBody)
{
  if (!theBody->Data.IsNull())
    return theBody->Data;
  const quorvane::handle<DxfSection_Model> aModel =
    theContext->Model();
  const quorvane::handle<DxfSection_Section> aSection = aModel.IsNull() ? nullptr : aModel->FindSection("ACDSDATA", false);
  const quorvane::handle<DxfSection_HSequenceOfObject> aRecords = aSection.IsNull() ? nullptr : aSection->GetSubObjects();
  for (int anIndex = 1; !aRecords.IsNull() && anIndex <= aRecords->Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_AcDsRecord> aRecord = quorvane::handle<DxfSection_AcDsRecord>::DownCast(aRecords->Value(anIndex));
    if (aRecord.IsNull() || aRecord->ObjectHandle != theBody->Handle || aRecord->FieldNames.IsNull() || aRecord->BinaryData.IsNull()
        || aRecord->BinaryData->Length() == 0)
      continue;
    bool hasData = false;
    for (const TCollection_AsciiString& aName : *aRecord->FieldNames)
      hasData = hasData || aName.IsEqual("ASM_Data");
    if (!hasData)
      continue;
    const TColStd_Array1OfByte& aBytes = aRecord->BinaryData->Array1();
    std::istringstream aStream(std::string(reinterpret_cast<const char*>(&aBytes.First()), size_t(aBytes.Length())));
    const quorvane::handle<AcisData_AcisModel> anAcis = new AcisData_AcisModel();
    anAcis->ReadStream(aStream);
    return anAcis;
  }
  return nullptr;
}

TopoDS_Shape DxfSat_TranslateBody::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                             const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aResult;
  const quorvane::handle<DxfEnt_Body> aBody = StartRecord<DxfEnt_Body>(theContext, theRecord);
  if (aBody.IsNull())
    return aResult;
  if (theContext->HasTranslated(theRecord, aResult))
    return aResult;
  const quorvane::handle<AcisData_AcisModel> anAcis = AcisModelOf(theContext, aBody);
  if (anAcis.IsNull())
  {
    theContext->AddFail(theRecord, "ACIS data of the body not found");
    theContext->AddStatus(ShapeExtend_FAIL1);
    return aResult;
  }
  AcisData_AcisToQuorvane aTranslator;
  aTranslator.SetTransientProcess(theContext->TransientProcess);
  aTranslator.SetLengthScale(theContext->UnitScale);
  aTranslator.SetVersion(anAcis->Version());
  if (!anAcis->Header().IsNull() && anAcis->Header()->ResAbs() > 0.0)
    aTranslator.SetResolution(anAcis->Header()->ResAbs());
  TopTools_SequenceOfShape aShapes;
  const quorvane::handle<AcisEnt_HSequenceOfAcisObject> aRoots = anAcis->GetEntities();
  for (int anIndex = 1; !aRoots.IsNull() && anIndex <= aRoots->Length(); ++anIndex)
  {
    const quorvane::handle<AcisTop_TopObj> aTop = quorvane::handle<AcisTop_TopObj>::DownCast(aRoots->Value(anIndex));
    if (aTop.IsNull())
      continue;
    aTranslator.SetAcisShape(aTop);
    if (!aTranslator.IsDone() || aTranslator.Shape().IsNull())
      continue;
    TopoDS_Shape aShape = aTranslator.Shape();
    if (aShape.ShapeType() == TopAbs_SHELL && aShape.NbChildren() == 1)
      aShape = TopoDS_Iterator(aShape, Standard_True, Standard_True).Value();
    aShapes.Append(aShape);
  }
  // The translator held the process; the body's shapes are bound, nothing more is needed of it.
  aTranslator.Init();
  if (aShapes.IsEmpty())
  {
    theContext->AddFail(theRecord, "ACIS body failed to translate");
    theContext->AddStatus(ShapeExtend_FAIL1);
    return aResult;
  }
  if (aShapes.Length() == 1)
    aResult = aShapes.First();
  else
  {
    TopoDS_Compound aCompound;
    TopoDS_Builder().MakeCompound(aCompound);
    for (const TopoDS_Shape& aShape : aShapes)
      TopoDS_Builder().Add(aCompound, aShape);
    aResult = aCompound;
  }
  theContext->AddStatus(ShapeExtend_DONE1);
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}
