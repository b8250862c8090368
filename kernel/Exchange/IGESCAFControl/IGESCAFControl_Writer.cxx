#include <IGESCAFControl_Writer.hxx>

#include <IGESControl_Controller.hxx>
#include <XSControl_CafTransfer.hxx>

IGESCAFControl_Writer::IGESCAFControl_Writer()
{
  IGESControl_Controller::Init();
  SetNorm("IGES");
}

Standard_Boolean IGESCAFControl_Writer::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return XSControl_CafTransfer::TransferShapes(*this, theDocument, TDF_Label(), 0, theProgress);
}

Standard_Boolean IGESCAFControl_Writer::Transfer(const TDF_Label& theLabel,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theLabel.IsNull())
    return Standard_False;
  return XSControl_CafTransfer::TransferShapes(*this, TDocStd_Document::Get(theLabel), theLabel, 0, theProgress);
}

Standard_Boolean IGESCAFControl_Writer::Write(const Standard_CString theFileName, const Standard_Boolean)
{
  return WriteFile(theFileName) == IFSelect_RetDone;
}
