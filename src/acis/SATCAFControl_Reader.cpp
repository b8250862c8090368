#include "SATCAFControl_Reader.h"

#include "SatControl_Controller.h"

#include <XSControl_CafTransfer.hxx>

SATCAFControl_Reader::SATCAFControl_Reader()
{
  SatControl_Controller::Init();
  SetNorm("SAT");
}

bool SATCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return XSControl_CafTransfer::TransferRoots(*this, theDocument, theProgress);
}
