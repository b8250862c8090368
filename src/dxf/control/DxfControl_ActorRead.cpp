#include "DxfControl_ActorRead.h"

#include "DxfData_TransferContext.h"
#include "DxfData_TranslateObject.h"
#include "DxfSection_DxfFile.h"
#include "DxfSection_Model.h"

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <Transfer_TransientProcess.hxx>


namespace
{
  //! The integer a whole text holds.
  bool integerOf(const quorvane::handle<TCollection_HAsciiString>& theText, int& theValue)
  {
    if (theText.IsNull())
      return false;
    TCollection_AsciiString aText = theText->String();
    aText.LeftAdjust();
    aText.RightAdjust();
    if (!aText.IsIntegerValue())
      return false;
    theValue = aText.IntegerValue();
    return true;
  }
}

Standard_Boolean DxfControl_ActorRead::Recognize(const quorvane::handle<Standard_Transient>& theStart)
{
  if (theStart.IsNull())
    return Standard_False;
  if (theStart->IsKind(QRV_TYPE(DxfSection_Section)))
    return Standard_True;
  return !DxfData_TranslateObject::FindTool(theStart->DynamicType(), true).IsNull();
}

quorvane::handle<Transfer_Binder> DxfControl_ActorRead::Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                                                const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  const quorvane::handle<DxfSection_Object> aStart = quorvane::handle<DxfSection_Object>::DownCast(theStart);
  if (aStart.IsNull() || theProcess.IsNull())
    return NullResult();
  const quorvane::handle<DxfData_TransferContext> aContext = new DxfData_TransferContext(theProcess);
  const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(theProcess->Model());
  if (aModel.IsNull())
    return NullResult();
  initMeasurementScale(aContext, aModel);
  initCodePage(aContext, aModel);
  initDXFVersion(aContext, aModel);
  if (Interface_Static::IVal("read.dxf.insunits.scale") > 0)
    initInsunitsScale(aContext, aModel);

  TopoDS_Shape aResult;
  if (const quorvane::handle<DxfSection_Section> aSection = quorvane::handle<DxfSection_Section>::DownCast(aStart))
  {
    const quorvane::handle<DxfSection_HSequenceOfObject> aRecords = aSection->GetSubObjects();
    const int aNbRecords = aRecords.IsNull() ? 0 : aRecords->Length();
    TopoDS_Compound aCompound;
    TopoDS_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (int anIndex = 1; anIndex <= aNbRecords; ++anIndex)
    {
      const TopoDS_Shape aShape = DxfData_TranslateObject::TranslateRecord(aContext, aRecords->Value(anIndex));
      if (!aShape.IsNull())
        aBuilder.Add(aCompound, aShape);
      if (aNbRecords == 1)
        aResult = aShape;
    }
    if (aNbRecords > 1)
    {
      aResult = aCompound;
      aContext->SetTransferResult(aStart, aResult);
    }
  }
  else
    aResult = DxfData_TranslateObject::TranslateRecord(aContext, aStart);
  if (aResult.IsNull())
    return NullResult();
  return new TransferBRep_ShapeBinder(aResult);
}

void DxfControl_ActorRead::initMeasurementScale(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                const quorvane::handle<DxfSection_Model>& theModel)
{
  int aValue = 0;
  if (integerOf(theModel->GetVariableString("$MEASUREMENT"), aValue))
    theContext->UnitScale = aValue == 1 ? 1.0 : 25.4;
}

void DxfControl_ActorRead::initCodePage(const quorvane::handle<DxfData_TransferContext>& theContext,
                                        const quorvane::handle<DxfSection_Model>& theModel)
{
  const quorvane::handle<TCollection_HAsciiString> aPage = theModel->GetVariableString("$DWGCODEPAGE");
  if (aPage.IsNull() || !aPage->IsAscii())
    return;
  theContext->CodePageName = aPage->String();
  if (aPage->String().IsEqual("ANSI_936"))
    theContext->CodePage = DxfData_CodePage_GBK;
  else if (aPage->String().IsEqual("ANSI_950"))
    theContext->CodePage = DxfData_CodePage_Big5;
  else
    return;
  theContext->FontName = new TCollection_HAsciiString("SimSun");
}

void DxfControl_ActorRead::initDXFVersion(const quorvane::handle<DxfData_TransferContext>& theContext,
                                          const quorvane::handle<DxfSection_Model>& theModel)
{
  const quorvane::handle<TCollection_HAsciiString> aVersion = theModel->GetVariableString("$ACADVER");
  if (aVersion.IsNull() || !aVersion->IsAscii())
    return;
  const TCollection_AsciiString aDigits = aVersion->Length() > 2 ? aVersion->String().SubString(3, aVersion->Length())
                                                                 : TCollection_AsciiString();
  if (aDigits.IsIntegerValue())
    theContext->DxfVersion = aDigits.IntegerValue();
  else
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Warning: DXF version \"") + aVersion->String()
                                        + "\" is not readable; the drawing is read as version 1021",
                                      Message_Warning);
}

void DxfControl_ActorRead::initInsunitsScale(const quorvane::handle<DxfData_TransferContext>& theContext,
                                             const quorvane::handle<DxfSection_Model>& theModel)
{
  int aCode = 0;
  if (integerOf(theModel->GetVariableString("$INSUNITS"), aCode))
    theContext->UnitScale = InsunitsFactor(aCode);
}

double DxfControl_ActorRead::InsunitsFactor(const int theCode)
{
  static const double THE_FACTORS[] = { 1.0,    25.4,     304.8,  1609344.0, 1.0,    10.0,  1000.0,
                                        1.0e6,  2.54e-05, 0.0254, 914.4,     1e-07,  1e-06, 0.001,
                                        100.0,  10000.0,  1.0e5,  1e+12,     1.49598e+14, 9.4605284e+18, 3.08568025e+19 };
  return theCode >= 0 && theCode <= 20 ? THE_FACTORS[theCode] : 1.0;
}
