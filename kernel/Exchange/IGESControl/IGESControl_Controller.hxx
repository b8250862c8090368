#ifndef IGESControl_Controller_HeaderFile
#define IGESControl_Controller_HeaderFile

#include <XSControl_UnsupportedNorm.hxx>

//! The IGES norm. This build has no IGES translator: files are neither read
//! nor written (the norm reports it), but the norm and its parameters exist
//! so that every caller and option page works unchanged.
class IGESControl_Controller : public XSControl_UnsupportedNorm
{
  QRV_DEFINE_RTTI(IGESControl_Controller, XSControl_UnsupportedNorm)
public:
  IGESControl_Controller();

  //! Records the norm under "IGES" and "iges" and declares the IGES
  //! parameters (family "IGES") once per process; later calls do nothing.
  static Standard_Boolean Init();

  //! A model of the norm: a IGESData_IGESModel.
  quorvane::handle<Interface_InterfaceModel> NewModel() const override;
};

#endif
