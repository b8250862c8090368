#ifndef ZelDocumentApplication_HeaderFile
#define ZelDocumentApplication_HeaderFile

#include <TDocStd_Application.hxx>

//! The document application of the program; it exists to carry its own type name.
class ZelDocumentApplication : public TDocStd_Application
{
  QRV_DEFINE_RTTI(ZelDocumentApplication, TDocStd_Application)
public:
  ZelDocumentApplication() {}
};

#endif
