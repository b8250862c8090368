#ifndef STEPControl_Controller_HeaderFile
#define STEPControl_Controller_HeaderFile

#include <XSControl_UnsupportedNorm.hxx>

//! The STEP norm: files are read through StepData_WorkLibrary into
//! StepData_StepModel and transferred by STEPControl_ActorRead. Shapes are
//! not written yet: a transfer for writing fails saying so, as a norm
//! without translator does.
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
