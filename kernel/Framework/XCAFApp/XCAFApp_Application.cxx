#include <XCAFApp_Application.hxx>

#include <XCAFDoc_DocumentTool.hxx>

const quorvane::handle<XCAFApp_Application>& XCAFApp_Application::GetApplication()
{
  static const quorvane::handle<XCAFApp_Application> THE_APPLICATION = new XCAFApp_Application();
  return THE_APPLICATION;
}

void XCAFApp_Application::InitDocument(const quorvane::handle<CDM_Document>& theDocument) const
{
  TDocStd_Application::InitDocument(theDocument);
  const quorvane::handle<TDocStd_Document> aDocument = quorvane::handle<TDocStd_Document>::DownCast(theDocument);
  if (!aDocument.IsNull())
    XCAFDoc_DocumentTool::Set(aDocument->Main());
}
