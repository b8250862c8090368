#include "XtCAFControl_Reader.h"

#include "XtControl_Controller.h"

#include <XSControl_CafTransfer.hxx>

XtCAFControl_Reader::XtCAFControl_Reader()
{
  XtControl_Controller::Init();
  SetNorm("XT");
}

bool XtCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return XSControl_CafTransfer::TransferRoots(*this, theDocument, theProgress);
}
