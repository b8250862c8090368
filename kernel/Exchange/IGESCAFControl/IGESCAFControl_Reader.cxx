#include <IGESCAFControl_Reader.hxx>

#include <IGESControl_Controller.hxx>
#include <XSControl_CafTransfer.hxx>

IGESCAFControl_Reader::IGESCAFControl_Reader()
{
  IGESControl_Controller::Init();
  SetNorm("IGES");
}

Standard_Boolean IGESCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return XSControl_CafTransfer::TransferRoots(*this, theDocument, theProgress);
}
