#include "DxfSat_MakeBody.h"

#include "DxfData_TransferContext.h"
#include "DxfEnt_Body.h"

#include <AcisData_AcisModel.h>
#include <AcisTop_Body.h>

#include <Interface_Static.hxx>
#include <ShapeExtend.hxx>

quorvane::handle<DxfSection_Object> DxfSat_MakeBody::Embed(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                           const TopoDS_Shape& theShape,
                                                           const quorvane::handle<DxfEnt_Body>& theRecord)
{
  theContext->StatusWord = 0;
  quorvane::handle<DxfSection_Object> aKnown;
  if (theContext->HasTranslated(theShape, aKnown) && aKnown->IsKind(QRV_TYPE(DxfEnt_Body)))
    return aKnown;
  const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel(theContext->GetSATVersion());
  AcisData_QuorvaneToAcis& aTranslator = aModel->Translator();
  const quorvane::handle<AcisTop_Body> aBody =
    quorvane::handle<AcisTop_Body>::DownCast(aTranslator.Shape(theShape, theContext->FinderProcess));
  // A body that lost a face or an edge would drop it from the drawing
  // without a word: the shape is written otherwise.
  if (aBody.IsNull() || !aTranslator.Fails().empty())
  {
    theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return nullptr;
  }
  theRecord->VersionNumber = 1;
  theRecord->Data = aModel;
  theContext->AddTransferResult(theShape, theRecord);
  theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  return theRecord;
}

quorvane::handle<DxfSection_Object> DxfSat_MakeBody::TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                    const TopoDS_Shape& theShape)
{
  if (Interface_Static::IVal("write.dxf.acis.mode") == 0 || theShape.IsNull())
    return nullptr;
  quorvane::handle<DxfEnt_Body> aRecord;
  switch (theShape.ShapeType())
  {
    case TopAbs_SOLID: aRecord = new DxfEnt_Solid3d(); break;
    case TopAbs_SHELL: aRecord = new DxfEnt_Body(); break;
    default: return nullptr;
  }
  return Embed(theContext, theShape, aRecord);
}
