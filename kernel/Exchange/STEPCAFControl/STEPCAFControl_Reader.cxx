#include <STEPCAFControl_Reader.hxx>

#include <STEPCAFControl_Controller.hxx>
#include <XSControl_CafTransfer.hxx>

STEPCAFControl_Reader::STEPCAFControl_Reader()
{
  STEPCAFControl_Controller::Init();
  myReader.SetNorm("STEP");
}

Standard_Boolean STEPCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return XSControl_CafTransfer::TransferRoots(myReader, theDocument, theProgress);
}
