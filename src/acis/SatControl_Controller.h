#ifndef SatControl_Controller_HeaderFile
#define SatControl_Controller_HeaderFile

#include <XSControl_Controller.hxx>

//! The ACIS SAT and SAB norm ("SAT", long name "SAT-DXF"): files through
//! AcisData_WorkLibrary into AcisData_InterfaceModel, read by
//! SatControl_ActorRead and written by SatControl_ActorWrite.
class SatControl_Controller : public XSControl_Controller
{
  QRV_DEFINE_RTTI(SatControl_Controller, XSControl_Controller)
public:
  SatControl_Controller();

  //! Records the norm once per process, after the component's set-up,
  //! which declares the static parameters.
  static void Init();

  quorvane::handle<Interface_InterfaceModel> NewModel() const override;
  //! The one read actor of the norm: it keeps its translator between transfers.
  quorvane::handle<Transfer_ActorOfTransientProcess> ActorRead(
    const quorvane::handle<Interface_InterfaceModel>& theModel) const override;
};

#endif
