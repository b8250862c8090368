#ifndef STEPControl_Controller_HeaderFile
#define STEPControl_Controller_HeaderFile

#include <XSControl_UnsupportedNorm.hxx>

//! The STEP norm. This build has no STEP translator: files are neither read
//! nor written (the norm reports it), but the norm and its parameters exist
//! so that every caller and option page works unchanged.
class STEPControl_Controller : public XSControl_UnsupportedNorm
{
  QRV_DEFINE_RTTI(STEPControl_Controller, XSControl_UnsupportedNorm)
public:
  STEPControl_Controller();

  //! Records the norm under "STEP" and "step" and declares the STEP
  //! parameters (family "STEP") once per process; later calls do nothing.
  static Standard_Boolean Init();

  //! A model of the norm: a StepData_StepModel.
  quorvane::handle<Interface_InterfaceModel> NewModel() const override;
};

#endif
