#ifndef XCAFApp_Application_HeaderFile
#define XCAFApp_Application_HeaderFile

#include <TDocStd_Application.hxx>

//! The application of XCAF documents: every new document gets the XCAF
//! layout (XCAFDoc_DocumentTool and its tables). The storage formats are
//! defined on it by the storage drivers.
class XCAFApp_Application : public TDocStd_Application
{
  QRV_DEFINE_RTTI(XCAFApp_Application, TDocStd_Application)
public:
  //! The process-wide application, created on first use.
  static const quorvane::handle<XCAFApp_Application>& GetApplication();

  //! Puts the XCAF layout on a new document.
  void InitDocument(const quorvane::handle<CDM_Document>& theDocument) const override;

protected:
  XCAFApp_Application() {}
};

#endif
