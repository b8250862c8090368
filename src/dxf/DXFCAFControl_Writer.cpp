#include "DXFCAFControl_Writer.h"

#include "DxfControl_Controller.h"

#include <XSControl_CafTransfer.hxx>

DXFCAFControl_Writer::DXFCAFControl_Writer()
{
  DxfControl_Controller::Init();
  SetNorm("DXF");
}

bool DXFCAFControl_Writer::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                    const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return XSControl_CafTransfer::TransferShapes(*this, theDocument, TDF_Label(), 0, theProgress);
}
