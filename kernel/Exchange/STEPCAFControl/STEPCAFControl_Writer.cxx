#include <STEPCAFControl_Writer.hxx>

#include <STEPCAFControl_Controller.hxx>
#include <XSControl_CafTransfer.hxx>

STEPCAFControl_Writer::STEPCAFControl_Writer()
{
  STEPCAFControl_Controller::Init();
  myWriter.SetNorm("STEP");
}

Standard_Boolean STEPCAFControl_Writer::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                 const STEPControl_StepModelType theMode,
                                                 const Standard_CString,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return XSControl_CafTransfer::TransferShapes(myWriter, theDocument, TDF_Label(), theMode, theProgress);
}

Standard_Boolean STEPCAFControl_Writer::Transfer(const TDF_Label& theLabel,
                                                 const STEPControl_StepModelType theMode,
                                                 const Standard_CString,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theLabel.IsNull())
    return Standard_False;
  return XSControl_CafTransfer::TransferShapes(myWriter, TDocStd_Document::Get(theLabel), theLabel, theMode,
                                               theProgress);
}
