#include "DXFCAFControl_Reader.h"

#include "DxfControl_Controller.h"

#include <XSControl_CafTransfer.hxx>

DXFCAFControl_Reader::DXFCAFControl_Reader()
{
  DxfControl_Controller::Init();
  SetNorm("DXF");
}

bool DXFCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return XSControl_CafTransfer::TransferRoots(*this, theDocument, theProgress);
}
